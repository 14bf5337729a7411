// prodfit: fits a power production function to observations and prints the
// logarithms, the normal equations, the coefficients and the model values.
#pragma once

namespace prodfit {

// The whole run on the running machine's console; returns the exit status.
int run();

}  // namespace prodfit
