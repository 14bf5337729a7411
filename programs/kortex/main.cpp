// The program's entry.
#include "frame.h"

int kortex_main() { return kortex::RunLab(); }
