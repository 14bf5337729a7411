// linsolve: reads a system of linear equations and prints its solution.
#pragma once

namespace linsolve {

// The whole run on the running machine's console; returns the exit status.
int run();

}  // namespace linsolve
