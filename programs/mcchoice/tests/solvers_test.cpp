// The decision procedures' arithmetic against worked examples.
#include "solvers.h"

#include <gtest/gtest.h>

namespace {
using namespace mcchoice;

// K1 MAX with (2, 4, 8), K2 MIN with (1, 2, 4).
Task Example() {
  Task t;
  t.nCrit = 2;
  t.nAlt = 3;
  const double x[2][3] = {{2, 4, 8}, {1, 2, 4}};
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 3; ++j) t.TaskMatrix[i][j] = x[i][j];
  // Directions are stored in capitals because is_max and is_min compare the exact text; "max"
  // would match neither.
  t.CriterionTexts[0].direction = "MAX";
  t.CriterionTexts[1].direction = "MIN";
  t.DataEntered = true;
  return t;
}

// K1 over its maximum 8 gives 0.25, 0.5, 1, and the K2 minimum 1 over each value gives 1, 0.5,
// 0.25. Pc is the smaller of each column: 0.25, 0.5, 0.25.
TEST(Express, MarksTheAlternativesReachingTheThreshold) {
  ExpressResult r;
  ASSERT_FALSE(Express(Example(), 0.5, r));
  EXPECT_DOUBLE_EQ(r.n[0][0], 0.25);
  EXPECT_DOUBLE_EQ(r.n[1][0], 1.0);
  EXPECT_DOUBLE_EQ(r.n[1][2], 0.25);
  EXPECT_DOUBLE_EQ(r.Pc[0], 0.25);
  EXPECT_DOUBLE_EQ(r.Pc[1], 0.5);
  EXPECT_EQ(r.marked[0], false);
  EXPECT_EQ(r.marked[1], true);  // equal to the threshold
  // At 0.25 the first and third alternatives are themselves ties, so all three are marked.
  ASSERT_FALSE(Express(Example(), 0.25, r));
  EXPECT_TRUE(r.marked[0] && r.marked[1] && r.marked[2]);
}

// In binary 0.3 / 0.4 comes out slightly below 0.75, so a plain >= would leave the first
// alternative unmarked.
TEST(Express, ThresholdTieIsDecidedWithTolerance) {
  Task t = Example();
  t.TaskMatrix[0][0] = 0.3;  // 0.3 / 0.4 against 0.75
  t.TaskMatrix[0][1] = 0.4;
  t.TaskMatrix[0][2] = 0.4;
  // Keeps this the smallest K2 value, so its ratio is 1 and K1 alone decides Pc.
  t.TaskMatrix[1][0] = 1;
  ExpressResult r;
  ASSERT_FALSE(Express(t, 0.75, r));
  EXPECT_TRUE(r.marked[0]);
}

// The K1 ratios 0.25, 0.5, 1 have mean 7/12 and mean absolute deviation 10/36, whose quotient is
// 0.47619. K2 holds the same ratios in reverse, so each weight is 0.5. Dividing weight by ratio
// gives column sums 2 + 0.5, 1 + 1 and 0.5 + 2; the tie at 2.5 keeps 1 before 3.
TEST(Scalarize, WeightsFromSpreadAndRanking) {
  ScalarResult r;
  ASSERT_FALSE(Scalarize(Example(), {1, 2, 3}, r));
  EXPECT_NEAR(r.P[0], 7.0 / 12, 1e-12);
  EXPECT_NEAR(r.R[0], 0.476190476190, 1e-9);
  EXPECT_NEAR(r.V[0], 0.5, 1e-12);
  EXPECT_NEAR(r.W[0][0], 2.0, 1e-12);
  EXPECT_NEAR(r.W[1][2], 2.0, 1e-12);
  EXPECT_NEAR(r.Q[0], 2.5, 1e-12);
  EXPECT_NEAR(r.Q[1], 2.0, 1e-12);
  EXPECT_EQ(r.ranking, (std::vector<int>{2, 1, 3}));
}

// Columns follow the list, not the task: column 0 is alternative 3 and column 1 is alternative 1.
TEST(Scalarize, ListedNumbersNameTheColumns) {
  ScalarResult r;
  ASSERT_FALSE(Scalarize(Example(), {3, 1}, r));
  EXPECT_DOUBLE_EQ(r.S[0][0], 8);
  EXPECT_DOUBLE_EQ(r.S[1][1], 1);
  EXPECT_EQ(r.ranking.size(), 2u);
}

// With no spread each R is 0 and so is their sum, which cannot serve as a divisor. Each weight is
// expected to be 1 instead, and Q is then the number of criteria.
TEST(Scalarize, EqualAlternativesWeighOne) {
  Task t = Example();
  for (int j = 0; j < 3; ++j) t.TaskMatrix[0][j] = 5, t.TaskMatrix[1][j] = 2;
  ScalarResult r;
  ASSERT_FALSE(Scalarize(t, {1, 2, 3}, r));
  EXPECT_DOUBLE_EQ(r.V[0], 1);
  EXPECT_DOUBLE_EQ(r.V[1], 1);
  EXPECT_DOUBLE_EQ(r.Q[2], 2);  // nCrit
  EXPECT_EQ(r.ranking, (std::vector<int>{1, 2, 3}));
}

