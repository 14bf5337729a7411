// The program-wide state of a laboratory run: the numbers of task.h and the
// working values that the screens of a year share.
#pragma once

#include "task.h"

namespace kortex {

struct StepWork {
  double zmax = 0, zmin = 0, start = 0, step = 0, yscale = 0;
  int curves = 0;
};

Lab& lab();
StepWork& work();

}  // namespace kortex
