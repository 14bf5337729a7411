// The one laboratory state of the running program.
#include "lab.h"

namespace kortex {

Lab& lab() {
  static Lab l;
  return l;
}

StepWork& work() {
  static StepWork w;
  return w;
}

}  // namespace kortex
