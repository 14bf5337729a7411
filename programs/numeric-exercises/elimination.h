// The elimination routine shared by linsolve and prodfit: Gaussian
// elimination without row exchanges, then back substitution, every step in
// single precision and in loop order.
#pragma once

#include <array>

namespace numeric {

// Arrays indexed 0..10 with index 0 unused, so at most 10 equations.
inline constexpr int kMaxSize = 10;

struct EquationSystem {
  std::array<std::array<float, kMaxSize + 1>, kMaxSize + 1> A{};  // A[i][j]: variable j, equation i
  std::array<float, kMaxSize + 1> B{};
  std::array<float, kMaxSize + 1> X{};
};

enum class SolveStatus {
  kSolved,
  kZeroPivot,  // a pivot A[i][i] was zero: rows would have to be exchanged, or none solves
  kOverflow,   // the solution left the float range
};

struct SolveResult {
  SolveStatus status = SolveStatus::kSolved;
  int pivot = 0;  // the equation whose pivot was zero
};

// Solves the first `s` equations (1 <= s <= kMaxSize) in place: A and B are
// overwritten, the solution is left in X[1..s]. Stops at a zero pivot before
// dividing by it. A pivot counts as zero when it is no larger than
// s * FLT_EPSILON times the largest magnitude its column held or had
// subtracted from it during the elimination: at single precision that is
// rounding noise of numbers that cancelled (a singular matrix), not a value.
SolveResult eliminate(EquationSystem& sys, int s);

}  // namespace numeric
