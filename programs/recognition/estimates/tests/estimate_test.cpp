// Support sets, the feature match and both estimates on a task whose
// results were worked out by hand.
#include "estimate.h"

#include <gtest/gtest.h>

namespace estimates {
namespace {

// Features D (threshold 0.5), D (1.0), L; class 1 {(1,2,0), (1.2,5,1)},
// class 2 {(4,2,1)}; one support set with threshold `t1`.
Task Example(int t1 = 2) {
  Task t;
  t.K = 2;
  t.N = 3;
  t.c = {2, 1};
  t.F[0] = {'D', 0.5};
  t.F[1] = {'D', 1.0};
  t.F[2] = {'L', 0};
  t.X[0][0] = {1, 2, 0};
  t.X[0][1] = {1.2, 5, 1};
  t.X[1][0] = {4, 2, 1};
  t.t = {t1};
  return t;
}

TEST(SupportSets, AllTriplesInOrder) {
  const std::size_t counts[] = {1, 4, 10, 20, 35, 56};
  for (int N = 3; N <= 8; ++N) EXPECT_EQ(SupportSets(N).size(), counts[N - 3]);
  EXPECT_EQ(SupportSets(4), (std::vector<Triple>{{1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}}));
  EXPECT_EQ(SupportSets(8).back(), (Triple{6, 7, 8}));
}

TEST(Matches, ThresholdsForDeterministicAndExactValuesForLogical) {
  struct Case {
    Feature f;
    double a, b;
    bool match;
  };
  const Case cases[] = {
      {{'D', 0.2}, 0.3, 0.1, true},  // differences equal to the threshold
      {{'D', 0.3}, 0.4, 0.1, true},  // match whatever the binary noise
      {{'D', 0.3}, 0.41, 0.1, false}, {{'D', 0}, 2, 2, true},  {{'D', 0}, 2, 2.001, false},
      {{'D', 1}, -1, 0, true},        {{'L', 0}, 0, 0, true},  {{'L', 0}, 1, 1, true},
      {{'L', 0}, 0, 1, false},        {{'L', 5}, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.f.type) + " " + std::to_string(c.a) + " " + std::to_string(c.b));
    EXPECT_EQ(Matches(c.f, c.a, c.b), c.match);
  }
}

TEST(TripleEstimate, CountsSimilarObjectsWithTheirMarks) {
  Task t = Example();
  Features x{1.4, 2.5, 1};
  TripleRun one = TripleEstimate(t, x, 1);
  ASSERT_EQ(one.sets.size(), 1u);
  ASSERT_EQ(one.sets[0].objects.size(), 2u);
  EXPECT_EQ(one.sets[0].objects[0].marks, "++-");
  EXPECT_EQ(one.sets[0].objects[1].marks, "+-+");
  EXPECT_EQ(one.estimate, 2);
  EXPECT_EQ(TripleEstimate(t, x, 2).estimate, 1);
  // With threshold 3 an object is similar only when all three features match.
  Task strict = Example(3);
  EXPECT_EQ(TripleEstimate(strict, x, 1).estimate, 0);
  EXPECT_EQ(TripleEstimate(strict, {1, 2, 0}, 1).estimate, 1);
}

TEST(TripleEstimate, EverySetOfEveryObjectCounts) {
  Task t;
  t.K = 1;
  t.N = 4;
  t.c = {2};
  for (auto& f : t.F) f = {'D', 0};
  t.X[0][0] = {1, 1, 1, 1};
  t.X[0][1] = {1, 1, 1, 0};
  t.t = {3, 3, 3, 3};
  // Object 2 matches only on the set of features 1, 2, 3.
  EXPECT_EQ(TripleEstimate(t, {1, 1, 1, 1}, 1).estimate, 5);
}

TEST(AllSubsets, MeanOfTheSubsetsOfMatchingFeatures) {
  Task t = Example();
  std::vector<double> E = AllSubsetsEstimates(t, {1.4, 2.5, 1});
  EXPECT_EQ(E, (std::vector<double>{3, 3}));
  EXPECT_EQ(Winner(E), 1);  // the tie goes to the lower class
  Task eight;
  eight.K = 2;
  eight.N = 8;
  eight.c = {1, 3};
  for (auto& f : eight.F) f = {'L', 0};
  eight.X[1][0] = {1, 1, 1, 1, 1, 1, 1, 1};
  E = AllSubsetsEstimates(eight, {});
  EXPECT_EQ(E[0], 255);        // matches on all eight features
  EXPECT_EQ(E[1], 510.0 / 3);  // one object matching nowhere adds 0
}

TEST(Winner, FirstOfTheLargest) {
  EXPECT_EQ(Winner({1, 3, 3, 2}), 2);
  EXPECT_EQ(Winner({0, 0}), 1);
  EXPECT_EQ(Winner({0.5, 0.25, 0.75}), 3);
}

}  // namespace
}  // namespace estimates
