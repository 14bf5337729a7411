// The model's calculation against the worked figures: utilities, weights,
// variation weights, generalised and expected utilities, the choice and
// the failures.
#include "model.h"

#include <gtest/gtest.h>

namespace altvyb {
namespace {

// Exercises the arithmetic alone, without screens or files. Utility is called directly for its
// branches and for the division it may have to refuse. Most model tests start from Worked, a
// complete task with its weights already computed, change one part of it and call Raschet.
// Expected and Best are read after a successful Raschet, because they draw on the results it
// stores.
TEST(Utility, PiecewiseLinearWithSteeperSlopeBeyondTheWorst) {
  struct Case {
    float direction, worst, best, v, expected;
  } cases[] = {
      {0, 10, 20, 25, 1},    {0, 10, 20, 20, 1},      {0, 10, 20, 15, 0.5f}, {0, 10, 20, 10, 0},
      {0, 10, 20, 5, -4.5f}, {1, 20, 10, 5, 1},       {1, 20, 10, 10, 1},    {1, 20, 10, 15, 0.5f},
      {1, 20, 10, 20, 0},    {1, 20, 10, 25, -5.05f},
  };
  // Maximised with worst 10 and best 20, a value of 15 gives 5 / 10 = 0.5. A straight line would
  // go on to -0.5 at 5, and at 25 when minimised; the table expects -4.5 and -5.05 instead.
  for (auto& c : cases) {
    float out = 99;
    ASSERT_TRUE(Utility(c.direction, c.worst, c.best, c.v, out)) << c.v;
    EXPECT_NEAR(out, c.expected, 1e-6) << c.direction << " " << c.v;
  }
}

// A value at or past the best is 1 without any division. Short of it the divisor would be best -
// worst = 0, and the function reports failure.
TEST(Utility, EqualWorstAndBestFailOnlyWhereTheDivisionIsNeeded) {
  float out = 0;
  EXPECT_TRUE(Utility(0, 10, 10, 12, out));
  EXPECT_EQ(out, 1);
  EXPECT_FALSE(Utility(0, 10, 10, 9, out));
  EXPECT_TRUE(Utility(1, 10, 10, 10, out));
  EXPECT_FALSE(Utility(1, 10, 10, 11, out));
}

TEST(Model, StartsWithLaterCriteriaPreferred) {
  VRK m;
  EXPECT_EQ(m.nUsl, 1);
  EXPECT_EQ(m.nAlter, 1);
  EXPECT_EQ(m.nKrit, 1);
  EXPECT_EQ(m.BinPred[0][1], 0);
  EXPECT_EQ(m.BinPred[1][0], 1);
  EXPECT_EQ(m.BinPred[8][3], 1);
  EXPECT_EQ(m.BinPred[4][4], 0);
  m.nKrit = 3;
  // A weight is the row's sum of preferences over the sum of all rows: the rows give 0, 1 and 2,
  // so the weights are 0/3, 1/3 and 2/3.
  m.ComputeWeights();
  EXPECT_NEAR(m.Wkrit[0], 0, 1e-7);
  EXPECT_NEAR(m.Wkrit[1], 1.0 / 3, 1e-6);
  EXPECT_NEAR(m.Wkrit[2], 2.0 / 3, 1e-6);
}

// Two variants, three alternatives, a maximised and a minimised criterion.
VRK Worked() {
  VRK m;
  m.nUsl = 2;
  m.nAlter = 3;
  m.nKrit = 2;
  m.flKrit = m.flUsl = m.flStr = 1;
  m.Pusl[0] = 0.6f;
  m.Pusl[1] = 0.4f;
  float ogr[2][3] = {{0, 10, 20}, {1, 50, 30}};
  for (int j = 0; j < 2; ++j)
    for (int c = 0; c < 3; ++c) m.KritOgr[j][c] = ogr[j][c];
  m.BinPred[0][1] = 1;
  m.BinPred[1][0] = 0;
  float v[2][2][3] = {{{15, 20, 12}, {40, 45, 30}}, {{18, 10, 14}, {35, 50, 32}}};
  for (int u = 0; u < 2; ++u)
    for (int j = 0; j < 2; ++j)
      for (int a = 0; a < 3; ++a) m.VecO[u][j][a] = v[u][j][a];
  m.ComputeWeights();
  return m;
}

TEST(Model, WorkedExample) {
  VRK m = Worked();
  EXPECT_EQ(m.Wkrit[0], 1);
  EXPECT_EQ(m.Wkrit[1], 0);
  ASSERT_EQ(m.Raschet(), CalcStatus::kOk);
  EXPECT_EQ(m.flRasch, 1);
  // Variation is the mean absolute deviation over the mean. Variant 0, criterion 0: 15, 20, 12
  // have mean 15.667 and deviation 2.889, ratio 0.1844; criterion 1 gives 0.1449. The first weight
  // is 0.1844 / 0.3293 = 0.5599.
  const double vvar[2][2] = {{0.55993, 0.44007}, {0.50323, 0.49677}};
  const double rpol[2][2][3] = {{{0.5, 1, 0.2}, {0.5, 0.25, 1}}, {{0.8, 0, 0.4}, {0.75, 0, 0.9}}};
  // The combined weight is the mean of preference weight and variation weight. Variant 0,
  // criterion 0: (1 + 0.55993) / 2 = 0.779965, so alternative 1 gets 0.779965 * 1 + 0.220035 *
  // 0.25 = 0.83497.
  const double qpol[2][3] = {{0.50000, 0.83497, 0.37603}, {0.78758, 0.00000, 0.52419}};
  for (int u = 0; u < 2; ++u) {
    for (int j = 0; j < 2; ++j) {
      EXPECT_NEAR(m.Vvar[u][j], vvar[u][j], 5e-6);
      for (int a = 0; a < 3; ++a) EXPECT_NEAR(m.Rpol[u][j][a], rpol[u][j][a], 1e-6);
    }
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(m.Qpol[u][a], qpol[u][a], 5e-6);
  }
  // Probabilities weigh the variants: 0.6 * 0.5 + 0.4 * 0.78758 = 0.61503.
  EXPECT_NEAR(m.Expected(0), 0.61503, 5e-6);
  EXPECT_NEAR(m.Expected(1), 0.50098, 5e-6);
  EXPECT_NEAR(m.Expected(2), 0.43530, 5e-6);
  EXPECT_EQ(m.Best(), 0);
}

TEST(Model, VariantsBeyondTheCountDoNotCount) {
  VRK m = Worked();
  // If the third variant were counted, it would add 0.9 * 5 = 4.5 to alternative 2 and change the
  // choice.
  m.Pusl[2] = 0.9f;
  m.Qpol[2][2] = 5;
  ASSERT_EQ(m.Raschet(), CalcStatus::kOk);
  EXPECT_EQ(m.Best(), 0);
}

TEST(Model, TheLastOfEqualExpectedUtilitiesIsChosen) {
  VRK m = Worked();
  for (int u = 0; u < 2; ++u)
    for (int j = 0; j < 2; ++j) m.VecO[u][j][2] = m.VecO[u][j][0];
  ASSERT_EQ(m.Raschet(), CalcStatus::kOk);
  EXPECT_EQ(m.Expected(0), m.Expected(2));
  EXPECT_EQ(m.Best(), 2);
}

TEST(Model, FailuresLeaveTheResultsNotCurrent) {
  struct Case {
    const char* what;
    void (*spoil)(VRK&);
    CalcStatus status;
  } cases[] = {
      {"no alternatives", [](VRK& m) { m.flStr = 0; }, CalcStatus::kNoAlternatives},
      {"zero mean", [](VRK& m) { m.VecO[1][0][0] = m.VecO[1][0][1] = m.VecO[1][0][2] = 0; },
       CalcStatus::kEqualEstimates},
      {"all alternatives alike",
       [](VRK& m) {
         // Every alternative copies the first, so both variations are 0 and there is no sum to
         // divide the weights by.
         for (int j = 0; j < 2; ++j) m.VecO[0][j][1] = m.VecO[0][j][2] = m.VecO[0][j][0];
       },
       CalcStatus::kEqualEstimates},
      {"worst equals best", [](VRK& m) { m.KritOgr[0][1] = m.KritOgr[0][2] = 20; },
       CalcStatus::kEqualEstimates},
  };
  for (auto& c : cases) {
    VRK m = Worked();
    c.spoil(m);
    EXPECT_EQ(m.Raschet(), c.status) << c.what;
    EXPECT_EQ(m.flRasch, 0) << c.what;
  }
  EXPECT_EQ(calc_message(CalcStatus::kOk), "");
  EXPECT_FALSE(calc_message(CalcStatus::kEqualEstimates).empty());
}

TEST(Model, OneCriterionCarriesTheWholeWeight) {
  VRK m;
  m.nAlter = 2;
  m.flStr = 1;
  m.Pusl[0] = 1;
  m.KritOgr[0][1] = 10;
  m.KritOgr[0][2] = 20;
  m.VecO[0][0][0] = 15;
  m.VecO[0][0][1] = 20;
  // ComputeWeights has not been called yet, so Raschet itself must give a lone criterion the
  // weight 1.
  ASSERT_EQ(m.Raschet(), CalcStatus::kOk);
  EXPECT_EQ(m.Wkrit[0], 1);
  EXPECT_FLOAT_EQ(m.Qpol[0][0], m.Rpol[0][0][0]);
  EXPECT_FLOAT_EQ(m.Qpol[0][1], 1);
  // A single criterion has no preferences to add up; the weight must still be 1 and not 0 / 0.
  m.ComputeWeights();
  EXPECT_EQ(m.Wkrit[0], 1);
}

}  // namespace
}  // namespace altvyb
