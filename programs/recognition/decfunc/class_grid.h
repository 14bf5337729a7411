// The training-data grid, one page per class, paged with PgUp/PgDn.
#pragma once

#include "task.h"

namespace decfunc {

// Edits X of every class until Esc; only cells a key changed are stored.
void ClassGrid(Task& t);

}  // namespace decfunc
