// Gaussian elimination without pivoting and back substitution.
#include "elimination.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace numeric {

SolveResult eliminate(EquationSystem& sys, int s) {
  auto& A = sys.A;
  auto& B = sys.B;
  auto& X = sys.X;
  // The largest magnitude each column has held or had subtracted from it: a
  // pivot within rounding of it is what is left of numbers that cancelled.
  std::array<float, kMaxSize + 1> scale{};
  for (int k = 1; k <= s; ++k)
    for (int j = 1; j <= s; ++j) scale[k] = std::max(scale[k], std::fabs(A[j][k]));
  const float tolerance = static_cast<float>(s) * std::numeric_limits<float>::epsilon();
  for (int i = 1; i <= s; ++i) {
    if (std::fabs(A[i][i]) <= tolerance * scale[i]) return {SolveStatus::kZeroPivot, i};
    for (int j = i + 1; j <= s; ++j) {
      float c = A[j][i] / A[i][i];
      for (int k = i; k <= s; ++k) {
        float subtracted = c * A[i][k];
        scale[k] = std::max(scale[k], std::fabs(subtracted));
        A[j][k] = A[j][k] - subtracted;
      }
      B[j] = B[j] - c * B[i];
    }
  }
  X[s] = B[s] / A[s][s];
  for (int l = s - 1; l >= 1; --l) {
    float t = 0.0f;
    for (int k = l + 1; k <= s; ++k) t = t + X[k] * A[l][k];
    X[l] = (B[l] - t) / A[l][l];
  }
  for (int i = 1; i <= s; ++i)
    if (!std::isfinite(X[i])) return {SolveStatus::kOverflow, 0};
  return {};
}

}  // namespace numeric
