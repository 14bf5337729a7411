// Entry of the linsolve program.
#include "linsolve/linsolve.h"

int linsolve_main() { return linsolve::run(); }
