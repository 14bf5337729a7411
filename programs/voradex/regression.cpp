// The estimation of the model from its data table (see regression.h).
#include "regression.h"

#include <algorithm>
#include <cmath>

#include "checks.h"
#include "rtl/real48.h"

namespace voradex {
namespace {

// Z(k, m) of the normal equations: 1, then the factors, then y.
double Extended(const Model& m, int k, int col) {
  if (col == 0) return 1.0;
  if (col <= m.n()) return m.x(k, col);
  return m.y(k);
}

// Looks at slots up to n alone, since those beyond belong to factors the model does not have.
bool AllFinite(const Model& m) {
  auto finite = [](double v) { return std::isfinite(v); };
  int n = m.n();
  for (int i = 0; i <= n; ++i)
    if (!finite(m.Coefficients[i]) || !finite(m.TValues[i])) return false;
  for (int k = 1; k <= n; ++k)
    if (!finite(m.Elasticities[k])) return false;
  for (int k = 0; k < m.N(); ++k)
    if (!finite(m.FittedValues[k])) return false;
  for (double v : {m.Qr, m.Qe, m.Sr2, m.Se2, m.F, m.Ftab, m.R2})
    if (!finite(v)) return false;
  return true;
}

}  // namespace

void ComputeMoments(Model& m, int N, int n) {
  for (int c = 0; c <= n; ++c) {
    double sum = 0;
    bool equal = true;
    for (int k = 0; k < N; ++k) {
      sum += m.ModelValues[k][c];
      equal = equal && m.ModelValues[k][c] == m.ModelValues[0][c];
    }
    // A constant column takes its value as the mean, because sum / N could differ from it by
    // rounding. Its variance is then exactly 0, which PairCorrelation refuses.
    double mean = equal ? m.ModelValues[0][c] : sum / N;
    double squares = 0;
    for (int k = 0; k < N && !equal; ++k) {
      double d = m.ModelValues[k][c] - mean;
      squares += d * d;
    }
    m.ColumnMeans[c] = rtl::Real48::round(mean);
    m.ColumnVariances[c] = rtl::Real48::round(squares / N);
  }
}

bool PairCorrelation(const Model& m, int a, int b, double& r) {
  int N = m.N();
  double s = 0;
  for (int k = 0; k < N; ++k) s += m.ModelValues[k][a] * m.ModelValues[k][b];
  // Leaves N times the covariance; d below is N times the product of the standard deviations, so N
  // cancels in s / d.
  s -= N * m.ColumnMeans[a] * m.ColumnMeans[b];
  double d = N * std::sqrt(m.ColumnVariances[a] * m.ColumnVariances[b]);
  if (!(d > 0) || !std::isfinite(d)) return false;
  // Rounding, also that of the stored moments, can push the ratio slightly past 1, and callers go
  // on to compute 1 - r * r.
  r = std::clamp(s / d, -1.0, 1.0);
  return std::isfinite(r);
}

bool MultipleCorrelation(const Model& m, double& R) {
  int n = m.n();
  // `full` has y in row and column 0; `factors` is the same matrix without them, hence the indices
  // less one.
  SquareMatrix full{}, factors{};
  for (int i = 0; i <= n; ++i) {
    for (int j = 0; j <= n; ++j) {
      double r = 1.0;
      if (i != j && !PairCorrelation(m, i, j, r)) return false;
      full[i][j] = r;
      if (i >= 1 && j >= 1) factors[i - 1][j - 1] = r;
    }
  }
  double dc = std::fabs(Determinant(n + 1, full));
  double dx = std::fabs(Determinant(n, factors));
  // Correlation matrices have unit diagonals, so their scale is 1.
  if (!(dx > kRelativeZero) || !std::isfinite(dc)) return false;
  // Two uncorrelated factors that each correlate 0.6 with y give dc = 1 - 0.36 - 0.36 = 0.28 and
  // dx = 1, so R is the root of 0.72, about 0.85.
  R = std::sqrt(1.0 - std::clamp(dc / dx, 0.0, 1.0));
  return true;
}

// Expands along the first row, calling itself on minors one size smaller until size 2. The largest
// case here is 5, for four factors and y.
double Determinant(int s, const SquareMatrix& a) {
  if (s == 1) return a[0][0];
  if (s == 2) return a[0][0] * a[1][1] - a[0][1] * a[1][0];
  double det = 0;
  for (int i = 0; i < s; ++i) {
    SquareMatrix minor{};
    for (int r = 1; r < s; ++r)
      for (int c = 0, mc = 0; c < s; ++c)
        if (c != i) minor[r - 1][mc++] = a[r][c];
    double term = a[0][i] * Determinant(s - 1, minor);
    det += (i % 2 == 0) ? term : -term;
  }
  return det;
}

void BuildNormalEquations(Model& m, int n, int N) {
  for (int i = 1; i <= n + 1; ++i) {
    for (int j = 1; j <= n + 2; ++j) {
      double sum = 0;
      for (int k = 0; k < N; ++k) sum += Extended(m, k, i - 1) * Extended(m, k, j - 1);
      // The product with y comes last in the loop but is stored in column 0. For n = 2, j = 4 goes
      // to column 0 and j = 1..3 keep their places.
      m.NormalMatrix[i - 1][j == n + 2 ? 0 : j] = sum;
    }
  }
}

bool SolveNormalEquations(Model& m, int n) {
  int size = n + 1;
  // Elimination runs on a copy, so NormalMatrix still holds the original equations afterwards.
  auto w = m.NormalMatrix;
  // A pivot is zero when it is negligible beside its equation's own factors.
  std::array<double, kColumns> scale{};
  for (int r = 0; r < size; ++r)
    for (int c = 1; c <= size; ++c) scale[r] = std::max(scale[r], std::fabs(w[r][c]));
  // Written as a negated comparison so that a NaN also counts as negligible.
  auto negligible = [&](int r, int c) { return !(std::fabs(w[r][c]) > kRelativeZero * scale[r]); };
  for (int i = 0; i < size; ++i) {
    int p = i;
    while (p < size && negligible(p, i + 1)) ++p;
    // No remaining equation can supply this unknown, as happens when one factor is a linear
    // combination of others.
    if (p == size) return false;
    if (p != i) {
      std::swap(w[p], w[i]);
      // The scale belongs to its equation and has to move with it, or later pivots are judged
      // against the wrong row.
      std::swap(scale[p], scale[i]);
    }
    auto v = w;
    for (int j = 0; j < size; ++j) {
      if (j == i) continue;
      // Clears the column in the rows above as well as below the pivot, so no back substitution is
      // needed at the end.
      double f = w[j][i + 1] / w[i][i + 1];
      for (int k = 0; k <= size; ++k) v[j][k] = k == i + 1 ? 0.0 : w[j][k] - f * w[i][k];
    }
    w = v;
  }
  for (int i = 0; i < size; ++i) {
    if (negligible(i, i + 1)) return false;
    m.Coefficients[i] = w[i][0] / w[i][i + 1];
  }
  return true;
}

double FittedValue(const Model& m, int k) {
  double y = m.Coefficients[0];
  for (int c = 1; c <= m.n(); ++c) y += m.Coefficients[c] * m.x(k, c);
  return y;
}

bool ComputeIndicators(Model& m) {
  int n = m.n(), N = m.N();
  // Guards the fixed-size arrays, which the calls below index by n and N without further checks.
  if (n < 1 || n > kMaxFactors || N < 1 || N > kMaxSamples) return false;
  BuildNormalEquations(m, n, N);
  // The first step to fail stops the chain, and the fields of the later steps keep their old
  // values.
  return SolveNormalEquations(m, n) && ComputeAdequacy(m, N, n) && ComputeTValues(m) &&
         ComputeElasticity(m, n) && ComputeDetermination(m) && AllFinite(m);
}

}  // namespace voradex
