// The four classification algorithms and the quality criterion on small
// tasks whose figures are worked out by hand, and on 50 identical objects.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "distance.h"
#include "kmeans.h"
#include "maximin.h"
#include "quality.h"
#include "rtl/number_format.h"
#include "spectrum.h"
#include "threshold.h"

namespace clusters {
namespace {

// Checks the algorithms and the quality criterion on a few points of a plane and on 50 identical
// objects, where every distance is 0 and ties, thresholds and empty classes are put to the test.
// Points and Identical build the tasks, while Classes and ClassMembers turn a result into lists to
// compare. F turns a figure into text of fixed decimals, so those comparisons need no tolerance.
// Some quality tests rate what the algorithms themselves return.
Task Points(std::initializer_list<std::pair<double, double>> pts) {
  Task t;
  t.N = 2;
  for (auto [x, y] : pts) {
    t.X[t.n][0] = x;
    t.X[t.n][1] = y;
    ++t.n;
  }
  return t;
}

// The largest task allowed. The value 3.5 and its sums are exact in binary, so means equal it and
// the tests can compare without rounding.
Task Identical() {
  Task t;
  t.n = kMaxObjects;
  t.N = kMaxFeatures;
  for (int i = 0; i < t.n; ++i) t.X[i].fill(3.5);
  return t;
}

std::vector<int> Classes(const Classification& c, int n) {
  // Slots past n are not objects and are cut off.
  return std::vector<int>(c.cls.begin(), c.cls.begin() + n);
}

using Lists = std::vector<std::vector<int>>;
std::string F(double v, int w, int d) { return rtl::format_fixed(v, w, d); }

TEST(Distance, IsEuclideanOverTheFirstNFeatures) {
  Vector a{}, b{};
  // The 100 lies outside N = 2 and must not count: sqrt(9 + 16) = 5.
  a[0] = 3, a[1] = 4, a[2] = 100;
  EXPECT_DOUBLE_EQ(Distance(a, b, 2), 5.0);
  EXPECT_DOUBLE_EQ(Distance(a, a, 25), 0.0);
}

TEST(Threshold, FarObjectOpensANewClass) {
  ThresholdRun r = ThresholdClassify(Points({{0, 0}, {1, 0}, {4, 0}}));
  // Object 2 at distance 1 stays under the threshold of 2 and joins class 1; object 3 at distance
  // 4 opens class 2.
  EXPECT_EQ(F(r.T, 4, 1), " 2.0");
  ASSERT_EQ(r.rows.size(), 3u);
  EXPECT_EQ(r.rows[0].distances, std::vector<double>({0}));
  EXPECT_EQ(r.rows[0].cls, 1);
  EXPECT_EQ(r.rows[1].distances, std::vector<double>({1}));
  EXPECT_FALSE(r.rows[1].is_new);
  // Only one distance is listed, since the object's own class did not exist when it was compared.
  EXPECT_EQ(r.rows[2].distances, std::vector<double>({4}));
  EXPECT_EQ(r.rows[2].cls, 2);
  EXPECT_TRUE(r.rows[2].is_new);
  EXPECT_EQ(r.result.K, 2);
  EXPECT_EQ(ClassMembers(r.result, 3), Lists({{1, 2}, {3}}));
}

TEST(Threshold, ZeroThresholdGivesEveryObjectAClassOfItsOwn) {
  Task t = Identical();
  ThresholdRun r = ThresholdClassify(t);
  EXPECT_EQ(r.T, 0);
  // Even object 1 opens a class, so object i + 1 gets class i + 2 and class 1 stays empty. This
  // case needs one class more than there are objects.
  EXPECT_EQ(r.result.K, kMaxObjects + 1);
  for (int i = 0; i < t.n; ++i) {
    EXPECT_TRUE(r.rows[i].is_new);
    EXPECT_EQ(r.rows[i].cls, i + 2);
    EXPECT_EQ(r.rows[i].distances.size(), static_cast<size_t>(i + 1));
  }
  EXPECT_TRUE(ClassMembers(r.result, t.n)[0].empty());
}

TEST(Maximin, FirstPassIsFinalWhenNoMemberExceedsTheThreshold) {
  MaximinRun r = MaximinClassify(Points({{0, 0}, {1, 0}, {10, 0}}));
  ASSERT_EQ(r.passes.size(), 1u);
  const MaximinPass& p = r.passes[0];
  // Object 3 is farthest from object 1 at 10, which gives 10 / 2. Object 2 lies only 1 from its
  // prototype, so no prototype is added.
  EXPECT_EQ(p.T, 5);
  EXPECT_EQ(p.prototypes[1][0], 10);
  EXPECT_EQ(p.rows[1].cls, 1);
  EXPECT_EQ(p.rows[1].distances[0], 1);
  EXPECT_TRUE(p.final);
  EXPECT_EQ(Classes(r.result, 3), std::vector<int>({1, 1, 2}));
  EXPECT_EQ(r.result.K, 2);
}

TEST(Maximin, AFarMemberAddsAPrototypeAndANewThreshold) {
  // Object 4 ties between P1 and P2 at sqrt(89) and stays with class 1.
  MaximinRun r = MaximinClassify(Points({{0, 0}, {1, 0}, {10, 0}, {5, 8}}));
  ASSERT_EQ(r.passes.size(), 2u);
  const MaximinPass& first = r.passes[0];
  EXPECT_EQ(first.rows[3].cls, 1);
  EXPECT_EQ(first.classes[0].members, std::vector<int>({1, 2, 4}));
  EXPECT_EQ(first.classes[0].farthest, 4);
  // Object 4 lies sqrt(25 + 64) = 9.4 from object 1, beyond the first threshold of 5, and so
  // becomes the third prototype.
  EXPECT_EQ(F(first.classes[0].distance, 4, 1), " 9.4");
  EXPECT_TRUE(first.classes[0].exceeds);
  EXPECT_EQ(first.classes[1].farthest, 3);
  EXPECT_FALSE(first.classes[1].exceeds);
  EXPECT_FALSE(first.final);
  const MaximinPass& second = r.passes[1];
  EXPECT_EQ(F(second.T, 4, 1), " 4.8");
  // The prototype distances are 10, 9.434 and 9.434; half their mean is 4.8113.
  EXPECT_NEAR(second.T, 4.8113, 1e-4);
  EXPECT_TRUE(second.final);
  EXPECT_EQ(r.result.K, 3);
  EXPECT_EQ(ClassMembers(r.result, 4), Lists({{1, 2}, {3}, {4}}));
}

TEST(Maximin, IdenticalObjectsGiveOnePassWithAnEmptySecondClass) {
  Task t = Identical();
  MaximinRun r = MaximinClassify(t);
  ASSERT_EQ(r.passes.size(), 1u);
  EXPECT_EQ(r.passes[0].T, 0);
  EXPECT_EQ(r.passes[0].classes[0].members.size(), static_cast<size_t>(t.n));
  EXPECT_EQ(r.passes[0].classes[0].farthest, t.n);  // ties go to the later object
  // The distance 0 is not greater than the threshold 0, so the strict test stops the passes here.
  EXPECT_FALSE(r.passes[0].classes[0].exceeds);
  EXPECT_TRUE(r.passes[0].classes[1].members.empty());
  EXPECT_EQ(r.passes[0].classes[1].farthest, 0);
  EXPECT_TRUE(r.passes[0].final);
  // K counts prototypes, so the class without members is included.
  EXPECT_EQ(r.result.K, 2);
}

TEST(KMeans, MovesPrototypesUntilTheyStayWithinATenth) {
  Task t = Points({{0, 0}, {0, 1}, {5, 5}, {5, 6}});
  KMeansRun r = KMeansClassify(t, {1, 2});
  // In pass 1 objects 3 and 4 join object 2, and their mean is (10/3, 4). Object 2 is then nearer
  // to (0, 0) and changes class in pass 2, which moves the prototypes to (0, 0.5) and (5, 5.5).
  // Pass 3 moves nothing.
  ASSERT_EQ(r.passes.size(), 3u);
  EXPECT_EQ(r.initial[1][1], 1);
  EXPECT_EQ(r.passes[0].classes[1].members, std::vector<int>({2, 3, 4}));
  EXPECT_EQ(F(r.passes[0].classes[1].prototype[0], 3, 1), "3.3");
  EXPECT_EQ(F(r.passes[0].classes[1].prototype[1], 3, 1), "4.0");
  EXPECT_FALSE(r.passes[0].stable);
  EXPECT_EQ(r.passes[1].classes[0].prototype[1], 0.5);
  EXPECT_EQ(r.passes[1].classes[1].prototype[1], 5.5);
  EXPECT_TRUE(r.passes[2].stable);
  EXPECT_EQ(Classes(r.result, 4), std::vector<int>({1, 1, 2, 2}));
}

TEST(KMeans, AClassLeftEmptyIsRemoved) {
  struct Case {
    Task task;
    std::vector<int> seeds;
    size_t passes;
    double x, y;  // the one prototype left
  };
  // In both cases the two prototypes coincide, every tie goes to the first, and class 2 empties.
  // The four points then move it to their mean (10/4, 12/4) and need a second pass; identical
  // objects already sit on their mean.
  for (const Case& c : {Case{Points({{0, 0}, {0, 1}, {5, 5}, {5, 6}}), {1, 1}, 2, 2.5, 3.0},
                        Case{Identical(), {1, 2}, 1, 3.5, 3.5}}) {
    KMeansRun r = KMeansClassify(c.task, c.seeds);
    ASSERT_EQ(r.passes.size(), c.passes);
    EXPECT_EQ(r.passes[0].K, 2);
    EXPECT_EQ(r.passes[0].classes.size(), 1u);
    EXPECT_EQ(r.result.K, 1);
    EXPECT_EQ(r.passes.back().classes[0].prototype[0], c.x);
    EXPECT_EQ(r.passes.back().classes[0].prototype[1], c.y);
    for (int i = 0; i < c.task.n; ++i) EXPECT_EQ(r.result.cls[i], 1);
  }
}

TEST(Spectrum, CutsTheSequenceWhereThePotentialDropsByHalf) {
  Task t = Points({{0, 0}, {1, 0}, {10, 0}, {11, 0}});
  SpectrumRun r = SpectrumClassify(t);
  // The six distances 1, 10, 11, 9, 10 and 1 add up to 42, so the mean is 7 and A is 7/3.
  EXPECT_EQ(F(r.scale.mean_distance, 5, 2), " 7.00");
  EXPECT_EQ(F(r.scale.A, 3, 1), "2.3");
  EXPECT_EQ(r.seq, std::vector<int>({1, 2, 3, 4}));
  std::vector<std::string> p, d;
  for (double v : r.p) p.push_back(F(v, 7, 5));
  // Object 2 has 1 / (1 + 7/3) = 0.3. Object 4 averages 0.00353, 0.00427 and 0.3 over the three
  // objects before it, so the potential can rise again.
  EXPECT_EQ(p, std::vector<std::string>({"1.00000", "0.30000", "0.00477", "0.10260"}));
  EXPECT_EQ(r.delta[0], 0);
  // A drop of 0.98 is over one half and cuts the sequence after object 2.
  EXPECT_EQ(F(r.delta[1], 7, 5), "0.98412");
  // A rise gives a negative delta and no cut. The text is longer than the width of 7, which is
  // only a minimum.
  EXPECT_EQ(F(r.delta[2], 7, 5), "-20.53047");
  EXPECT_EQ(r.result.K, 2);
  EXPECT_EQ(ClassMembers(r.result, 4), Lists({{1, 2}, {3, 4}}));
}

TEST(Spectrum, IdenticalObjectsFormOneClass) {
  Task t = Identical();
  SpectrumRun r = SpectrumClassify(t);
  EXPECT_EQ(r.scale.mean_distance, 0);
  EXPECT_EQ(r.scale.A, 0);
  // Every potential is 1, so each step is a tie that the first unused object wins, and the
  // sequence keeps the object order.
  for (int q = 0; q < t.n; ++q) {
    EXPECT_EQ(r.p[q], 1);
    EXPECT_EQ(r.delta[q], 0);
    EXPECT_EQ(r.seq[q], q + 1);
  }
  EXPECT_EQ(r.result.K, 1);
}

TEST(Quality, FiguresOfKnownClassifications) {
  struct Case {
    Task task;
    Classification c;
    const char *D, *J1, *J2, *J, *ratio;
  };
  // The inner list fills the first classes and leaves the other slots 0; the last number is K.
  Classification two_pairs{{1, 1, 2, 2}, 2}, threshold{{1, 1, 2}, 2};
  // In the second case A is 8/9. Class 1 has potential 0.52941, so J1 = 2 * 0.52941 / 3 = 0.35294,
  // and J2 is the mean of 0.06569 and 0.11111.
  for (const Case& c : {Case{Points({{0, 0}, {1, 0}, {10, 0}, {11, 0}}), two_pairs, " 7.00",
                             "0.30000", "0.00433", "0.296", "0.972"},
                        Case{Points({{0, 0}, {1, 0}, {4, 0}}), threshold, " 2.67", "0.35294",
                             "0.08840", "0.265", "0.599"}}) {
    Quality q = QualityCriterion(c.task, c.c);
    EXPECT_EQ(F(q.scale.mean_distance, 5, 2), c.D);
    EXPECT_EQ(F(q.J1, 7, 5), c.J1);
    // The lines below dereference all three, so the test must stop here if one is absent.
    ASSERT_TRUE(q.J2 && q.difference && q.ratio);
    EXPECT_EQ(F(*q.J2, 7, 5), c.J2);
    EXPECT_EQ(F(*q.difference, 5, 3), c.J);
    EXPECT_EQ(F(*q.ratio, 5, 3), c.ratio);
  }
}

TEST(Quality, SingletonsCountOnlyAcrossClasses) {
  // After the threshold run on identical objects: class 1 empty, 50 singletons.
  Task t = Identical();
  Quality q = QualityCriterion(t, ThresholdClassify(t).result);
  EXPECT_EQ(q.J1, 0);
  ASSERT_TRUE(q.J2 && q.ratio);
  EXPECT_EQ(*q.J2, 1);
  // With J1 = 0 and J2 = 1 the quotient is (0 - 1) / (0 + 1).
  EXPECT_EQ(*q.ratio, -1);
}

TEST(Quality, FewerThanTwoNonEmptyClassesLeaveJ2Undefined) {
  Task t = Identical();
  // Spectrum returns a single class and maximin two with the second empty; neither leaves a pair
  // across classes.
  for (const Classification& c : {SpectrumClassify(t).result, MaximinClassify(t).result}) {
    Quality q = QualityCriterion(t, c);
    EXPECT_EQ(q.J1, 1);
    EXPECT_FALSE(q.J2);
    EXPECT_FALSE(q.difference);
    EXPECT_FALSE(q.ratio);
  }
}

}  // namespace
}  // namespace clusters
