// protodist's screens: the counts, the training-set grid, the prototype and
// the list of distances, in a loop left with Alt-Q.
#pragma once

namespace protodist {

// The whole program; returns the exit status.
int Run();

}  // namespace protodist
