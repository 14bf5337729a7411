// The viewer of the results file: 21 lines at a time, line and page moves.
#pragma once

#include "results_file.h"

namespace smo {

// The top line after `key` for `c` lines that can be shown, from top line `t`.
int view_move(int t, int c, int key);

void view(ResultsFile& file);

}  // namespace smo
