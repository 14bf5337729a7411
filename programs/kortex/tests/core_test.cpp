// The laboratory's numbers: checked arithmetic, interpolation, the formulas,
// and the program's own solution of the sample task against the figures
// worked out by hand and an independent brute-force dynamic programme.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "solver.h"

namespace kortex {
namespace {

// Checks the solver without a screen: the Real faults, interpolation, the formulas, curve counts,
// the heap budget and a full solution of one task. fault_code turns a thrown InvalidCoefficients
// into its code, with 0 for no fault. The full solution is held against hand-worked numbers and
// against BruteForce, which shares none of the solver's tables and finds its maxima by a different
// method.
int fault_code(const std::function<void()>& f) {
  try {
    f();
  } catch (const InvalidCoefficients& e) {
    return e.code;
  }
  return 0;
}

TEST(Real, FaultCodes) {
  struct Case {
    const char* what;
    std::function<void()> f;
    int code;
  } cases[] = {
      {"division by zero", [] { Real(1.0) / Real(0.0); }, kDivByZero},
      {"exp beyond the range", [] { Exp(88.03); }, kOverflow},
      {"exp within it", [] { Exp(88.02); }, 0},
      {"product beyond the range", [] { Real(1e20) * Real(1e19); }, kOverflow},
      {"ln of zero", [] { Ln(0.0); }, kInvalidOp},
      {"ln of a negative", [] { Ln(-2.0); }, kInvalidOp},
      {"trunc of 2^31", [] { Trunc(2147483648.0); }, kInvalidOp},
      {"trunc of -2^31", [] { Trunc(-2147483648.0); }, 0},
      {"trunc just below 2^31", [] { Trunc(2147483647.9); }, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(fault_code(c.f), c.code) << c.what;
  // Only results that are too large are a fault; 1e-40 is below the smallest real and becomes 0.
  EXPECT_EQ((Real(1e-30) * Real(1e-10)).v(), 0.0);  // underflow gives 0
  EXPECT_EQ(Exp(-100.0).v(), 0.0);
  EXPECT_EQ(Trunc(-2.7), -2);
}

PairTable table(LabHeap& heap, std::vector<std::pair<double, double>> pts) {
  PairTable t;
  t.allocate(heap, static_cast<int>(pts.size()));
  for (size_t i = 0; i < pts.size(); ++i)
    t.z(static_cast<int>(i) + 1) = pts[i].first, t.v(static_cast<int>(i) + 1) = pts[i].second;
  // allocate clears the count, so it is set once the entries are in.
  t.count = static_cast<int>(pts.size());
  return t;
}

TEST(Interpolate, EvenSpacingFromZeroAndTheLastSegmentOutside) {
  LabHeap heap;
  PairTable two = table(heap, {{1, 2}, {2, 4}});
  PairTable one = table(heap, {{2, 5}});
  PairTable uneven = table(heap, {{10, 100}, {12, 144}, {14, 196}});
  struct Case {
    const PairTable* t;
    double z, want;
  } cases[] = {
      {&two, 0, 0},      {&two, 0.5, 1},   {&two, 1.5, 3},     {&two, 3, 6},
      {&two, -1, -2},    {&one, 1, 2.5},   {&one, 4, 10},      {&uneven, 11, 118},
      {&uneven, 5, -10}, {&uneven, 3, 30}, {&uneven, 13, 170},
  };
  // For the uneven table h = 14 / 3, so z = 5 gives index 1 and the line through (10, 100) and
  // (12, 144): 100 - 5 · 22 = -10. z = -1 on the first table gives index -1 and so its last
  // segment: 2 - 2 · 2 = -2.
  for (const auto& c : cases) EXPECT_NEAR(Interpolate(*c.t, c.z).v(), c.want, 1e-9) << c.z;
}

Lab sample_task() {
  Lab lab;
  lab.task = {100, 0.8, 0.5, 1, 0.05, 0, 1, 0.1, 0};
  return lab;
}

TEST(Formulas, StudentX5StepBoundaryAndTerminalIncome) {
  Lab lab;
  lab.task = {100, 0.8, 0.5, 1, 0.05, 0, 1, 0.1, 0};
  // The best split for p1 = 0.05 and p3 = 0.1 solves 0.15·x = 0.1·z - ln 2, hence A = 1 / 0.15, B
  // = 0.1 and C = 2.
  lab.x5 = {1 / 0.15, 0.1, 2, true};
  // The edge is about 6.93, where the plain formula reaches 0; the comparison in StudentX5 is
  // inclusive, so the edge itself gives 0.
  double edge = std::log(2.0) / 0.1;
  EXPECT_EQ(StudentX5(lab, edge).v(), 0.0);
  EXPECT_GT(StudentX5(lab, edge + 1e-9).v(), 0.0);
  EXPECT_NEAR(StudentX5(lab, 10).v(), 2.045685, 1e-6);
  EXPECT_NEAR(TerminalIncome(lab, 10).v(), 0.645841, 1e-6);
  lab.x5.StepForm = false;
  // Below the edge the plain formula is negative: 6.67 · (0.5 - 0.693) = -1.29.
  EXPECT_LT(StudentX5(lab, 5).v(), 0.0);
  for (double c : {0.0, -1.0}) {
    lab.x5.C = c;
    EXPECT_EQ(fault_code([&] { StudentX5(lab, 10); }), kInvalidOp);
  }
  EXPECT_EQ(PowerN(0.8, 3).v(), 0.8 * 0.8 * 0.8);
}

TEST(Solver, CurveCountsAndTheirBound) {
  double zc = 0;
  EXPECT_EQ(CountCurves(12.5, 4, 51.2, zc), 10);
  EXPECT_DOUBLE_EQ(zc, 48.5);
  // The bound is inclusive: 50 + 10 · 3 = 80 still counts.
  EXPECT_EQ(CountCurves(50, 3, 80, zc), 11);
  EXPECT_EQ(CountCurves(10, 50, 51.2, zc), 1);   // start + step beyond Zmax
  EXPECT_EQ(CountCurves(1, 1e-4, 51.2, zc), 0);  // more than one table holds
  EXPECT_EQ(CountCurves(1e20, 1, 2e20, zc), 0);  // the step no longer adds
}

// An independent solution: V_k(z) = max over x in [0, z] of
// f(x) + g(z - x) + V_(k+1)(k1 x + k2 (z - x)) on a fine z grid, each
// maximum by golden-section search.
struct BruteForce {
  TaskData t;
  static constexpr int kGrid = 2001;
  std::vector<std::vector<double>> V;  // V[k][j], k = 1 … 6 (V6 = 0)

  double inc(double x, double y) const {
    return (t.a - std::exp(-t.p1 * (x + t.p2))) + (t.b - std::exp(-t.p3 * (y + t.p4)));
  }
  double value(int k, double z) const {
    if (k == 6) return 0;
    double h = t.Z / (kGrid - 1), s = z / h;
    // At z = Z the index would be the last grid point; capping it at kGrid - 2 keeps j + 1 inside
    // the row.
    int j = std::min(static_cast<int>(s), kGrid - 2);
    return V[k][j] + (V[k][j + 1] - V[k][j]) * (s - j);
  }
  double objective(int k, double z, double x) const {
    return inc(x, z - x) + value(k + 1, t.k1 * x + t.k2 * (z - x));
  }
  double argmax(int k, double z) const {
    // Golden section needs a single peak in x. Each round keeps 0.618 of the interval, so 100
    // rounds shrink it far below double precision.
    double lo = 0, hi = z, g = (std::sqrt(5.0) - 1) / 2;
    for (int it = 0; it < 100; ++it) {
      double a = hi - g * (hi - lo), b = lo + g * (hi - lo);
      if (objective(k, z, a) < objective(k, z, b))
        lo = a;
      else
        hi = b;
    }
    return (lo + hi) / 2;
  }
  explicit BruteForce(const TaskData& task) : t(task), V(7, std::vector<double>(kGrid)) {
    // V[k] is computed from V[k + 1], so the years run backwards; value returns 0 for year 6.
    for (int k = 5; k >= 1; --k)
      for (int j = 0; j < kGrid; ++j) {
        double z = t.Z * j / (kGrid - 1);
        V[k][j] = objective(k, z, argmax(k, z));
      }
  }
};

double plan_income(const TaskData& t, const Plan& p) {
  double s = 0;
  for (int i = 1; i <= 5; ++i)
    s += (t.a - std::exp(-t.p1 * (p.x[i] + t.p2))) + (t.b - std::exp(-t.p3 * (p.y[i] + t.p4)));
  return s;
}

TEST(Solver, SampleTaskMatchesTheWorkedFiguresAndTheBruteForce) {
  Lab lab = sample_task();
  const StepChoice steps[3] = {{12.5, 4}, {25, 4}, {50, 3}};
  SolveWithCorrectCoefficients(lab, steps);

  EXPECT_EQ(lab.bellman[5].count, 400);
  EXPECT_EQ(lab.control[4].count, 10);
  EXPECT_EQ(lab.control[3].count, 10);
  EXPECT_EQ(lab.control[2].count, 11);
  EXPECT_DOUBLE_EQ(lab.zmax_of_step[4], 51.2);
  struct Maxima {
    int year, curve;
    double z, x;
  } maxima[] = {{4, 1, 12.5, 6.0},  {4, 2, 16.5, 8.75}, {4, 10, 48.5, 30.75}, {3, 1, 25, 16.25},
                {3, 10, 61, 42.25}, {2, 1, 50, 36.25},  {2, 11, 80, 59.25}};
  for (const auto& m : maxima) {
    EXPECT_NEAR(lab.control[m.year].z(m.curve), m.z, 1e-9) << m.year << "/" << m.curve;
    EXPECT_NEAR(lab.control[m.year].v(m.curve), m.x, 1e-9) << m.year << "/" << m.curve;
  }

  const Plan& p = lab.comp;
  // Year 1 leaves 0.8 · 78 + 0.5 · 22 = 73.4, which year 2 splits into 54.3 and 19.1.
  const double X[] = {78.0, 54.3, 36.4925, 23.14814, 12.48956};
  const double Y[] = {22.0, 19.1, 16.4975, 14.29461, 13.17625};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_NEAR(p.x[i], X[i - 1], 1e-5) << i;
    EXPECT_NEAR(p.y[i], Y[i - 1], 1e-5) << i;
  }
  const TaskData& t = lab.task;
  double left = t.k1 * p.x[5] + t.k2 * p.y[5];
  EXPECT_NEAR(left, 16.5798, 1e-4);

  BruteForce ref(t);
  Plan dp;
  double z = t.Z;
  for (int i = 1; i <= 5; ++i) {
    dp.x[i] = ref.argmax(i, z);
    dp.y[i] = z - dp.x[i];
    z = t.k1 * dp.x[i] + t.k2 * dp.y[i];
  }
  // The solver's maxima lie on a grid of Z / 400 = 0.25 and are interpolated between curves, so
  // its plan may differ from the fine solution by more than rounding.
  for (int i = 1; i <= 5; ++i) EXPECT_NEAR(p.x[i], dp.x[i], 0.15) << i;
  EXPECT_NEAR(left, z, 0.05);
  EXPECT_NEAR(plan_income(t, p), ref.value(1, t.Z), 1e-4);
  // No plan can beat the optimum, so the only slack allowed here is for the error of the reference
  // grid.
  EXPECT_LE(plan_income(t, p), ref.value(1, t.Z) + 1e-6);
}

TEST(Heap, BudgetMarkAndBlockLimit) {
  LabHeap heap;
  heap.reset(10000);
  heap.take(1000);
  heap.mark();
  heap.take(4000);
  EXPECT_EQ(heap.free_bytes(), 5000u);
  // The refused block takes nothing, and the release below returns to 10000 - 1000 = 9000.
  EXPECT_THROW(heap.take(6000), OutOfLabMemory);
  heap.release_to_mark();
  EXPECT_EQ(heap.free_bytes(), 9000u);
  heap.reset(200000);
  // The budget has room for it, but a single block of 65536 bytes is refused; kMaxCurves entries
  // of 6 bytes take 65532.
  EXPECT_THROW(heap.take(65536), OutOfLabMemory);
}

}  // namespace
}  // namespace kortex
