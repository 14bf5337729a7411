// The rectangle rule (see pivot.h).
#include "pivot.h"

namespace pivotcalc {

std::optional<double> rectangle_rule(double ars, double aij, double arj, double ais) {
  if (ars == 0) return std::nullopt;
  double p1 = aij * ars;
  double p2 = arj * ais;
  double d = p1 - p2;
  return d / ars;
}

}  // namespace pivotcalc
