// Distance from a prototype to an object.
#include "distance.h"

#include <cmath>

namespace protodist {

double Distance(const double* p, const double* x, int features) {
  double sum = 0;
  for (int j = 0; j < features; ++j) sum += (p[j] - x[j]) * (p[j] - x[j]);
  return std::sqrt(sum);
}

}  // namespace protodist
