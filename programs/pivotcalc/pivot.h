// The rectangle rule of a simplex pivot step: the new value of A_ij around
// the pivot A_rs, with the pivot-row element A_rj and the pivot-column A_is.
#pragma once

namespace pivotcalc {

enum class PivotStatus { kDone, kZeroPivot, kOverflow };

struct PivotResult {
  PivotStatus status = PivotStatus::kDone;
  double value = 0;
};

// (A_ij * A_rs - A_rj * A_is) / A_rs, each product and the difference kept
// in that order; no value when the pivot is 0 or a step leaves the doubles
// (an infinite or undefined result).
PivotResult rectangle_rule(double ars, double aij, double arj, double ais);

}  // namespace pivotcalc
