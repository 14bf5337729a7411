// The random search of the task distribution (see distribution.h).
#include "distribution.h"

namespace taskplace {
namespace {

using Trial = std::array<std::array<bool, kMax>, kMax>;

// Σ_i coef[i][j]·Y[i][j] for node j, in task order.
Real48 node_sum(const Matrix& coef, const Trial& Y, int N, int j) {
  Real48 s = 0;
  for (int i = 0; i < N; ++i) s += coef[i][j] * Real48(Y[i][j] ? 1 : 0);
  return s;
}

Real48 total(const Matrix& coef, const Trial& Y, int N, int M) {
  Real48 s = 0;
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < M; ++j) s += coef[i][j] * Real48(Y[i][j] ? 1 : 0);
  return s;
}

bool feasible(const Task& t, const Trial& Y) {
  switch (t.variant) {
    case 1:
      for (int j = 0; j < t.M; ++j)
        if (!(node_sum(t.A, Y, t.N, j) <= t.b[j])) return false;
      return true;
    case 2:
      return total(t.Bcoef, Y, t.N, t.M) <= t.Btotal;
    default:
      if (!(total(t.Bcoef, Y, t.N, t.M) <= t.Btotal)) return false;
      for (int j = 0; j < t.M; ++j)
        if (!(node_sum(t.Ccoef, Y, t.N, j) <= t.Climit[j])) return false;
      return true;
  }
}

}  // namespace

int pick_node(Real48 r, int M, Real48 step) {
  Real48 lo = 0, hi = 0;
  for (int j = 1; j <= M; ++j) {
    lo = hi;
    hi = lo + step;
    if (lo < r && (r <= hi || j == M)) return j;
  }
  return 0;  // r = 0: below every interval
}

Result solve(const Task& t, rtl::Random& rng) {
  Result best;
  if (t.variant < 1 || t.variant > 3) return best;
  Real48 step = Real48(1.0) / Real48(t.M);
  for (int trial = 1; trial <= kTrials; ++trial) {
    Trial Y{};
    std::array<int, kMax> node{};
    for (int i = 0; i < t.N; ++i) {
      node[i] = pick_node(rng.next(), t.M, step);
      if (node[i] > 0) Y[i][node[i] - 1] = true;
    }
    try {
      if (!feasible(t, Y)) continue;
      Real48 f = total(t.A, Y, t.N, t.M);
      if (f < best.F) {
        best.found = true;
        best.node = node;
        best.F = f;
      }
    } catch (const rtl::Real48Overflow&) {
      // A sum beyond the real range: this trial cannot be judged.
    }
  }
  return best;
}

}  // namespace taskplace
