// taskplace: the node walk, the random search against a brute force over all
// M^N distributions, the first-strict tie rule, and the program's screens.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "distribution.h"
#include "testing/script_run.h"

int taskplace_main();

namespace {

using taskplace::Real48;
using taskplace::Task;

Task task(int variant, std::vector<std::vector<double>> A) {
  Task t;
  t.variant = variant;
  t.N = static_cast<int>(A.size());
  t.M = static_cast<int>(A[0].size());
  for (int i = 0; i < t.N; ++i)
    for (int j = 0; j < t.M; ++j) t.A[i][j] = A[i][j];
  return t;
}

// The cheapest feasible objective over every distribution, with the
// distributions reaching it; plain doubles over integer data.
struct Brute {
  double best = 1e30;
  std::vector<std::vector<int>> optima;
};

Brute brute_force(const Task& t) {
  Brute out;
  std::vector<int> node(t.N, 0);
  std::function<void(int)> walk = [&](int i) {
    if (i == t.N) {
      double f = 0, total = 0;
      std::vector<double> load(t.M, 0), cload(t.M, 0);
      for (int k = 0; k < t.N; ++k) {
        f += t.A[k][node[k]].value();
        load[node[k]] += t.A[k][node[k]].value();
        total += t.Bcoef[k][node[k]].value();
        cload[node[k]] += t.Ccoef[k][node[k]].value();
      }
      bool ok = true;
      for (int j = 0; j < t.M; ++j) {
        if (t.variant == 1 && load[j] > t.b[j].value()) ok = false;
        if (t.variant == 3 && cload[j] > t.Climit[j].value()) ok = false;
      }
      if (t.variant >= 2 && total > t.Btotal.value()) ok = false;
      if (!ok) return;
      std::vector<int> one_based;
      for (int n : node) one_based.push_back(n + 1);
      if (f < out.best)
        out = {f, {one_based}};
      else if (f == out.best)
        out.optima.push_back(one_based);
      return;
    }
    for (int j = 0; j < t.M; ++j) {
      node[i] = j;
      walk(i + 1);
    }
  };
  walk(0);
  return out;
}

std::vector<int> nodes(const taskplace::Result& r, int N) {
  return {r.node.begin(), r.node.begin() + N};
}

TEST(Distribution, NodeWalk) {
  Real48 half = 0.5, seventh = Real48(1.0) / Real48(7.0);
  rtl::Random rng;
  EXPECT_EQ(taskplace::pick_node(rng.next(), 2, half), 1);  // 1/2^31
  EXPECT_EQ(taskplace::pick_node(rng.next(), 2, half), 1);  // 0.0628
  EXPECT_EQ(taskplace::pick_node(0.5, 2, half), 1);         // the upper bound belongs
  EXPECT_EQ(taskplace::pick_node(0.5000001, 2, half), 2);
  // Seven sevenths sum below 1: the last node still takes 1.0.
  EXPECT_EQ(taskplace::pick_node(1.0, 7, seventh), 7);
  EXPECT_EQ(taskplace::pick_node(0.99, 1, 1.0), 1);
}

TEST(Distribution, FirstStrictOptimumMatchesTheBruteForce) {
  Task t = task(1, {{5, 2, 7}, {3, 6, 1}, {4, 4, 4}});
  t.b = {5, 5, 5};
  rtl::Random rng;
  auto r = taskplace::solve(t, rng);
  auto b = brute_force(t);
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.F.value(), b.best);
  EXPECT_EQ(b.best, 7.0);
  EXPECT_EQ(b.optima, (std::vector<std::vector<int>>{{2, 3, 1}, {2, 3, 3}}));
  EXPECT_EQ(nodes(r, 3), (std::vector<int>{2, 3, 1}));  // the first found is kept
  rtl::Random after;  // one draw per task in every trial, nothing more
  for (int k = 0; k < 3 * taskplace::kTrials; ++k) after.next();
  EXPECT_EQ(rng.state(), after.state());
}

