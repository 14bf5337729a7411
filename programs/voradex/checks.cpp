// The indicators of a built model and the critical-value tables (see checks.h).
#include "checks.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "regression.h"

namespace voradex {
namespace {

// Computes a fitted model's indicators into the model record and looks up critical values.
// ComputeAdequacy has to run first: TValue uses its Se2, and ComputeDetermination its Qr and Qe.
// The Compute functions report a zero or negligible divisor by returning false, while a table
// lookup outside 1..8 throws.
constexpr std::array<std::array<double, kTableDegrees>, kTableDegrees> kFTable = {{
    {161, 200, 216, 225, 230, 234, 237, 239},
    {18.51, 19.00, 19.16, 19.25, 19.30, 19.33, 19.35, 19.37},
    {10.13, 9.55, 9.28, 9.12, 9.01, 8.94, 8.89, 8.85},
    {7.71, 6.94, 6.59, 6.39, 6.26, 6.16, 6.09, 6.04},
    {6.61, 5.79, 5.41, 5.19, 5.05, 4.95, 4.88, 4.82},
    {5.99, 5.14, 4.76, 4.53, 4.39, 4.28, 4.21, 4.15},
    {5.59, 4.74, 4.35, 4.12, 3.97, 3.87, 3.79, 3.73},
    {5.32, 4.46, 4.07, 3.84, 3.69, 3.58, 3.50, 3.44},
}};

constexpr std::array<double, kTableDegrees> kTTable = {12.706, 4.303, 3.182, 2.776,
                                                       2.571,  2.447, 2.365, 2.306};

void CheckDegrees(int df) {
  if (df < 1 || df > kTableDegrees) throw std::out_of_range("degrees of freedom");
}

}  // namespace

double FTableValue(int df1, int df2) {
  CheckDegrees(df1);
  CheckDegrees(df2);
  // Rows go by df2: df1 = 2 and df2 = 5 read row 4, column 1, which is 5.79.
  return kFTable[df2 - 1][df1 - 1];
}

double TTableValue(int df) {
  CheckDegrees(df);
  return kTTable[df - 1];
}

bool ComputeAdequacy(Model& m, int N, int n) {
  double mean_y = m.ColumnMeans[0];
  m.Qr = m.Qe = 0;
  for (int k = 0; k < N; ++k) {
    // Written before the tests below, so FittedValues, Qr and Qe change even when the result is
    // false.
    m.FittedValues[k] = FittedValue(m, k);
    double r = m.FittedValues[k] - mean_y, e = m.FittedValues[k] - m.y(k);
    m.Qr += r * r;
    m.Qe += e * e;
  }
  int df = N - n - 1;
  if (df < 1 || df > kTableDegrees || n < 1 || n > kTableDegrees) return false;
  // The bound is relative, so the scale of y does not matter; the negated form also refuses NaN.
  if (!(m.Qe > kRelativeZero * (m.Qr + m.Qe))) return false;
  m.Sr2 = m.Qr / n;
  m.Se2 = m.Qe / df;
  m.F = m.Sr2 / m.Se2;
  m.Ftab = FTableValue(n, df);
  return true;
}

bool TValue(Model& m, int k) {
  int N = m.N(), c = k >= 1 ? k : 1;
  double s1 = 0, s2 = 0;
  for (int j = 0; j < N; ++j) {
    s1 += m.x(j, c);
    s2 += m.x(j, c) * m.x(j, c);
  }
  // A slope's variance factor is N / d, the constant's s2 / d. For x = 1, 2, 3: s1 = 6, s2 = 14, d
  // = 6, giving 0.5 and about 2.33.
  double p = k >= 1 ? N : s2;
  double d = N * s2 - s1 * s1;
  // d is 0 when all x are equal; rounding can leave a small remainder, hence the relative bound.
  if (!(d > kRelativeZero * N * s2)) return false;
  double v = (p / d) * m.Se2;
  if (!(v > 0)) return false;
  double s = std::sqrt(v);
  m.TValues[k] = std::fabs(m.Coefficients[k]) / s;
  return std::isfinite(m.TValues[k]);
}

bool ComputeTValues(Model& m) {
  for (int k = 0; k <= m.n(); ++k)
    if (!TValue(m, k)) return false;
  return true;
}

bool ComputeElasticity(Model& m, int n) {
  double mean_y = m.ColumnMeans[0], largest = 0;
  for (int k = 0; k < m.N(); ++k) largest = std::fmax(largest, std::fabs(m.y(k)));
  // Values of mixed sign may cancel to almost nothing, so the mean is judged against the largest
  // |y|.
  if (!(std::fabs(mean_y) > kRelativeZero * largest)) return false;
  for (int k = 1; k <= n; ++k) m.Elasticities[k] = (m.ColumnMeans[k] / mean_y) * m.Coefficients[k];
  return true;
}

bool ComputeDetermination(Model& m) {
  double total = m.Qr + m.Qe;
  if (!(total > 0)) return false;
  m.R2 = m.Qr / total;
  return true;
}

}  // namespace voradex
