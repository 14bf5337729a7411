// The decision functions and recognition rules on small training sets whose
// results were worked out by hand.
#include "functions.h"

#include <gtest/gtest.h>

#include <vector>

namespace decfunc {
namespace {

// A task of N = 2 features from the objects of each class.
Task TwoFeatures(const std::vector<std::vector<std::pair<double, double>>>& classes) {
  // Fills the fixed arrays of Task without a bounds check, so a test may pass at most 5 classes of
  // at most 8 objects. Features beyond the second stay zero.
  Task t;
  t.K = static_cast<int>(classes.size());
  t.N = 2;
  for (std::size_t k = 0; k < classes.size(); ++k) {
    t.c[k] = static_cast<int>(classes[k].size());
    for (std::size_t o = 0; o < classes[k].size(); ++o)
      t.X[k][o] = {classes[k][o].first, classes[k][o].second};
  }
  return t;
}

// The six slots of Row that are not named here become zero, so comparing whole rows also checks
// that unused coefficients were left at zero.
Row R(double a, double b, double c) { return Row{a, b, c}; }

// For the mean (3,3) the weights are 2 * 3 = 6 each and the constant is -(9 + 9) = -18. At (2,2)
// both functions give 6: 4 + 4 - 2 and 12 + 12 - 18. At (2.5,2.5) they give 8 and 12, so class 2
// wins.
TEST(MinDistance, FunctionsOfTheMeansAndTheTieGoesToTheFirstClass) {
  Task t = TwoFeatures({{{1, 1}}, {{3, 3}}});
  Coefficients W = MinDistanceFunctions(t);
  EXPECT_EQ(W[0], R(2, 2, -2));
  EXPECT_EQ(W[1], R(6, 6, -18));
  Recognition r = RecognizeMinDistance(W, {2, 2}, 2, 2);
  EXPECT_EQ(r.f, (std::vector<double>{6, 6}));
  EXPECT_EQ(r.cls, 1);
  EXPECT_EQ(RecognizeMinDistance(W, {2.5, 2.5}, 2, 2).cls, 2);
}

// Class 1 averages to ((0 + 2) / 2, (0 + 4) / 2) = (1, 2), which gives the weights 2 and 4 and the
// constant -(1 + 4) = -5. The means are whole numbers, so exact comparison is possible.
TEST(MinDistance, MeansOverSeveralObjects) {
  Task t = TwoFeatures({{{0, 0}, {2, 4}}, {{1, 1}, {1, 1}, {4, 1}}});
  EXPECT_EQ(ClassMean(t, 1)[0], 1);
  EXPECT_EQ(ClassMean(t, 1)[1], 2);
  EXPECT_EQ(ClassMean(t, 2)[0], 2);
  EXPECT_EQ(MinDistanceFunctions(t)[0], R(2, 4, -5));
}

// In the first case, row 1 corrects on its first three steps: (0,0) gives 0, (1,1) gives 1, then
// (0,0) gives 0 again. The row is now (-1, -1, 1), and the next two objects give -1 and 1. Two
// objects in a row without a correction make a whole round, so training ends after 5 steps. A
// value of 0 counts as wrong on either side.
TEST(Perceptron, OneAgainstTheRestConvergesWithTheStepsWorkedOut) {
  struct Case {
    std::vector<std::vector<std::pair<double, double>>> classes;
    std::vector<Row> rows;
    std::vector<std::size_t> steps;
  };
  const Case cases[] = {
      {{{{0, 0}}, {{1, 1}}}, {R(-1, -1, 1), R(1, 1, -1)}, {5, 6}},
      {{{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}}, {R(0, -2, 1), R(0, 3, -1)}, {13, 15}},
  };
  for (const Case& c : cases) {
    PerceptronRun run = PerceptronOneVsRest(TwoFeatures(c.classes));
    // A failed ASSERT leaves the test, which keeps the loop below from indexing rows that were not
    // trained.
    ASSERT_FALSE(run.gave_up);
    ASSERT_EQ(run.rows.size(), c.rows.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(run.W[i], c.rows[i]);
      EXPECT_EQ(run.rows[i].steps.size(), c.steps[i]);
      EXPECT_TRUE(run.rows[i].converged);
      // Training starts from zero, so the first object always needs a correction.
      EXPECT_TRUE(run.rows[i].steps[0].corrected);
      EXPECT_EQ(run.rows[i].steps[0].f, 0);
    }
  }
}

// Each step stores the row before its own correction, so the effect of step 0, the constant raised
// to 1, is first seen in steps[1].w. By step 3 the row is final: at (1,1) it gives -1 - 1 + 1 =
// -1, the right sign for class 2.
TEST(Perceptron, TraceStepsShowTheRowBeforeItsCorrection) {
  PerceptronRun run = PerceptronOneVsRest(TwoFeatures({{{0, 0}}, {{1, 1}}}));
  const auto& steps = run.rows[0].steps;
  // Class 1's object, then class 2's, alternately.
  EXPECT_EQ(steps[1].w, R(0, 0, 1));
  EXPECT_EQ(steps[1].x[0], 1);
  EXPECT_EQ(steps[1].f, 1);
  EXPECT_TRUE(steps[1].corrected);
  EXPECT_EQ(steps[3].w, R(-1, -1, 1));
  EXPECT_EQ(steps[3].f, -1);
  EXPECT_FALSE(steps[3].corrected);
}

// The first object needs a correction and a clean round takes four more steps, so at least five
// steps exist to be read.
TEST(Perceptron, ObjectsOfTheOtherClassesFollowInClassOrder) {
  // Row 2 of three classes presents class 2, then 1, then 3.
  Task t = TwoFeatures({{{1, 0}}, {{2, 0}, {2, 1}}, {{3, 0}}});
  PerceptronRun run = PerceptronOneVsRest(t);
  const auto& steps = run.rows[1].steps;
  std::vector<double> shown;
  // Packs both features into one number to make the order readable: (2,1) becomes 2.1. The fifth
  // value is 2 again because the second round starts over with class 2's first object.
  for (std::size_t i = 0; i < 5; ++i) shown.push_back(steps[i].x[0] + steps[i].x[1] / 10);
  EXPECT_EQ(shown, (std::vector<double>{2, 2.1, 1, 3, 2}));
}

// No straight line separates these two classes, so some object in each round needs a correction.
// The limits count objects shown, not rounds: with four objects, 1000 steps are 250 rounds and 200
// steps are 50.
TEST(Perceptron, InseparableClassesGiveUpAtTheStepLimit) {
  Task x_or = TwoFeatures({{{0, 0}, {1, 1}}, {{0, 1}, {1, 0}}});
  PerceptronRun one = PerceptronOneVsRest(x_or);
  EXPECT_TRUE(one.gave_up);
  // One row only: training stops at the first row that gives up and does not go on to class 2.
  ASSERT_EQ(one.rows.size(), 1u);
  EXPECT_EQ(one.rows[0].steps.size(), static_cast<std::size_t>(kOneVsRestLimit));
  EXPECT_FALSE(one.rows[0].converged);
  EXPECT_EQ(one.W[1], Row{});  // rows not trained stay zero
  PerceptronRun pairs = PerceptronPairwise(x_or);
  EXPECT_TRUE(pairs.gave_up);
  EXPECT_EQ(pairs.rows[0].steps.size(), static_cast<std::size_t>(kPairwiseLimit));
}

// At (0.2, 0.2) the function gives -0.2 - 0.2 + 1 = 0.6, so class 2 is struck out. At (0.5, 0.5)
// it gives 0, which is not positive, so class 1 is struck out instead.
TEST(Perceptron, PairwiseWithTwoClassesBuildsOneFunction) {
  Task t = TwoFeatures({{{0, 0}}, {{1, 1}}});
  PerceptronRun run = PerceptronPairwise(t);
  ASSERT_EQ(run.rows.size(), 1u);
  EXPECT_EQ(run.W[0], R(-1, -1, 1));
  EXPECT_EQ(run.W[1], Row{});
  EXPECT_EQ(RecognizePairwise(run.W, {0.2, 0.2}, 2, 2).cls, 1);
  EXPECT_EQ(RecognizePairwise(run.W, {0.5, 0.5}, 2, 2).cls, 2);  // f = 0
}

// Five classes make 5 * 4 / 2 = 10 pairs. The position of a pair in this list is also its row in
// W, which the p and q of rows[2] confirm for three classes.
TEST(Perceptron, PairsInRowOrder) {
  std::vector<std::pair<int, int>> five{{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3},
                                        {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}};
  EXPECT_EQ(Pairs(5), five);
  Task t = TwoFeatures({{{0, 0}}, {{4, 0}}, {{0, 4}}});
  PerceptronRun run = PerceptronPairwise(t);
  ASSERT_EQ(run.rows.size(), 3u);
  EXPECT_EQ(run.rows[2].p, 2);
  EXPECT_EQ(run.rows[2].q, 3);
  for (std::size_t r = 0; r < 3; ++r) EXPECT_TRUE(run.rows[r].converged);
  // Every training object is classified as its own class.
  EXPECT_EQ(RecognizePairwise(run.W, {0, 0}, 3, 2).cls, 1);
  EXPECT_EQ(RecognizePairwise(run.W, {4, 0}, 3, 2).cls, 2);
  EXPECT_EQ(RecognizePairwise(run.W, {0, 4}, 3, 2).cls, 3);
}

// The point (1,1) makes two values positive and (0,0) makes none, since zero is not positive; both
// end as class 0.
TEST(Recognition, OneAgainstTheRestNeedsExactlyOnePositiveValue) {
  Coefficients W{};
  W[0] = R(1, 0, 0);   // x1
  W[1] = R(0, 1, 0);   // x2
  W[2] = R(-1, 0, 0);  // -x1
  struct Case {
    Features x;
    int cls;
  };
  const Case cases[] = {{{1, 0}, 1}, {{0, 1}, 2}, {{-1, 0}, 3}, {{1, 1}, 0}, {{0, 0}, 0}};
  for (const Case& c : cases) EXPECT_EQ(RecognizeOneVsRest(W, c.x, 3, 2).cls, c.cls);
}

// The rows have only a constant term, so the object's features play no part and each sign is set
// directly. In the first round class 2 is struck out twice and class 1 once, which leaves class 3.
TEST(Recognition, PairwiseStrikesOutTheLoserOfEveryPair) {
  Coefficients W{};
  W[0] = R(0, 0, 1);   // (1,2): 2 out
  W[1] = R(0, 0, -1);  // (1,3): 1 out
  W[2] = R(0, 0, -1);  // (2,3): 2 out
  EXPECT_EQ(RecognizePairwise(W, {0, 0}, 3, 2).cls, 3);
  W[2] = R(0, 0, 1);  // (2,3): 3 out, nothing remains
  EXPECT_EQ(RecognizePairwise(W, {0, 0}, 3, 2).cls, 0);
}

// The product 1e300 * 1e300 is beyond the range of a double and becomes infinite, as does the
// square of 1e200 in the constant term. The square of 1e38 is 1e76 and still fits.
TEST(Recognition, ValuesBeyondTheNumbersAreFlagged) {
  Coefficients W{};
  W[0] = R(1e300, 1e300, 0);
  EXPECT_FALSE(RecognizeMinDistance(W, {1e300, 0}, 2, 2).finite);
  EXPECT_TRUE(RecognizeMinDistance(W, {1, 0}, 2, 2).finite);
  Task huge = TwoFeatures({{{1e200, 0}}, {{0, 0}}});
  EXPECT_FALSE(AllFinite(MinDistanceFunctions(huge), 2, 2));
  EXPECT_TRUE(AllFinite(MinDistanceFunctions(TwoFeatures({{{1e38, 0}}, {{0, 0}}})), 2, 2));
}

}  // namespace
}  // namespace decfunc
