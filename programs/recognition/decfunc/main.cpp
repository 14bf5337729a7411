// The entries of decfunc and of its second build decfunc2.
#include "program.h"

int decfunc_main() { return decfunc::Run(decfunc::kDecfunc); }
int decfunc2_main() { return decfunc::Run(decfunc::kDecfunc2); }
