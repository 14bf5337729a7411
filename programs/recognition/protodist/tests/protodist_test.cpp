// protodist: distances, and scripted sessions through its screens.
#include <gtest/gtest.h>

#include "distance.h"
#include "testing/script_run.h"

// Checks protodist in two ways: the distance function directly, and the whole program through
// scripted keys. Session hands a script and the program's entry point to run_script, and the tests
// compare the exit status and rows of named screen snapshots. A script that leaves by Esc at the
// first count or by Alt-Q expects status 0; one that runs out while the program still waits
// expects 3.
int protodist_main();

namespace {

testing_support::RunResult Session(std::string_view script) {
  return testing_support::run_script("protodist", &protodist_main, script);
}

// Only the first n features count: over two, 3 and 4 give 5, and the third, 12, makes it 13. The
// 100 in the fifth place would show if the count were ignored.
TEST(Distance, IsEuclideanOverTheUsedFeatures) {
  const double p[5] = {0, 0, 0, 0, 0};
  const double x[5] = {3, 4, 12, 0, 100};
  EXPECT_DOUBLE_EQ(protodist::Distance(p, x, 2), 5.0);
  EXPECT_DOUBLE_EQ(protodist::Distance(p, x, 3), 13.0);
  EXPECT_DOUBLE_EQ(protodist::Distance(x, x, 5), 0.0);
}

// The first two Enter keys in the grid pass over object 1, whose blank cells then count as 0, and
// object 2 gets 3 and 4. Against the prototype (0, 0) that lists 0.0 and 5.0.
TEST(Protodist, ListsTheDistancesOfAPrototypeAndLeavesWithAltQ) {
  auto r = Session(R"(
    "2" Enter "2" Enter snap:grid
    Enter Enter "3" Enter "4" Esc snap:proto
    "0" Enter "0" Enter snap:list Alt-Q)");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.row("grid", 0), "   ВВОД ЗНАЧЕНИЙ ПРИЗНАКОВ ДЛЯ ОБЪЕКТОВ ОБУЧАЮЩЕГО МНОЖЕСТВА");
  EXPECT_EQ(r.row("grid", 23), "Окончание ввода - ESC, выход - Alt-Q");
  EXPECT_EQ(r.row("grid", 5), "О    1   │       │");
  EXPECT_EQ(r.row("proto", 0), "Вводите значения признаков для прототипа");
  EXPECT_EQ(r.row("proto", 2), "Признак 1:");
  EXPECT_EQ(r.row("proto", 23), "Возврат - ESC, выход - Alt-Q");
  EXPECT_EQ(r.row("list", 2), " Объект   Расстояние");
  EXPECT_EQ(r.row("list", 3), "   1         0.0");
  EXPECT_EQ(r.row("list", 4), "   2         5.0");
  EXPECT_EQ(r.row("list", 23), "Alt-Q - выход, ESC - корр. данных, др.клавиша - новый прототип");
}

struct PathCase {
  const char* name;
  const char* script;
  int status;
  // A negative row means that just the status is compared.
  int row;
  const char* text;  // that row of the last snapshot
};

TEST(Protodist, Paths) {
  // In the minus case -2 against 1 lists 3.0, where a lost sign would list 1.0. In the revisit
  // case 2.25 against 2.3 lists 0.1, where a value replaced by its rounded display would list 0.0.
  const PathCase cases[] = {
      {"esc at the object count ends", "Esc", 0, -1, ""},
      {"esc at the feature count asks the objects again", R"("3" Enter Esc snap:s)", 3, 0,
       "Введите количество объектов (2 -9):"},
      {"counts out of range are asked again", R"("1" Enter "10" Enter snap:s)", 3, 0,
       "Введите количество объектов (2 -9):"},
      {"alt-q in the grid ends at once", R"("2" Enter "2" Enter "5" Alt-Q)", 0, -1, ""},
      {"alt-q at a prototype feature ends", R"("2" Enter "2" Enter Esc "1" Alt-Q)", 0, -1, ""},
      {"a leading minus makes a negative value",
       R"("2" Enter "2" Enter "-2" Esc "1" Enter "0" Enter snap:s)", 3, 3, "   1         3.0"},
      {"esc at a later feature asks the previous one again",
       R"("2" Enter "2" Enter Esc "7" Enter Esc "3" Enter "4" Enter snap:s)", 3, 4,
       "   2         5.0"},
      {"esc at the first feature goes back to the grid", R"("2" Enter "2" Enter Esc Esc snap:s)", 3,
       23, "Окончание ввода - ESC, выход - Alt-Q"},
      {"another key asks a new prototype",
       R"("2" Enter "2" Enter Esc "0" Enter "0" Enter "x" "3" Enter "4" Enter snap:s)", 3, 3,
       "   1         5.0"},
      // 2.25 is shown as 2.3 when the grid is shown again, but is kept exact.
      {"a value survives a revisit of the grid",
       R"("2" Enter "2" Enter "2.25" Esc "0" Enter "0" Enter Esc snap:g Esc
          "2.3" Enter "0" Enter snap:s)",
       3, 3, "   1         0.1"},
  };
  for (const auto& c : cases) {
    auto r = Session(c.script);
    EXPECT_EQ(r.status, c.status) << c.name;
    if (c.row >= 0) {
      EXPECT_EQ(r.row("s", c.row), c.text) << c.name;
    }
  }
}

// Typed numbers come back with one decimal, while cells never filled stay blank instead of showing
// 0.0.
TEST(Protodist, GridShowsTheCurrentValuesOnReturn) {
  auto r = Session(R"("2" Enter "2" Enter "2.25" Enter "-1" Esc Esc snap:g)");
  EXPECT_EQ(r.row("g", 5), "О    1   │ 2.3   │ -1.0");
  EXPECT_EQ(r.row("g", 7), "Ъ    2   │       │");
}

}  // namespace
