// mcchoice's entry.
#include "program.h"

int mcchoice_main() { return mcchoice::Run(); }
