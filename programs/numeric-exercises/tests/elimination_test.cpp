// The elimination routine: exact single-precision results, refused pivots,
// and agreement with independent solvers on random well-conditioned systems.
#include "elimination.h"

#include <gtest/gtest.h>

#include <random>

#include "reference.h"

namespace {

// Runs the elimination on systems with known answers, on systems it has to refuse, and on random
// ones. The 0-based lists of a case are copied into the 1-based arrays of an EquationSystem,
// eliminate reports a status, and the solution is then read from sys.X starting at index 1. The
// random test works in two passes: the first solves each system and stores it with a long double
// solution and a text line for numpy, the second compares, so Python answers the whole batch in
// one run.
numeric::EquationSystem make_system(const std::vector<std::vector<float>>& a,
                                    const std::vector<float>& b) {
  numeric::EquationSystem sys;
  for (std::size_t i = 0; i < b.size(); ++i) {
    // The size comes from b alone, so a must have at least b.size() rows and columns.
    for (std::size_t j = 0; j < b.size(); ++j) sys.A[i + 1][j + 1] = a[i][j];
    sys.B[i + 1] = b[i];
  }
  return sys;
}

}  // namespace

TEST(Elimination, SolvesExactlyInSinglePrecision) {
  struct Case {
    std::vector<std::vector<float>> a;
    std::vector<float> b, x;
  } cases[] = {
      {{{2, 1}, {1, 3}}, {3, 5}, {0.800000012f, 1.399999976f}},
      {{{4, -2, 1}, {-2, 4, -2}, {1, -2, 4}}, {11, -16, 17}, {1, -2, 3}},
      {{{4}}, {2}, {0.5f}},  // n = 1: no elimination step
      // Each step rounded to float: double intermediates would give x = 0.2f.
      {{{1, 1}, {1, -1}}, {0.1f, 0.3f}, {0.20000001788f, -0.10000000894f}},
  };
  // The comparison is exact, so the expected values are the rounded floats themselves. In the last
  // case 0.3f - 0.1f rounds to 0.20000001788f, which gives y = -0.10000000894f, and 0.1f - y
  // rounds to 0.20000001788f again.
  for (const auto& c : cases) {
    auto sys = make_system(c.a, c.b);
    int n = static_cast<int>(c.b.size());
    // A refused system ends the test here, before X is read.
    ASSERT_EQ(numeric::eliminate(sys, n).status, numeric::SolveStatus::kSolved);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(sys.X[i], c.x[i - 1]) << "n=" << n << " i=" << i;
  }
}

TEST(Elimination, StopsAtAZeroPivotAndOnOverflow) {
  struct Case {
    std::vector<std::vector<float>> a;
    std::vector<float> b;
    numeric::SolveStatus status;
    // The 1-based step at which elimination stopped, or 0 when the failure is an overflow and not
    // a pivot.
    int pivot;
  } cases[] = {
      {{{0, 1}, {1, 0}}, {1, 2}, numeric::SolveStatus::kZeroPivot, 1},  // y = 1, x = 2
      {{{1, 2}, {2, 4}}, {3, 6}, numeric::SolveStatus::kZeroPivot, 2},  // singular
      {{{1, 2, 3}, {2, 4, 1}, {1, 1, 1}}, {1, 1, 1}, numeric::SolveStatus::kZeroPivot, 2},
      {{{0}}, {1}, numeric::SolveStatus::kZeroPivot, 1},
      // Singular, but rounding leaves -2.4e-7 where the last pivot's 0 belongs.
      {{{0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}, {0.7f, 0.8f, 0.9f}},
       {1, 1, 1},
       numeric::SolveStatus::kZeroPivot,
       3},
      // The same at another scale: the rule is relative to the column's numbers.
      {{{1e-20f, 2e-20f, 3e-20f}, {4e-20f, 5e-20f, 6e-20f}, {7e-20f, 8e-20f, 9e-20f}},
       {1, 1, 1},
       numeric::SolveStatus::kZeroPivot,
       3},
      {{{1e-30f}}, {1e30f}, numeric::SolveStatus::kOverflow, 0},
  };
  // A zero pivot does not imply a singular matrix. In the third case the first step turns row 2
  // into 0, 0, -5, so pivot 2 is zero although the determinant is -5. The overflow case divides
  // 1e30 by 1e-30, and 1e60 is beyond a float.
  for (const auto& c : cases) {
    auto sys = make_system(c.a, c.b);
    auto r = numeric::eliminate(sys, static_cast<int>(c.b.size()));
    EXPECT_EQ(r.status, c.status) << c.b.size();
    EXPECT_EQ(r.pivot, c.pivot) << c.b.size();
  }
}

