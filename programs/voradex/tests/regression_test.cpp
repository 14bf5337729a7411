// The estimation and the indicators on the worked example and the further
// data sets, the degenerate data that must not pass for a model, and the
// determinant and elimination against a brute force.
#include "voradex/regression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "datasets.h"
#include "voradex/checks.h"
#include "voradex/report.h"

namespace voradex {
namespace {

using testdata::Build;

// Apart from the coefficients, the figures are text, compared after Fixed2, so the rounding the
// user sees is tested too. elasticities[0] belongs to the first factor, while t[0] belongs to the
// intercept.
struct Expected {
  const testdata::DataSet* set;
  std::vector<double> coefficients;  // to 1e-6
  const char* statR;                 // the build test, 2 decimals
  const char* tabR;
  const char* F;
  const char* Ftab;
  const char* R2;
  std::vector<const char*> t;             // TValues 0..n
  std::vector<const char*> elasticities;  // 1..n
};

// The figures can be checked against each other: with one factor F is the square of the slope's t,
// as 8.66 squared is 75.00, and statR equals that t. With several factors statR and tabR repeat F
// and Ftab.
const std::vector<Expected> kExpected = {
    {&testdata::kE1,
     {-2.0 / 3, 2.5},
     "8.66",
     "12.71",
     "75.00",
     "161.00",
     "0.99",
     {"1.07", "8.66"},
     {"1.15"}},
    {&testdata::kB,
     {2.08, 2.977143},
     "74.81",
     "2.78",
     "5596.72",
     "7.71",
     "1.00",
     {"13.42", "74.81"},
     {"0.83"}},
    {&testdata::kE,
     {0.80, 2.914286},
     "4.22",
     "2.78",
     "17.82",
     "7.71",
     "0.82",
     {"0.30", "4.22"},
     {"0.93"}},
    {&testdata::kC2,
     {0.79375, 0.877083, 0.910417},
     "144.46",
     "9.55",
     "144.46",
     "9.55",
     "0.99",
     {"2.03", "8.72", "9.05"},
     {"0.44", "0.45"}},
    {&testdata::kD,
     {9.819248, 1.241446, 0.657373, 0.588382, -0.331783},
     "22.30",
     "5.19",
     "22.30",
     "5.19",
     "0.95",
     {"7.33", "5.75", "2.32", "1.70", "0.80"},
     {"0.32", "0.18", "0.10", "-0.05"}},
};

TEST(Estimation, DataSetsGiveTheirFigures) {
  for (const auto& e : kExpected) {
    SCOPED_TRACE(e.set->name);
    Model m;
    auto built = Build(*e.set, m);
    ASSERT_TRUE(built.Built);
    EXPECT_FALSE(built.Failure);
    for (size_t i = 0; i < e.coefficients.size(); ++i)
      EXPECT_NEAR(m.Coefficients[i], e.coefficients[i], 1e-6) << "A" << i;
    EXPECT_EQ(Fixed2(m.StatR), e.statR);
    EXPECT_EQ(Fixed2(m.TabR), e.tabR);
    EXPECT_EQ(Fixed2(m.F), e.F);
    EXPECT_EQ(Fixed2(m.Ftab), e.Ftab);
    EXPECT_EQ(Fixed2(m.R2), e.R2);
    for (size_t k = 0; k < e.t.size(); ++k) EXPECT_EQ(Fixed2(m.TValues[k]), e.t[k]) << "T" << k;
    // Slot 0 of Elasticities belongs to the intercept and has no expected value, hence the shift
    // by one.
    for (size_t k = 0; k < e.elasticities.size(); ++k)
      EXPECT_EQ(Fixed2(m.Elasticities[k + 1]), e.elasticities[k]) << "E" << k + 1;
    // With several factors the determinant route of the build test and the
    // sums of squares of the adequacy test are one statistic.
    if (m.n() >= 2) {
      EXPECT_NEAR(m.StatR, m.F, 1e-9 * m.F);
    }
  }
}

// The data is y = 2, 4, 7 at x = 1, 2, 3, small enough to follow by hand. The fitted values are
// 11/6, 13/3 and 41/6, so the residuals are 1/6, 1/3 and 1/6 in size and Qe is 6/36.
TEST(Estimation, WorkedExampleInDetail) {
  Model m;
  ASSERT_TRUE(Build(testdata::kE1, m).Built);
  EXPECT_NEAR(m.ColumnMeans[0], 13.0 / 3, 1e-9);
  EXPECT_DOUBLE_EQ(m.ColumnMeans[1], 2.0);
  // The variances divide by N, not N - 1: the squared deviations of y add up to 38/3, and a third
  // of that is 38/9.
  EXPECT_NEAR(m.ColumnVariances[0], 38.0 / 9, 1e-9);
  EXPECT_NEAR(m.ColumnVariances[1], 2.0 / 3, 1e-9);
  EXPECT_NEAR(m.R, 0.993399, 1e-6);
  EXPECT_NEAR(m.StatR, 8.660254, 1e-6);
  // Column 0 holds the right-hand side and the coefficients of A0 and A1 follow. The first row is
  // sum y, N, sum x, and the second is sum xy = 2 + 8 + 21 = 31, sum x, sum x².
  const double rows[2][3] = {{13, 3, 6}, {31, 6, 14}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_DOUBLE_EQ(m.NormalMatrix[i][j], rows[i][j]);
  EXPECT_NEAR(m.Qr, 12.5, 1e-9);
  EXPECT_NEAR(m.Qe, 1.0 / 6, 1e-9);
  EXPECT_NEAR(m.Se2, 1.0 / 6, 1e-9);
  EXPECT_NEAR(m.Sr2, 12.5, 1e-9);
  EXPECT_NEAR(m.F, 75.0, 1e-9);
  EXPECT_NEAR(m.TValues[0], 1.069045, 1e-6);
  // Slope times mean x over mean y: 2.5 * 2 / (13/3) = 15/13.
  EXPECT_NEAR(m.Elasticities[1], 1.153846, 1e-6);
  EXPECT_NEAR(m.R2, 0.986842, 1e-6);
  EXPECT_NEAR(m.FittedValues[2], -2.0 / 3 + 7.5, 1e-9);
}

TEST(Estimation, DegenerateDataCannotBuild) {
  // The decimal cases matter beside the whole-number ones, because 0.1 or 0.7 has no exact binary
  // form. A spread, residual or determinant that is zero on paper can then come out as a tiny
  // number, and a plain test for zero would miss it. A zero mean of y leaves the elasticities
  // without a divisor.
  const std::vector<testdata::DataSet> cases = {
      {"y exactly linear", {{"5", "1"}, {"8", "2"}, {"11", "3"}}},
      {"decimal y exactly linear", {{"0.3", "0.1"}, {"0.5", "0.2"}, {"0.7", "0.3"}}},
      {"constant decimal x", {{"1", "0.7"}, {"2", "0.7"}, {"4", "0.7"}}},
      {"constant y", {{"5", "1"}, {"5", "2"}, {"5", "3"}}},
      {"mean y zero", {{"-1", "1"}, {"0", "2"}, {"2", "3"}, {"-1", "4"}}},
      {"identical factors", {{"1", "1", "1"}, {"3", "2", "2"}, {"2", "3", "3"}, {"5", "4", "4"}}},
      {"proportional factors",
       {{"1", "1", "0.1"},
        {"3", "2", "0.2"},
        {"2", "3", "0.3"},
        {"5", "4", "0.4"},
        {"4", "5", "0.5"}}},
      {"three factors, one a sum of two",
       {{"1", "1", "2", "3"},
        {"3", "2", "1", "3"},
        {"2", "3", "5", "8"},
        {"5", "4", "3", "7"},
        {"4", "5", "4", "9"},
        {"6", "6", "7", "13"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Model m;
    auto r = Build(c, m);
    EXPECT_FALSE(r.Built);
    EXPECT_EQ(r.Failure, messages::CannotBuild());
    // A refused build still reports the table as replaced, so callers cannot count on the earlier
    // data.
    EXPECT_TRUE(r.TableReplaced);
  }
}

// The steps are called one by one here, in the order they depend on each other, to show which one
// refuses. The equations have a good solution, but a residual of zero leaves F and the t
// statistics without a divisor.
TEST(Estimation, AnExactFitSolvesButIsNoModel) {
  Model m;
  ResetModel(m, {1, 3});
  const double xs[] = {1, 2, 3};
  for (int k = 0; k < 3; ++k) {
    m.ModelValues[k][1] = xs[k];
    m.ModelValues[k][0] = 2 + 3 * xs[k];
  }
  // Mind the argument order: the moments take samples and then factors, the normal equations take
  // factors and then samples.
  ComputeMoments(m, 3, 1);
  BuildNormalEquations(m, 1, 3);
  ASSERT_TRUE(SolveNormalEquations(m, 1));
  EXPECT_NEAR(m.Coefficients[0], 2, 1e-12);
  EXPECT_NEAR(m.Coefficients[1], 3, 1e-12);
  EXPECT_FALSE(ComputeIndicators(m));
}

// Sums the signed products over all s! permutations, 120 of them for s = 5. The indices start
// sorted because next_permutation stops after the last arrangement in order and would otherwise
// miss the earlier ones.
double BruteDeterminant(int s, const SquareMatrix& a) {
  std::vector<int> p(s);
  std::iota(p.begin(), p.end(), 0);
  double det = 0;
  do {
    // An odd number of inversions makes the product negative: for {1, 0} there is one, which gives
    // -a[0][1] * a[1][0].
    int inversions = 0;
    for (int i = 0; i < s; ++i)
      for (int j = i + 1; j < s; ++j) inversions += p[i] > p[j];
    double prod = inversions % 2 ? -1 : 1;
    for (int i = 0; i < s; ++i) prod *= a[i][p[i]];
    det += prod;
  } while (std::next_permutation(p.begin(), p.end()));
  return det;
}

TEST(Estimation, DeterminantAgreesWithThePermutationSum) {
  SquareMatrix a{};
  double v = 0.3;
  // A cell is computed from the one before it, so the matrix has no visible pattern yet is the
  // same in every run.
  for (auto& row : a)
    for (auto& cell : row) cell = v = std::fmod(v * 7.13 + 1.7, 5.0) - 2.5;
  // Both functions read the leading s by s block, so one matrix serves five sizes.
  for (int s = 1; s <= 5; ++s) EXPECT_NEAR(Determinant(s, a), BruteDeterminant(s, a), 1e-9) << s;
}

TEST(Estimation, AZeroPivotExchangesRows) {
  // 0*A0 + 2*A1 = 4 and 3*A0 + 1*A1 = 5: the first pivot needs the second row.
  Model m;
  m.FactorCount = 1;
  // The right-hand side stands first in the row, so the zero pivot is the middle number.
  m.NormalMatrix[0] = {4, 0, 2};
  m.NormalMatrix[1] = {5, 3, 1};
  ASSERT_TRUE(SolveNormalEquations(m, 1));
  EXPECT_DOUBLE_EQ(m.Coefficients[0], 1);
  EXPECT_DOUBLE_EQ(m.Coefficients[1], 2);
  EXPECT_DOUBLE_EQ(m.NormalMatrix[0][0], 4);  // the equations stay for the report
}

TEST(CriticalValues, LookUpByDegreesOfFreedom) {
  // The arguments are the factor count and then N - n - 1. Four factors with ten rows look up (4,
  // 5). Degrees start at 1, and both ends are tested below: 0 and 9 must throw instead of reading
  // beside the table.
  EXPECT_EQ(FTableValue(1, 1), 161);
  EXPECT_EQ(FTableValue(4, 5), 5.19);
  EXPECT_EQ(FTableValue(2, 3), 9.55);
  EXPECT_EQ(TTableValue(1), 12.706);
  EXPECT_EQ(TTableValue(5), 2.571);
  EXPECT_THROW(FTableValue(0, 1), std::out_of_range);
  EXPECT_THROW(TTableValue(9), std::out_of_range);
}

}  // namespace
}  // namespace voradex
