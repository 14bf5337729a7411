// Whole runs of linsolve and prodfit in-process: the smallest and largest
// sizes, and Ctrl-Break at a prompt.
#include <gtest/gtest.h>

#include <string>

#include "testing/script_run.h"

int linsolve_main();
int prodfit_main();

namespace {

std::string numbers(const std::vector<std::string>& values) {
  std::string s;
  for (const auto& v : values) s += "\"" + v + "\" Enter ";
  return s;
}

}  // namespace

TEST(Linsolve, OneEquation) {
  auto r = testing_support::run_script("linsolve", linsolve_main,
                                       numbers({"1", "4", "2"}) + "snap:result Enter");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.row("result", 1), "Вводите коэффициенты  1 -го уpавнения:");
  EXPECT_EQ(r.row("result", 5), "X 1 =   0.5000");
}

TEST(Linsolve, TenEquations) {
  // 2 on the diagonal and b_i = i: x_i = i / 2.
  std::vector<std::string> in = {"10"};
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) in.push_back(i == j ? "2" : "0");
  for (int i = 1; i <= 10; ++i) in.push_back(std::to_string(i));
  auto r =
      testing_support::run_script("linsolve", linsolve_main, numbers(in) + "snap:result Enter");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.row("result", 14), "X 1 =   0.5000");
  EXPECT_EQ(r.row("result", 23), "X 10 =   5.0000");
  EXPECT_EQ(r.row("result", 24), "Для окончания pаботы нажмите ENTER...");
}

TEST(Prodfit, TwentyOneObservationsOfNineFactors) {
  // The largest sizes run through every screen within the arrays.
  std::vector<std::string> in = {"21", "9"};
  for (int i = 1; i <= 9; ++i)
    for (int k = 1; k <= 21; ++k) in.push_back(std::to_string(1 + (k * (i + 2)) % 17));
  for (int k = 1; k <= 21; ++k) in.push_back(std::to_string(2 + k % 5));
  std::string keys = numbers(in) + "Enter";
  for (int i = 1; i <= 10; ++i) keys += " Enter";
  keys += " snap:system Enter Enter Enter snap:model Enter";
  auto r = testing_support::run_script("prodfit", prodfit_main, keys);
  EXPECT_EQ(r.status, 0) << r.err;
  // Rows of 11 values take 99 columns: each wraps once.
  EXPECT_EQ(r.row("system", 1), "Система уpавнений для опpеделения коэффициентов функции:");
  EXPECT_EQ(r.row("system", 3).size(), 80u);
  EXPECT_EQ(r.row("system", 4).size(), 19u);
  // N, then the sum of ln x1 = ln(1 + (3k mod 17)) over k = 1..21.
  EXPECT_EQ(r.row("system", 3).substr(0, 18), "   21.000   41.705");
  EXPECT_EQ(r.row("model", 0), "Модельные значения выходной величины:");
  EXPECT_EQ(r.row("model", 21).substr(0, 9), "ykr( 21 )");
  EXPECT_TRUE(r.row("model", 22).starts_with("Сумма квадpатов ошибки: "));
}

TEST(LinsolveProdfit, BreakEndsTheRunWithStatus255) {
  for (auto entry : {linsolve_main, prodfit_main}) {
    auto r = testing_support::run_script("p", entry, "\"2\" Enter \"3\" Break");
    EXPECT_EQ(r.status, 255);
  }
}