TEST(Distribution, VariantsTwoAndThreeMatchTheBruteForce) {
  Task two = task(2, {{4, 1, 3}, {2, 5, 1}, {3, 2, 6}, {1, 4, 2}});
  Task three = two;
  three.variant = 3;
  const double B[4][3] = {{1, 3, 2}, {2, 1, 3}, {3, 2, 1}, {1, 1, 4}};
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) {
      two.Bcoef[i][j] = three.Bcoef[i][j] = B[i][j];
      three.Ccoef[i][j] = B[3 - i][2 - j];
    }
  two.Btotal = three.Btotal = 6;
  three.Climit = {3, 2, 4};
  for (const Task* t : {&two, &three}) {
    rtl::Random rng;
    auto r = taskplace::solve(*t, rng);
    auto b = brute_force(*t);
    ASSERT_TRUE(r.found) << t->variant;
    EXPECT_EQ(r.F.value(), b.best) << t->variant;
    bool among = false;
    for (const auto& o : b.optima) among |= o == nodes(r, 4);
    EXPECT_TRUE(among) << t->variant;
  }
}

TEST(Distribution, NoSolutionCases) {
  Task tight = task(1, {{5, 5}, {5, 5}});
  tight.b = {4, 4};
  Task other = task(4, {{1}});
  Task zero = task(0, {{1}});
  for (const Task* t : {&tight, &other, &zero}) {
    rtl::Random rng;
    EXPECT_FALSE(taskplace::solve(*t, rng).found) << t->variant;
  }
  // One node: the single distribution, in every trial.
  Task one = task(2, {{2}, {3}});
  one.Bcoef[0][0] = one.Bcoef[1][0] = 1;
  one.Btotal = 2;
  rtl::Random rng;
  auto r = taskplace::solve(one, rng);
  EXPECT_TRUE(r.found);
  EXPECT_EQ(r.F.value(), 5.0);
  // A sum beyond the real's range makes a trial unjudgeable, not a crash.
  Task huge = task(2, {{1.5e38}, {1.5e38}});
  huge.Btotal = 10;
  EXPECT_FALSE(taskplace::solve(huge, rng).found);
}

TEST(Taskplace, ScreensOfVariantOne) {
  auto r = testing_support::run_script(
      "taskplace", taskplace_main,
      "\"1\" Enter \"3\" Enter \"3\" Enter "
      "\"5\" Enter \"2\" Enter \"7\" Enter \"3\" Enter \"6\" Enter \"1\" Enter "
      "\"4\" Enter \"4\" Enter \"4\" Enter snap:limits \"5\" Enter \"5\" Enter \"5\" Enter "
      "snap:result Enter");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.row("limits", 0), "Вводите огpаничения на затpаты по элементам системы (Bj)");
  EXPECT_EQ(r.row("limits", 1), "b1:");
  const char* want[] = {"",
                        "Распpеделение задач по узлам:",
                        "1-я задача назначена на 2-й узел",
                        "2-я задача назначена на 3-й узел",
                        "3-я задача назначена на 1-й узел",
                        "Целевая функция:   7.00"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r.row("result", i), want[i]) << i;
}

TEST(Taskplace, BadCountsAreAskedAgainAndVariantFourHasNoSolution) {
  auto r = testing_support::run_script(
      "taskplace", taskplace_main,
      "\"x\" Enter \"4\" Enter \"11\" Enter \"0\" Enter \"1\" Enter \"1\" Enter snap:ask "
      "\"1e39\" Enter \"2\" Enter snap:result Enter");
  EXPECT_EQ(r.status, 0);
  const char* ask[] = {"Укажите номеp задачи (1, 2 или 3): x",
                       "Нужно целое число. Повторите ввод.",
                       "Укажите номеp задачи (1, 2 или 3): 4",
                       "Введите количество pешаемых задач (не более 10): 11",
                       "Нужно целое число от 1 до 10. Повторите ввод.",
                       "Введите количество pешаемых задач (не более 10): 0",
                       "Нужно целое число от 1 до 10. Повторите ввод.",
                       "Введите количество pешаемых задач (не более 10): 1",
                       "Введите количество элементов системы (не более 10): 1",
                       "Вводите коэффициенты целевой функции (Аij)",
                       "A11:"};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(r.row("ask", i), ask[i]) << i;
  EXPECT_EQ(r.row("result", 1), "Задача не имеет pешений - слишком жесткие огpаничения");
}

}  // namespace