TEST(Scalarize, ExchangeSortKeepsItsOwnTieOrder) {
  // Sums (3, 3, 1): the exchanges bring 3 first and reverse the tie.
  Task t;
  t.nCrit = 1;
  t.nAlt = 3;
  t.CriterionTexts[0].direction = "MIN";
  // MIN row: n = min / x; W = V / n with V = 1 (a single criterion).
  t.TaskMatrix[0][0] = 3;
  t.TaskMatrix[0][1] = 3;
  t.TaskMatrix[0][2] = 1;
  ScalarResult r;
  ASSERT_FALSE(Scalarize(t, {1, 2, 3}, r));
  EXPECT_DOUBLE_EQ(r.Q[0], 3);
  // Swapping the first and last entries puts 3 in front and leaves 1 at the end, behind its equal
  // 2. A stable sort would give 3, 1, 2 and fail here.
  EXPECT_EQ(r.ranking, (std::vector<int>{3, 2, 1}));
}

// One changed cell goes through both procedures, as they differ on it: a zero on a MAX row is a
// valid ratio for Express, but the weighted matrix has to divide by it.
struct FaultCase {
  const char* name;
  int crit, alt;  // 1-based cell set to `value`
  double value;
  FaultKind express, scalar;
};

TEST(Faults, ZeroDivisorsAreReportedNotComputed) {
  const FaultCase cases[] = {
      {"zero on a MIN row", 2, 1, 0, FaultKind::ZeroMin, FaultKind::ZeroMin},
      {"zero on a MAX row", 1, 1, 0, FaultKind::None, FaultKind::ZeroDimless},
  };
  for (const auto& c : cases) {
    Task t = Example();
    t.TaskMatrix[c.crit - 1][c.alt - 1] = c.value;
    ExpressResult e;
    EXPECT_EQ(Express(t, 0.5, e).kind, c.express) << c.name;
    ScalarResult s;
    Fault f = Scalarize(t, {1, 2, 3}, s);
    EXPECT_EQ(f.kind, c.scalar) << c.name;
    EXPECT_EQ(f.criterion, c.crit) << c.name;
  }
  Task t = Example();
  // With the whole row at zero its maximum is 0 too, so even Express has no divisor.
  for (int j = 0; j < 3; ++j) t.TaskMatrix[0][j] = 0;
  ExpressResult e;
  EXPECT_EQ(Express(t, 0.5, e).kind, FaultKind::ZeroMax);
  // A zero row mean: MAX row with opposite signs.
  t.TaskMatrix[0][0] = -1;
  t.TaskMatrix[0][1] = 1;
  t.TaskMatrix[0][2] = 0;
  ScalarResult s;
  // The ratios are -1 and 1, so their mean, the divisor of the relative deviation, is 0.
  EXPECT_EQ(Scalarize(t, {1, 2}, s).kind, FaultKind::ZeroMean);
  // The dimensionless estimates were finished before the fault, the weights were not.
  EXPECT_EQ(s.screens, 2);
}

TEST(Dominate, WorkedExamples) {
  Task t;
  t.nCrit = 2;
  t.nAlt = 2;
  t.CriterionTexts[0].direction = "MAX";
  t.CriterionTexts[1].direction = "MIN";
  t.TaskMatrix[0][0] = 2, t.TaskMatrix[0][1] = 4;
  t.TaskMatrix[1][0] = 1, t.TaskMatrix[1][1] = 2;
  DominationResult r;
  // Both ratios are 2. K1 favours the new variant with 2^2 = 4, K2 the base with 2^1 = 2, so K is
  // 4 / 2 = 2, above 1.
  ASSERT_FALSE(Dominate(t, 1, 2, {2, 1}, r));
  EXPECT_DOUBLE_EQ(r.S[0], 2);
  EXPECT_DOUBLE_EQ(r.T[0], 4);
  EXPECT_DOUBLE_EQ(r.T[1], 2);
  EXPECT_TRUE(r.for_new[0]);
  EXPECT_FALSE(r.for_new[1]);
  EXPECT_DOUBLE_EQ(r.K, 2);
  EXPECT_EQ(r.verdict, 1);

  // A variant against itself has ratios of 1. The result object is reused, so the flags of the
  // previous call must be overwritten.
  ASSERT_FALSE(Dominate(t, 2, 2, {1, 1}, r));
  EXPECT_EQ(r.verdict, 0);
  EXPECT_FALSE(r.for_new[0]);  // equal on MAX counts for the base
  EXPECT_TRUE(r.for_new[1]);   // equal on MIN counts for the new one

  // Exactly K = 1 in decimals, a hair off in binary.
  t.TaskMatrix[0][0] = 0.1, t.TaskMatrix[0][1] = 0.3;
  t.TaskMatrix[1][0] = 0.3, t.TaskMatrix[1][1] = 0.9;
  ASSERT_FALSE(Dominate(t, 1, 2, {1, 1}, r));
  EXPECT_EQ(r.verdict, 0);

  t.TaskMatrix[1][0] = 0;
  EXPECT_EQ(Dominate(t, 1, 2, {1, 1}, r).kind, FaultKind::ZeroEstimate);
  // The ratio is 1e76, and its seventh power, 1e532, is beyond a double.
  t.TaskMatrix[1][0] = 1e-38, t.TaskMatrix[1][1] = 1e38;
  EXPECT_EQ(Dominate(t, 1, 2, {1, 7}, r).kind, FaultKind::Overflow);
}

// Exponents below 1 leave the product at its start of 1: 2 to the -3 gives 1, not 0.125.
TEST(Dominate, PowerMultipliesOut) {
  EXPECT_DOUBLE_EQ(Power(2, 0), 1);
  EXPECT_DOUBLE_EQ(Power(2, -3), 1);
  EXPECT_DOUBLE_EQ(Power(1.5, 3), 3.375);
}

}  // namespace
