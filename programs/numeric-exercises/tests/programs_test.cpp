// Whole runs of linsolve and prodfit in-process: the smallest and largest
// sizes, and Ctrl-Break at a prompt.
#include <gtest/gtest.h>

#include <string>

#include "testing/script_run.h"

int linsolve_main();
int prodfit_main();

namespace {

// The values 1 and 4 become "1" Enter "4" Enter, each with its quotes. The trailing space lets a
// caller append the next key directly.
std::string numbers(const std::vector<std::string>& values) {
  std::string s;
  for (const auto& v : values) s += "\"" + v + "\" Enter ";
  return s;
}

}  // namespace

TEST(Linsolve, OneEquation) {
  // The answers are n = 1, the coefficient 4 and the right side 2, hence 2 / 4 = 0.5.
  auto r = testing_support::run_script("linsolve", linsolve_main,
                                       numbers({"1", "4", "2"}) + "snap:result Enter");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.row("result", 1), "Вводите коэффициенты  1 -го уpавнения:");
  EXPECT_EQ(r.row("result", 5), "X 1 =   0.5000");
}

TEST(Linsolve, TenEquations) {
  // 2 on the diagonal and b_i = i: x_i = i / 2.
  std::vector<std::string> in = {"10"};
  // The whole matrix is typed row by row before the first right side.
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) in.push_back(i == j ? "2" : "0");
  for (int i = 1; i <= 10; ++i) in.push_back(std::to_string(i));
  auto r =
      testing_support::run_script("linsolve", linsolve_main, numbers(in) + "snap:result Enter");
  EXPECT_EQ(r.status, 0) << r.err;
  // X i stands in row 13 + i, so ten results end in row 23 and the closing prompt follows.
  EXPECT_EQ(r.row("result", 14), "X 1 =   0.5000");
  EXPECT_EQ(r.row("result", 23), "X 10 =   5.0000");
  EXPECT_EQ(r.row("result", 24), "Для окончания pаботы нажмите ENTER...");
}

TEST(Prodfit, TwentyOneObservationsOfNineFactors) {
  // The largest sizes run through every screen within the arrays.
  std::vector<std::string> in = {"21", "9"};
  // The values lie in 1..17, so their logarithms exist. The multiplier i + 2 runs from 3 to 11 and
  // differs for each factor, so no two factors are alike.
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
  // The 11 values are ten coefficients and the right side, 9 columns each: 80 characters fill the
  // first row and 19 go to the next.
  EXPECT_EQ(r.row("system", 3).size(), 80u);
  EXPECT_EQ(r.row("system", 4).size(), 19u);
  // N, then the sum of ln x1 = ln(1 + (3k mod 17)) over k = 1..21.
  EXPECT_EQ(r.row("system", 3).substr(0, 18), "   21.000   41.705");
  EXPECT_EQ(r.row("model", 0), "Модельные значения выходной величины:");
  // The title takes row 0, so observation k stands in row k and the sum of squares follows in row
  // 22.
  EXPECT_EQ(r.row("model", 21).substr(0, 9), "ykr( 21 )");
  EXPECT_TRUE(r.row("model", 22).starts_with("Сумма квадpатов ошибки: "));
}

TEST(Linsolve, SingularAndNearlySingularSystems) {
  auto singular = testing_support::run_script(
      "linsolve", linsolve_main,
      numbers({"3", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1", "1", "1"}) +
          "snap:result Enter");
  EXPECT_EQ(singular.row("result", 17),
            "Нулевой ведущий элемент: система не решается без перестановки уравнений");
  auto nearly = testing_support::run_script(
      "linsolve", linsolve_main,
      numbers({"2", "1", "1", "1", "1.001", "2", "2.001"}) + "snap:result Enter");
  // The last digit shows single precision at work. As floats, 1.001 - 1 is 0.00100004673 and 2.001
  // - 2 is 0.00099992752. Their quotient is 0.99988, printed as 0.9999, and 2 - 0.99988 prints as
  // 1.0001.
  EXPECT_EQ(nearly.row("result", 10), "X 1 =   1.0001");
  EXPECT_EQ(nearly.row("result", 11), "X 2 =   0.9999");
}

TEST(Linsolve, ANumberBeyondTheSingleRangeIsAskedAgainAsOutOfRange) {
  auto r = testing_support::run_script(
      "linsolve", linsolve_main,
      numbers({"1", "1e39", "x", "-1e39", "2", "1"}) + "snap:result Enter");
  EXPECT_EQ(r.status, 0) << r.err;
  const std::string range = "Число вне диапазона (по модулю не больше 3.4E+38). Повторите ввод";
  // A refused entry takes two rows, its echo and the notice, so the three notices stand in rows 3,
  // 5 and 7. The accepted 2 and 1 then give 0.5.
  EXPECT_EQ(r.row("result", 3), range);
  EXPECT_EQ(r.row("result", 5), "Это не число. Повторите ввод (дробную часть отделяйте точкой)");
  EXPECT_EQ(r.row("result", 7), range);
  EXPECT_EQ(r.row("result", 11), "X 1 =   0.5000");
}

TEST(Prodfit, FewerObservationsThanCoefficientsAreAskedAgain) {
  // N = 2 observations cannot fix m + 1 = 3 coefficients; m = 1 can.
  auto r = testing_support::run_script(
      "prodfit", prodfit_main,
      numbers({"2", "2"}) + "snap:again " + numbers({"1", "1", "2", "3", "6"}) + "snap:entered");
  // N is kept after the refusal; only the number of factors is asked again.
  EXPECT_EQ(r.row("again", 2),
            "Независимых переменных должно быть меньше, чем данных. Повторите ввод");
  EXPECT_EQ(r.row("again", 3), "Количество независимых пеpеменных:");
  EXPECT_EQ(r.row("entered", 4), "Вводите X 1");
}

TEST(Prodfit, NearlySingularNormalEquationsAreSolved) {
  // ln x2 = 2 ln x1 but at the last observation: x2 = 20 for 16. (The exact
  // collinear case, 16, is the zero pivot of the script prodfit_singular.)
  auto r = testing_support::run_script(
      "prodfit", prodfit_main,
      numbers({"3", "2", "1", "2", "4", "1", "4", "20", "1", "2", "3"}) +
          "Enter Enter Enter Enter Enter snap:coefficients Enter");
  EXPECT_EQ(r.row("coefficients", 0), "Коэффициенты вспомогательной линейной функции:");
  EXPECT_EQ(r.row("coefficients", 3).substr(0, 5), "a 2 =");
}

TEST(Prodfit, ModelValuesBeyondTheFloatsGetANotice) {
  // a = e^43.7 fits, but (1e38 - a)^2 does not.
  auto r = testing_support::run_script(
      "prodfit", prodfit_main,
      numbers({"2", "0", "1e38", "1"}) + "Enter Enter Enter Enter snap:end");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_EQ(r.row("end", 4),
            "Переполнение: модельные значения выходят за пределы чисел одинарной точности");
  EXPECT_EQ(r.row("end", 5), "Для выхода из пpогpаммы нажмите ENTER...");
}

TEST(LinsolveProdfit, BreakEndsTheRunWithStatus255) {
  for (auto entry : {linsolve_main, prodfit_main}) {
    // The same keys stop the programs at different prompts. linsolve takes 3 as its first
    // coefficient and waits for the next; prodfit refuses 3 factors for 2 observations and is
    // asking again.
    auto r = testing_support::run_script("p", entry, "\"2\" Enter \"3\" Break");
    EXPECT_EQ(r.status, 255);
  }
}
