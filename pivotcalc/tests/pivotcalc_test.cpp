// pivotcalc: the rectangle rule and the program's loops and ways out.
#include <gtest/gtest.h>

#include "pivot.h"
#include "testing/script_run.h"

// These tests check the rectangle rule directly and then the whole program by scripted keys. In a
// script, quoted text is typed, key names are pressed and snap stores the screen under a name for
// later row checks. The program asks for a pivot, then for three elements in a framed window, and
// after a result it asks for elements again with the same pivot.
int pivotcalc_main();

namespace {

bool starts(const std::string& row, const std::string& text) { return row.rfind(text, 0) == 0; }

TEST(Pivot, RectangleRule) {
  // The rule is (aij * ars - arj * ais) / ars, here (3 * 2 - 4 * 5) / 2 = -7.
  EXPECT_EQ(pivotcalc::rectangle_rule(2, 3, 4, 5), -7.0);
  EXPECT_EQ(pivotcalc::rectangle_rule(4, 1, 1, 1), 0.75);
  EXPECT_EQ(pivotcalc::rectangle_rule(-0.5, 1, 2, 3), 13.0);
  // A zero pivot yields an empty optional instead of a division.
  EXPECT_FALSE(pivotcalc::rectangle_rule(0, 1, 1, 1));
}

TEST(Pivotcalc, ResultsInTheFramedWindow) {
  auto r =
      testing_support::run_script("pivotcalc", pivotcalc_main,
                                  "\"2\" Enter \"3\" Enter \"4\" Enter \"5\" Enter snap:first Up "
                                  "\"1\" Enter \"1\" Enter \"1\" Enter snap:same_pivot");
  // The script stops after a result without a key that ends the program, and the run then reports
  // status 3.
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

TEST(Pivotcalc, PivotFourAndZeroPivot) {
  // The letter x at the first element leads back to the pivot prompt, which is how the 0 becomes
  // the new pivot. All three elements are still asked for before the zero is reported.
  auto r = testing_support::run_script(
      "pivotcalc", pivotcalc_main,
      "\"4\" Enter \"1\" Enter \"1\" Enter \"1\" Enter snap:quarter Enter \"x\" Enter "
      "\"0\" Enter \"1\" Enter \"1\" Enter \"1\" Enter snap:zero");
  EXPECT_PRED2(starts, r.row("quarter", 9), "     │Результат: 0.75 ");
  EXPECT_PRED2(starts, r.row("zero", 9),
               "     │Результат: деление на ноль (ведущий элемент равен 0)");
}

TEST(Pivotcalc, LetterAtAnElementReturnsToThePivotPrompt) {
  // Many returns in one run: the pivot loop restarts without piling up.
  std::string script;
  // Each round enters pivot 3 and one element, then leaves at the second element with a letter.
  for (int i = 0; i < 200; ++i) script += "\"3\" Enter \"1\" Enter \"z\" Enter ";
  script += "snap:back \"q\" Enter";
  auto r = testing_support::run_script("pivotcalc", pivotcalc_main, script);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.row("back", 0), "Введите ведущий элемент:");
  EXPECT_EQ(r.row("back", 5), "");  // the framed window is gone
  EXPECT_EQ(r.row("end", 0), "Введите ведущий элемент: q");
}

TEST(Pivotcalc, EmptyPivotEndsAndBreakEndsWith255) {
  // An empty pivot is a normal end with status 0, while Break at an element prompt gives 255.
  EXPECT_EQ(testing_support::run_script("pivotcalc", pivotcalc_main, "Enter").status, 0);
  EXPECT_EQ(testing_support::run_script("pivotcalc", pivotcalc_main, "\"2\" Enter Break").status,
            255);
}

}  // namespace
