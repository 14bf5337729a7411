// The rectangle rule (see pivot.h).
#include "pivot.h"

#include <cmath>

namespace pivotcalc {

PivotResult rectangle_rule(double ars, double aij, double arj, double ais) {
  if (ars == 0) return {PivotStatus::kZeroPivot};
  double p1 = aij * ars;
  double p2 = arj * ais;
  double d = p1 - p2;
  double r = d / ars;
  if (!std::isfinite(r)) return {PivotStatus::kOverflow};
  return {PivotStatus::kDone, r};
}

}  // namespace pivotcalc
