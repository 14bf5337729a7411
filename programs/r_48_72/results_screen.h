// The results screen of a model run and the per-class dialog of the two
// priority models.
#pragma once

#include <cstdint>

#include "models.h"
#include "results_file.h"

namespace smo {

// Shows the characteristics of `type` and appends them to the file; returns
// the key that closed the screen.
uint8_t www(int type, const Inputs& in, const Results& r, ResultsFile& file);

// The per-class dialog after the results screen of `mod_6` (type 6) or
// `mod_7` (type 7).
void print_priority(int type, const ClassResults& k);

}  // namespace smo