TEST(Elimination, SolvesNearlySingularSystems) {
  // Pivots small against their columns, but far above rounding.
  struct Case {
    std::vector<std::vector<float>> a;
    std::vector<float> b, x;
  } cases[] = {
      {{{1, 1}, {1, 1.001f}}, {2, 2.001f}, {1, 1}},
      {{{1e-4f, 1}, {1, 1}}, {1, 2}, {1, 1}},
      {{{1e-20f, 1e-20f}, {1e-20f, 1.001e-20f}}, {2e-20f, 2.001e-20f}, {1, 1}},
  };
  for (const auto& c : cases) {
    auto sys = make_system(c.a, c.b);
    int n = static_cast<int>(c.b.size());
    ASSERT_EQ(numeric::eliminate(sys, n).status, numeric::SolveStatus::kSolved) << c.a[0][0];
    // In the first case the second pivot is 1.001 - 1 = 0.001, so the rounding of 1.001f, under
    // 1e-7, grows about a thousandfold in the answer. That is why the tolerance is 1e-3 and not
    // equality.
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(sys.X[i], c.x[i - 1], 1e-3) << c.a[0][0];
  }
}

TEST(Elimination, AgreesWithIndependentSolvesOnWellConditionedSystems) {
  std::mt19937 gen(20240611);
  std::uniform_real_distribution<float> coef(-10, 10), margin(1, 5);
  std::vector<numeric::EquationSystem> solved;
  std::vector<std::vector<long double>> pivoting;
  std::vector<std::string> problems;
  for (int trial = 0; trial < 300; ++trial) {
    // The sizes cycle through 1..kMaxSize. The comparison loop rebuilds n from the trial number by
    // the same formula, so the two must change together.
    int n = 1 + trial % numeric::kMaxSize;
    numeric_test::Matrix a(n, std::vector<long double>(n));
    std::vector<long double> b(n);
    numeric::EquationSystem sys;
    std::string problem = "solve " + std::to_string(n);
    for (int i = 1; i <= n; ++i) {
      // Sums the absolute values beside the diagonal. The diagonal then gets this sum plus at
      // least 1, with a random sign.
      float off = 0;
      for (int j = 1; j <= n; ++j)
        if (j != i) off += std::fabs(sys.A[i][j] = coef(gen));
      // Diagonal dominance: the pivots stay clear of zero without exchanges.
      sys.A[i][i] = (coef(gen) < 0 ? -1.0f : 1.0f) * (off + margin(gen));
      sys.B[i] = coef(gen);
    }
    // The references are filled before eliminate runs on sys, so they start from the coefficients
    // as drawn. The text line holds the matrix row by row, then the right side.
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        a[i - 1][j - 1] = sys.A[i][j];
        problem += " " + numeric_test::exact(sys.A[i][j]);
      }
    for (int i = 1; i <= n; ++i) {
      b[i - 1] = sys.B[i];
      problem += " " + numeric_test::exact(sys.B[i]);
    }
    ASSERT_EQ(numeric::eliminate(sys, n).status, numeric::SolveStatus::kSolved);
    solved.push_back(sys);
    pivoting.push_back(numeric_test::pivoting_solve(a, b));
    problems.push_back(problem);
  }
  auto numpy = numeric_test::numpy_answers(problems);
  if (numpy) {
    // An absent numpy gives no value and is skipped. A failed script gives an empty list, which
    // this size check turns into a failure.
    ASSERT_EQ(numpy->size(), problems.size()) << "reference.py failed";
  }
  for (std::size_t t = 0; t < solved.size(); ++t) {
    int n = 1 + static_cast<int>(t) % numeric::kMaxSize;
    for (int i = 1; i <= n; ++i) {
      std::vector<long double> refs = {pivoting[t][i - 1]};
      if (numpy) refs.push_back((*numpy)[t][i - 1]);
      for (long double ref : refs) {
        // The tolerance is absolute near zero and relative for large answers: 1e-5 for a reference
        // of 0, 1e-4 for one of 9.
        EXPECT_NEAR(solved[t].X[i], ref, 1e-5 * (1 + std::fabs(ref))) << "trial " << t;
      }
    }
  }
}
