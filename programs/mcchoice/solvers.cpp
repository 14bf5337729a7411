// The arithmetic of express analysis, scalarization and domination.
#include "solvers.h"

#include <cmath>

#include "screen-kit/number.h"

namespace mcchoice {
namespace {

// False for infinities and for NaN; the solvers report both as overflow.
bool Finite(double v) { return std::isfinite(v); }

}  // namespace

// Row numbers count from 1, and k must be at least 1, since the first element is read without a
// test. The two functions below work alike.
double RowMin(const Matrix& m, int row, int k) {
  double v = m[row - 1][0];
  for (int c = 2; c <= k; ++c)
    if (m[row - 1][c - 1] < v) v = m[row - 1][c - 1];
  return v;
}

double RowMax(const Matrix& m, int row, int k) {
  double v = m[row - 1][0];
  for (int c = 2; c <= k; ++c)
    if (m[row - 1][c - 1] > v) v = m[row - 1][c - 1];
  return v;
}

double ColumnMin(const Matrix& m, int col, int k) {
  double v = m[0][col - 1];
  for (int r = 2; r <= k; ++r)
    if (m[r - 1][col - 1] < v) v = m[r - 1][col - 1];
  return v;
}

// Scales each row so that, for positive estimates, the best alternative gets 1. Estimates 2, 4, 8
// become 0.25, 0.5, 1 when maximised (x / max) and 1, 0.5, 0.25 when minimised (min / x).
Fault Dimensionless(const Matrix& x, int rows, int cols, const Task& t, Matrix& n) {
  n = Matrix{};
  for (int i = 1; i <= rows; ++i) {
    if (t.is_max(i)) {
      double M = RowMax(x, i, cols);
      if (M == 0) return {FaultKind::ZeroMax, i};
      for (int j = 1; j <= cols; ++j) n[i - 1][j - 1] = x[i - 1][j - 1] / M;
    } else {
      double m = RowMin(x, i, cols);
      for (int j = 1; j <= cols; ++j) {
        // Every estimate of a minimised row is a divisor, so each is tested, not just the minimum.
        if (x[i - 1][j - 1] == 0) return {FaultKind::ZeroMin, i};
        n[i - 1][j - 1] = m / x[i - 1][j - 1];
      }
    }
    // A divisor close to zero can pass the tests above and still give an infinite quotient.
    for (int j = 1; j <= cols; ++j)
      if (!Finite(n[i - 1][j - 1])) return {FaultKind::Overflow, i};
  }
  return {};
}

Fault Express(const Task& t, double threshold, ExpressResult& r) {
  r = ExpressResult{};
  Matrix x{};
  for (int i = 1; i <= t.nCrit; ++i)
    for (int j = 1; j <= t.nAlt; ++j) x[i - 1][j - 1] = t.x(i, j);
  if (Fault f = Dimensionless(x, t.nCrit, t.nAlt, t, r.n)) return f;
  for (int j = 1; j <= t.nAlt; ++j) {
    // The weakest criterion decides: 0.9, 0.4 and 0.7 give 0.4, which is marked at a threshold of
    // 0.3 but not at 0.5.
    r.Pc[j - 1] = ColumnMin(r.n, j, t.nCrit);
    r.marked[j - 1] = kit::AtLeast(r.Pc[j - 1], threshold);
  }
  return {};
}

// Column c holds the alternative list[c], so its index is a place in the list and no longer an
// alternative number.
Matrix Selected(const Task& t, const std::vector<int>& list) {
  Matrix S{};
  for (int i = 1; i <= t.nCrit; ++i)
    for (std::size_t c = 0; c < list.size(); ++c) S[i - 1][c] = t.x(i, list[c]);
  return S;
}

Fault SpreadWeights(const Matrix& m, int k, int rows, std::array<double, kMaxCrit>& P,
                    std::array<double, kMaxCrit>& R, std::array<double, kMaxCrit>& V) {
  P.fill(0);
  R.fill(0);
  V.fill(0);
  double s = 0;
  for (int i = 1; i <= rows; ++i) {
    double sum = 0;
    for (int c = 1; c <= k; ++c) sum += m[i - 1][c - 1];
    P[i - 1] = sum / k;
    if (P[i - 1] == 0) return {FaultKind::ZeroMean, i};
    double dev = 0;
    for (int c = 1; c <= k; ++c) dev += std::fabs(m[i - 1][c - 1] - P[i - 1]);
    // Mean absolute deviation relative to the mean. For 1 and 0.5 the mean is 0.75 and the
    // deviations add up to 0.5, so R is 0.5 / (2 * 0.75), about 0.33.
    R[i - 1] = dev / (k * P[i - 1]);
    s += R[i - 1];
  }
  // R is normalised to a sum of 1: 0.3 and 0.1 give weights 0.75 and 0.25. If no criterion has any
  // spread, the sum is 0 and each weight is 1 instead.
  for (int i = 1; i <= rows; ++i) V[i - 1] = s != 0 ? R[i - 1] / s : 1;
  return {};
}

Fault Scalarize(const Task& t, const std::vector<int>& list, ScalarResult& r) {
  r = ScalarResult{};
  const int k = static_cast<int>(list.size());
  r.S = Selected(t, list);
  // Raised after each finished stage, so on a fault the caller knows which tables of r are filled.
  r.screens = 1;
  if (Fault f = Dimensionless(r.S, t.nCrit, k, t, r.N)) return f;
  r.screens = 2;
  if (Fault f = SpreadWeights(r.N, k, t.nCrit, r.P, r.R, r.V)) return f;
  r.screens = 3;
  for (int i = 1; i <= t.nCrit; ++i)
    for (int c = 1; c <= k; ++c) {
      // A zero estimate would score best though it is the worst.
      if (r.N[i - 1][c - 1] == 0) return {FaultKind::ZeroDimless, i};
      // Dividing by the estimate turns the scale round, so a smaller sum is better: weight 0.5
      // gives 0.5 for an estimate of 1 and 2 for 0.25.
      r.W[i - 1][c - 1] = r.V[i - 1] / r.N[i - 1][c - 1];
      r.Q[c - 1] += r.W[i - 1][c - 1];
    }
  for (int c = 1; c <= k; ++c)
    if (!Finite(r.Q[c - 1])) return {FaultKind::Overflow, 0};
  r.screens = 4;
  // Exchange sort of (L, Q) pairs, swapping on a strictly larger sum.
  std::vector<int> L = list;
  // A copy is sorted, since r.Q must stay in column order for the table. Sums 3, 1, 2 for
  // alternatives 2, 5, 7 give the ranking 5, 7, 2.
  std::array<double, kMaxAlt> Q = r.Q;
  for (int c = 0; c < k - 1; ++c)
    for (int d = c + 1; d < k; ++d)
      if (Q[c] > Q[d]) {
        std::swap(Q[c], Q[d]);
        std::swap(L[c], L[d]);
      }
  r.ranking = L;
  return {};
}

double Power(double x, int p) {
  double v = 1.0;
  for (int i = 0; i < p; ++i) v *= x;
  return v;
}

Fault Dominate(const Task& t, int base, int fresh, const std::array<int, kMaxCrit>& w,
               DominationResult& r) {
  r = DominationResult{};
  for (int i = 1; i <= t.nCrit; ++i) {
    double xb = t.x(i, base), xn = t.x(i, fresh);
    double lo = std::min(xb, xn), hi = std::max(xb, xn);
    if (lo == 0) return {FaultKind::ZeroEstimate, i};
    r.S[i - 1] = hi / lo;
    // The weight is an exponent: estimates 4 and 2 with weight 3 give 2 * 2 * 2 = 8.
    r.T[i - 1] = Power(r.S[i - 1], w[i - 1]);
    // Equal estimates count for the new variant when minimised and for the base when maximised;
    // their ratio is 1, so neither product changes.
    r.for_new[i - 1] = (xn > xb && t.is_max(i)) || (xn <= xb && t.is_min(i));
    if (r.for_new[i - 1])
      r.A *= r.T[i - 1];
    else
      r.B *= r.T[i - 1];
  }
  r.K = r.A / r.B;
  // Must precede the verdict: infinity over infinity is NaN, which is not greater than 1 and would
  // pass for a preference.
  if (!Finite(r.A) || !Finite(r.B) || !Finite(r.K)) return {FaultKind::Overflow, 0};
  r.verdict = kit::NearlyEqual(r.K, 1) ? 0 : r.K > 1 ? 1 : -1;
  return {};
}

}  // namespace mcchoice
