// The choice program's frame: start-up, title box, menu tree and exit.
#pragma once

namespace tavrimon {

// Runs the program as `tavrimon` (false) or as its earlier build `fernat`.
int run_program(bool fernat);

}  // namespace tavrimon
