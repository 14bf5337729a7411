// The entries of the two builds.
#include "program.h"

int tavrimon_main() { return tavrimon::run_program(false); }
int fernat_main() { return tavrimon::run_program(true); }
