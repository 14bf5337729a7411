// Mack's method: the golden traces, and every random task of small size
// against a brute force over all permutations, both senses.
#include "mack_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using namespace assignment;

// Tests solve_mack against fixed traces and against exhaustive search. The helper builds a task
// from square rows, filling the corner the solver reads. Golden cases compare text, total and
// marks, another test looks at the maximising matrix through the callback, and the random rounds
// check the row-minimum rule at every shown state before comparing totals.
Task make(int sense, std::vector<std::vector<float>> rows) {
  Task t;
  t.opt_mode = sense;
  t.n = static_cast<int>(rows.size());
  for (int i = 0; i < t.n; ++i)
    for (int j = 0; j < t.n; ++j) t.cost[i][j] = rows[i][j];
  return t;
}

TEST(Mack, GoldenTraces) {
  struct Case {
    Task task;
    const char* tail;  // the trace after the source matrix
    float total;
    std::vector<int> assign;
  };
  // In the task with first row 3 6 9 the marks begin in columns 0 0 1. Column 1 joins at 2 through
  // row 1, then empty column 2 at 0 through row 2. Row 2 moves to column 2 and row 1 to column 1,
  // for a total of 3 + 4 + 2 = 9.
  std::vector<Case> cases = {
      {make(-1, {{5, 1}, {1, 5}}), "60 0 1 1 0 2 62", 2, {1, 0}},
      {make(1, {{1, 2}, {3, 4}}),
       "60 0 1 1 1 2 3 4 1 5 6 0 0 7 1.000000 8 10 0 0 1 11 2 62",
       5,
       {0, 1}},
      {make(-1, {{7}}), "60 0 1 0 2 62", 7, {0}},
      {make(-1, {{3, 6, 9}, {2, 4, 5}, {5, 2, 2}}),
       "60 0 1 0 0 1 2 3 4 0 5 6 1 1 7 2.000000 8 9 1 5 6 2 2 7 0.000000 8 10 2 2 1 11 12 1 1 10 "
       "1 1 0 11 2 62",
       9,
       {0, 1, 2}},
      {make(-1, {{4, 7, 4}, {2, 8, 4}, {1, 9, 7}}),
       "60 0 1 0 0 0 2 3 4 0 5 6 0 2 7 0.000000 8 10 0 2 0 11\n60 1 2 3 4 0 5 6 1 2 7 2.000000 8 "
       "9 2 5 6 0 1 7 3.000000 8 10 0 1 2 11 12 1 2 10 1 2 0 11 2 62",
       12,
       {1, 2, 0}},
  };
  for (auto& c : cases) {
    SolveResult r = solve_mack(c.task);
    auto at = r.trace.find("60 0 1");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(r.trace.substr(at), c.tail);
    EXPECT_EQ(r.total, c.total);
    EXPECT_EQ(r.assign, c.assign);
  }
  EXPECT_EQ(solve_mack(cases[0].task).trace,
            "-1 2\n 5.000000 1.000000\n 1.000000 5.000000\n60 0 1 1 0 2 62");
}

TEST(Mack, MaximiseWorksOnTheLargestCostLessEachCost) {
  std::vector<SolverState> seen;
  std::vector<Matrix> works;
  // SolverState refers to the solver's own matrix, so the callback copies it to keep it past the
  // call.
  solve_mack(make(1, {{1, 2}, {3, 4}}), [&](const SolverState& s) { works.push_back(s.work); });
  ASSERT_EQ(works.size(), 3u);  // iteration 0, iteration 1, final
  EXPECT_EQ(works[0][0][0], 3);
  EXPECT_EQ(works[0][0][1], 2);
  EXPECT_EQ(works[0][1][0], 1);
  EXPECT_EQ(works[0][1][1], 0);
}

TEST(Mack, RandomTasksAgainstBruteForce) {
  std::mt19937 rng(2024);
  for (int round = 0; round < 600; ++round) {
    // Sizes run from 1 to 7, which means at most 5040 permutations a round.
    int n = 1 + round % 7;
    Task t;
    t.n = n;
    t.opt_mode = round % 2 ? kMaximise : kMinimise;
    int range = round % 3 == 0 ? 4 : 50;  // small ranges give many ties
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) t.cost[i][j] = static_cast<float>(rng() % range);
    int states = 0, last_iteration = -1;
    SolveResult r = solve_mack(t, [&](const SolverState& s) {
      ++states;
      last_iteration = s.iteration;
      for (int i = 0; i < n; ++i) {  // every mark sits at its row's minimum
        float lo = *std::min_element(s.work[i].begin(), s.work[i].begin() + n);
        ASSERT_EQ(s.work[i][s.assign[i]], lo) << "round " << round;
      }
    });
    // The first marks occupy at least one column and an iteration fills one empty column, hence n
    // - 1 at most.
    EXPECT_LE(r.iterations, n - 1);
    // One state before each iteration, one when no column is doubled, and the final one.
    EXPECT_EQ(states, r.iterations + 2);
    EXPECT_EQ(last_iteration, r.iterations);
    std::vector<int> cols = r.assign;
    std::sort(cols.begin(), cols.end());
    std::vector<int> perm(n);
    std::iota(perm.begin(), perm.end(), 0);
    ASSERT_EQ(cols, perm) << "round " << round;
    float best = t.opt_mode == kMaximise ? -1e30f : 1e30f;
    do {
      float s = 0;
      for (int i = 0; i < n; ++i) s += t.cost[i][perm[i]];
      best = t.opt_mode == kMaximise ? std::max(best, s) : std::min(best, s);
    } while (std::next_permutation(perm.begin(), perm.end()));
    // Whole costs below 50 add up without rounding in a float, so exact comparison holds.
    EXPECT_EQ(r.total, best) << "round " << round;
  }
}

}  // namespace
