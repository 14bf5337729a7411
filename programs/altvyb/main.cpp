// The entry of altvyb.
#include "program.h"

int altvyb_main() { return altvyb::Run(); }
