// Entry of the prodfit program.
#include "prodfit/prodfit.h"

int prodfit_main() { return prodfit::run(); }
