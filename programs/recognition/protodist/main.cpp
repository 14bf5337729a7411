// protodist's entry.
#include "program.h"

int protodist_main() { return protodist::Run(); }
