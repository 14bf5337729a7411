// pivotcalc: the rectangle rule and the program's loops and ways out.
#include <gtest/gtest.h>

#include "pivot.h"
#include "testing/script_run.h"

int pivotcalc_main();

namespace {

bool starts(const std::string& row, const std::string& text) { return row.rfind(text, 0) == 0; }

TEST(Pivot, RectangleRule) {
  using pivotcalc::PivotStatus;
  const struct {
    double ars, aij, arj, ais;
    PivotStatus status;
    double value;
  } cases[] = {
      {2, 3, 4, 5, PivotStatus::kDone, -7.0},
      {4, 1, 1, 1, PivotStatus::kDone, 0.75},
      {-0.5, 1, 2, 3, PivotStatus::kDone, 13.0},
      {0, 1, 1, 1, PivotStatus::kZeroPivot, 0},
      {1e308, 1e308, 1e308, 1e308, PivotStatus::kOverflow, 0},  // inf - inf
      {1e-308, 1e308, 0, 0, PivotStatus::kDone, 1e308},
      {1e-308, 1, 1e308, 1e10, PivotStatus::kOverflow, 0},  // a product beyond the doubles
  };
  for (const auto& c : cases) {
    auto r = pivotcalc::rectangle_rule(c.ars, c.aij, c.arj, c.ais);
    EXPECT_EQ(r.status, c.status) << c.ars << " " << c.aij;
    if (r.status == PivotStatus::kDone) {
      EXPECT_DOUBLE_EQ(r.value, c.value) << c.ars;
    }
  }
}

TEST(Pivotcalc, ResultsInTheFramedWindow) {
  auto r =
      testing_support::run_script("pivotcalc", pivotcalc_main,
                                  "\"2\" Enter \"3\" Enter \"4\" Enter \"5\" Enter snap:first Up "
                                  "\"1\" Enter \"1\" Enter \"1\" Enter snap:same_pivot");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.row("first", 0), "Введите ведущий элемент: 2");
  EXPECT_PRED2(starts, r.row("first", 5), "     ┌");
  EXPECT_EQ(r.row("first", 6),
            "     │Введите Aij: 3                                                      │");
  EXPECT_PRED2(starts, r.row("first", 9), "     │Результат: -7 ");
  EXPECT_PRED2(starts, r.row("first", 10), "     │Для продолжения нажмите любую клавишу...");
  // The arrow key was taken whole; the same pivot (2) gives (2 - 1) / 2.
  EXPECT_PRED2(starts, r.row("same_pivot", 9), "     │Результат: 0.5 ");
}

TEST(Pivotcalc, PivotFourZeroPivotAndOverflow) {
  auto r = testing_support::run_script(
      "pivotcalc", pivotcalc_main,
      "\"4\" Enter \"1\" Enter \"1\" Enter \"1\" Enter snap:quarter Enter \"x\" Enter "
      "\"0\" Enter \"1\" Enter \"1\" Enter \"1\" Enter snap:zero Enter \"x\" Enter "
      "\"1e308\" Enter \"1e308\" Enter \"1e308\" Enter \"1e308\" Enter snap:overflow");
  EXPECT_PRED2(starts, r.row("quarter", 9), "     │Результат: 0.75 ");
  EXPECT_PRED2(starts, r.row("zero", 9),
               "     │Результат: деление на ноль (ведущий элемент равен 0)");
  EXPECT_PRED2(starts, r.row("overflow", 9),
               "     │Результат: переполнение (результат выходит за пределы чисел)");
}

TEST(Pivotcalc, LetterAtAnElementReturnsToThePivotPrompt) {
  // Many returns in one run: the pivot loop restarts without piling up.
  std::string script;
  for (int i = 0; i < 200; ++i) script += "\"3\" Enter \"1\" Enter \"z\" Enter ";
  script += "snap:back \"q\" Enter";
  auto r = testing_support::run_script("pivotcalc", pivotcalc_main, script);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.row("back", 0), "Введите ведущий элемент:");
  EXPECT_EQ(r.row("back", 5), "");  // the framed window is gone
  EXPECT_EQ(r.row("end", 0), "Введите ведущий элемент: q");
}

TEST(Pivotcalc, EmptyPivotEndsAndBreakEndsWith255) {
  EXPECT_EQ(testing_support::run_script("pivotcalc", pivotcalc_main, "Enter").status, 0);
  EXPECT_EQ(testing_support::run_script("pivotcalc", pivotcalc_main, "\"2\" Enter Break").status,
            255);
}

}  // namespace
