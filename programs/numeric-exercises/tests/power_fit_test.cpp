// The power function fit: exact cases, the constant fit, and agreement of
// the coefficients with an independent least-squares fit on the logarithms.
#include "prodfit/power_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "reference.h"

namespace {

// Fits power functions to small data sets and compares the coefficients with known values and
// independent solutions. make_fit lays the data out from index 1, and solve then takes logarithms,
// builds the normal equations, eliminates and computes the model values, in that order.
// log_least_squares states the same problem again in long double and uses row exchanges, so it
// shares no step with the code under test. The coefficients are read from sys.X, the constant
// first and factor i at i + 1.
prodfit::PowerFit make_fit(int m, const std::vector<std::vector<float>>& x,
                           const std::vector<float>& y) {
  prodfit::PowerFit fit;
  fit.N = static_cast<int>(y.size());
  fit.m = m;
  fit.set_constant_term();
  // Factor i goes to row i + 1, which leaves row 1 to the constant term.
  for (int i = 1; i <= m; ++i)
    for (int k = 1; k <= fit.N; ++k) fit.r[i + 1][k] = fit.g[i + 1][k] = x[i - 1][k - 1];
  for (int k = 1; k <= fit.N; ++k) fit.y[k] = fit.h[k] = y[k - 1];
  return fit;
}

// The model values are computed from the solved coefficients, so a refused system skips them and
// leaves only the status to look at. The system has m + 1 unknowns: one exponent for each factor
// and the constant.
numeric::SolveStatus solve(prodfit::PowerFit& fit, numeric::EquationSystem& sys) {
  fit.take_logarithms();
  fit.normal_equations(sys);
  auto status = numeric::eliminate(sys, fit.m + 1).status;
  if (status == numeric::SolveStatus::kSolved) fit.model_values(sys);
  return status;
}

// Least squares on the logarithms in long double, through the normal equations.
std::vector<long double> log_least_squares(int m, const std::vector<std::vector<float>>& x,
                                           const std::vector<float>& y) {
  std::size_t s = m + 1;
  numeric_test::Matrix a(s, std::vector<long double>(s));
  std::vector<long double> b(s);
  for (std::size_t k = 0; k < y.size(); ++k) {
    // One observation gives the row 1, ln x1, ..., ln xm. The products of its entries are added
    // into a and its products with ln y into b. Both start at zero because the vectors
    // value-initialize their elements.
    std::vector<long double> row{1.0L};
    // The cast comes before the logarithm so that std::log works in long double; on the float it
    // would round to single precision first.
    for (int i = 0; i < m; ++i) row.push_back(std::log(static_cast<long double>(x[i][k])));
    for (std::size_t c = 0; c < s; ++c) {
      for (std::size_t d = 0; d < s; ++d) a[c][d] += row[c] * row[d];
      b[c] += row[c] * std::log(static_cast<long double>(y[k]));
    }
  }
  return numeric_test::pivoting_solve(a, b);
}

}  // namespace

TEST(PowerFit, RecoversAnExactPowerFunction) {
  // The data follow y = 2x, so the factor is 2 and the exponent 1.
  auto fit = make_fit(1, {{1, 2, 4}}, {2, 4, 8});
  numeric::EquationSystem sys;
  ASSERT_EQ(solve(fit, sys), numeric::SolveStatus::kSolved);
  EXPECT_NEAR(fit.a, 2.0f, 1e-5);
  EXPECT_NEAR(sys.X[2], 1.0f, 1e-5);
  for (int k = 1; k <= 3; ++k) EXPECT_NEAR(fit.f[k], fit.y[k], 1e-4);
  EXPECT_LT(fit.E, 1e-8);
}

TEST(PowerFit, WithoutFactorsFitsTheGeometricMean) {
  auto fit = make_fit(0, {}, {1, 4, 16, 2});
  numeric::EquationSystem sys;
  ASSERT_EQ(solve(fit, sys), numeric::SolveStatus::kSolved);
  EXPECT_FLOAT_EQ(sys.A[1][1], 4);
  // The product of the four values is 128, so the constant is ln(128) / 4 = 1.2130 and a is its
  // exponential, 128^(1/4) = 3.3636.
  EXPECT_NEAR(sys.X[1], std::log(128.0) / 4, 1e-6);
  EXPECT_NEAR(fit.a, std::pow(128.0, 0.25), 1e-5);
  // Without factors nothing is multiplied onto a, so equality is exact.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(fit.f[k], fit.a);
}

