// The data-entry screens of the models and the checks that decide whether a
// model runs.
#pragma once

#include <vector>

#include "models.h"

namespace smo {

// What a check shows: nothing, the zero-divisor box or the stationarity box.
enum class Verdict { kAccepted, kDivide, kStationarity };

// The checks of the one-class screens, in the order the screens run them.
enum class Check {
  kUnlimited,  // m! m mu lambda = 0, rho = 1: divide; rho > 1: stationarity
  kLimited,    // m! lambda mu m^N m = 0, rho^N = 1: divide
  kLosses,     // m! mu m = 0: divide
  kLosses1,    // lambda mu = 0, rho = 1: divide
  kGeneral,    // m lambda mu = 0: divide; rho of 1 or more: stationarity
};
Verdict check(Check kind, const Inputs& in);

// The priority check: the boxes it shows, in order (none: accepted).
std::vector<Verdict> check_priority(const Classes& c);

// The one-class screens.
enum class Screen { k1, k2, k6, k11, k12, k13, k4, k14 };
// Runs the screen from the start values; true when the data passed.
bool data_input(Screen s, Inputs& in);

// The number of priority classes, 1 to 10.
int count_priority();

// The priority entries (`data_input_3` for M/M/1, `data_input_5` for G/G/1):
// the class lists, then the check; true when the data passed.
bool data_input_3(Classes& c);
bool data_input_5(Classes& c);

}  // namespace smo
