// Gaussian elimination without pivoting and back substitution.
#include "elimination.h"

#include <cmath>

namespace numeric {

// Solves A * X = B in place with indices from 1 to s: elimination overwrites A and B, then X is
// filled from the last unknown upwards.
SolveResult eliminate(EquationSystem& sys, int s) {
  auto& A = sys.A;
  auto& B = sys.B;
  auto& X = sys.X;
  for (int i = 1; i <= s; ++i) {
    if (A[i][i] == 0.0f) return {SolveStatus::kZeroPivot, i};
    for (int j = i + 1; j <= s; ++j) {
      // The factor is taken first because the k = i step overwrites A[j][i].
      float c = A[j][i] / A[i][i];
      for (int k = i; k <= s; ++k) A[j][k] = A[j][k] - c * A[i][k];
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