TEST(PowerFit, NormalMatrixWithoutRankIsAZeroPivot) {
  struct Case {
    int m;
    std::vector<std::vector<float>> x;
    std::vector<float> y;
  } cases[] = {
      {1, {{2}}, {3}},                         // fewer observations than coefficients
      {1, {{1, 1, 1}}, {2, 3, 4}},             // a factor that never changes from 1
      {2, {{2, 4, 8}, {2, 4, 8}}, {1, 2, 3}},  // two factors alike
  };
  // With one observation the matrix is the product of a single row with itself and has rank 1.
  // Since ln 1 = 0, a factor fixed at 1 gives a zero row and column. Two equal factors give two
  // equal rows.
  for (const auto& c : cases) {
    auto fit = make_fit(c.m, c.x, c.y);
    numeric::EquationSystem sys;
    EXPECT_EQ(solve(fit, sys), numeric::SolveStatus::kZeroPivot) << c.m << " " << c.y.size();
  }
}

TEST(PowerFit, AgreesWithAnIndependentLogLeastSquaresFit) {
  std::mt19937 gen(7);
  // Values from 1 upwards keep the logarithms defined and not negative.
  std::uniform_real_distribution<float> value(1, 100);
  struct Data {
    int m;
    std::vector<std::vector<float>> x;
    std::vector<float> y;
  };
  // The worked two-factor set first, then random ones.
  std::vector<Data> sets = {
      {2, {{1, 2, 3, 4, 5}, {2, 1, 4, 3, 5}}, {3.1f, 4.5f, 8.2f, 8.9f, 12.7f}}};
  for (int t = 0; t < 60; ++t) {
    Data d{1 + t % 4, {}, {}};
    // N starts two above the m + 1 coefficients. The remainder is at most kMaxObservations - m -
    // 3, so N reaches kMaxObservations at the most.
    int N = d.m + 3 + t % (prodfit::kMaxObservations - d.m - 2);
    d.x.assign(d.m, std::vector<float>(N));
    for (auto& row : d.x)
      for (auto& v : row) v = value(gen);
    for (int k = 0; k < N; ++k) d.y.push_back(value(gen));
    sets.push_back(d);
  }
  std::vector<std::string> problems;
  for (const auto& d : sets) {
    // The line holds N and m, then the factors one after another, then y.
    std::string p = "fit " + std::to_string(d.y.size()) + " " + std::to_string(d.m);
    for (const auto& row : d.x)
      for (float v : row) p += " " + numeric_test::exact(v);
    for (float v : d.y) p += " " + numeric_test::exact(v);
    problems.push_back(p);
  }
  auto numpy = numeric_test::numpy_answers(problems);
  if (numpy) {
    // An empty list from a failed script stops the test here, before it is indexed below.
    ASSERT_EQ(numpy->size(), sets.size()) << "reference.py failed";
  }
  for (std::size_t t = 0; t < sets.size(); ++t) {
    const auto& d = sets[t];
    auto fit = make_fit(d.m, d.x, d.y);
    numeric::EquationSystem sys;
    ASSERT_EQ(solve(fit, sys), numeric::SolveStatus::kSolved) << "set " << t;
    auto ours = log_least_squares(d.m, d.x, d.y);
    for (int c = 1; c <= d.m + 1; ++c) {
      std::vector<long double> refs = {ours[c - 1]};
      if (numpy) refs.push_back((*numpy)[t][c - 1]);
      // Normal equations square the condition number of the data, so single precision loses more
      // digits here than in a plain solve, and the tolerance is wider.
      for (long double ref : refs) EXPECT_NEAR(sys.X[c], ref, 2e-3 * (1 + std::fabs(ref))) << t;
    }
  }
  // The worked set's figures.
  auto fit = make_fit(sets[0].m, sets[0].x, sets[0].y);
  numeric::EquationSystem sys;
  ASSERT_EQ(solve(fit, sys), numeric::SolveStatus::kSolved);
  // Half a unit of the fourth decimal: the coefficients must match as printed. The constant and a
  // belong together, since e^0.9822 is about 2.670.
  EXPECT_NEAR(sys.X[1], 0.9822, 5e-5);
  EXPECT_NEAR(sys.X[2], 0.7261, 5e-5);
  EXPECT_NEAR(sys.X[3], 0.2256, 5e-5);
  EXPECT_NEAR(fit.a, 2.6704, 5e-4);
  EXPECT_NEAR(fit.E, 0.3499, 5e-4);
}
