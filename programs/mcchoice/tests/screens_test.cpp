// mcchoice through its screens: entry, menus and the procedures' messages.
#include <gtest/gtest.h>

#include <string>

#include "testing/script_run.h"

// Plays keystroke scripts through the whole program and compares rows of named screen snapshots
// and the exit status. Session runs one script, so each script enters its own task from the title
// on; kToGrid stops at the empty grid, and kTask goes on to a filled one and back to the menu. A
// run whose script stops with the program still open is expected to end with status 3, a confirmed
// exit with 0. Refusals are also heard: two tests count the tones of 1046 Hz.
int mcchoice_main();

namespace {

testing_support::RunResult Session(const std::string& script) {
  return testing_support::run_script("mcchoice", &mcchoice_main, script);
}

// From the title to the estimates grid of a new task: criteria K1 "max",
// K2 "min", three alternatives.
const std::string kToGrid = R"(Enter Enter Enter "2" Down "3" Esc
  "Цена" Enter "руб" Enter "max" Enter "Вес" Enter "кг" Enter "min" Esc )";
// Fills the grid with (2, 4, 8) and (1, 2, 4) and leaves it.
const std::string kFill = R"(
  Del Del Del Del "2" Enter Del Del Del Del "4" Enter Del Del Del Del "8" Enter
  Del Del Del Del "1" Enter Del Del Del Del "2" Enter Del Del Del Del "4" Esc )";
// Both parts must stay defined above this line: strings at namespace scope in one source file are
// built in order of definition, and joining one not yet built is undefined. The Esc closing kFill
// leaves the grid, so what is appended starts with menu keys.
const std::string kTask = kToGrid + kFill;

// One script, one snapshot and one row of it. The name only labels a failure, so it should state
// the rule that the case checks.
struct PathCase {
  const char* name;
  // A std::string, unlike the other texts, because many scripts are joined at run time from
  // kToGrid or kTask and a tail.
  std::string script;
  int row;  // 1-based row of snapshot "s"
  // Compared for equality with the row, so leading blanks and frame characters count, and an empty
  // text expects an empty row.
  const char* text;
};

TEST(Mcchoice, Paths) {
  // The numbers follow from the matrix of kTask. Express divides K1 by its maximum 8, giving 0.25,
  // 0.50, 1.00, and divides the K2 minimum 1 by each value, giving 1.00, 0.50, 0.25; the smaller
  // of each column is the row Pc 0.25, 0.50, 0.25. In the domination example A2 doubles A1 on both
  // criteria: with weights 7 and 1 that is 2^7 = 128 for the new variant against 2 for the base,
  // so the new one wins.
  const PathCase cases[] = {
      {"counts out of range are refused on Esc", R"(Enter Enter Enter "8" Down "3" Esc "0" snap:s)",
       23, "Количество критериев - от 2 до 7"},
      {"the second count is checked after the first",
       R"(Enter Enter Enter "2" Down "9" Esc snap:s)", 23, "Количество альтернатив - от 2 до 8"},
      {"valid counts open the criteria table", R"(Enter Enter Enter "2" Down "3" Esc snap:s)", 1,
       "             ЧАСТНЫЕ   КРИТЕРИИ"},
      {"a direction with a blank is refused",
       R"(Enter Enter Enter "2" Down "3" Esc Enter Enter "Ma " Enter Enter Enter "min" Esc
          snap:s)",
       5, "  K 1  │              │          │   MA"},
      {"F10 in the table goes back to the menu without the grid",
       R"(Enter Enter Enter "2" Down "3" Esc F10 snap:s)", 2,
       " │          Задача        Решение         Выход                      │"},
      {"nothing is solved before a complete entry",
       R"(Enter Enter Enter "2" Down "3" Esc F10 Right Enter snap:s)", 4, ""},
      {"F10 in the grid leaves the matrix as it was",
       kTask + R"(Enter Down Down Enter Del Del Del Del Del "9" F10 Enter Down Down Enter snap:s)",
       6, "И   К1   │ 2.00  │ 4.00  │ 8.00"},
      {"a value with more decimals survives the grid",
       kToGrid + R"(Del Del Del Del "1.005" Enter "1" Enter "1" Enter "1" Enter "1" Enter "1" Esc
          Enter Down Down Enter Esc Right Enter Enter "0.5" Enter snap:s)",
       6, "И   К1   │ 1.00  │ 1.00  │ 1.00"},
      {"the express threshold must lie strictly between 0 and 1",
       kTask + R"(Right Enter Enter "1" Enter "0" Enter "." Enter snap:s)", 1,
       "Введите пороговое значение вероятности:"},
      {"Esc at the threshold returns to the menu", kTask + R"(Right Enter Enter Esc snap:s)", 2,
       " │          Задача        Решение         Выход                      │"},
      {"a list of one alternative ends the procedure",
       kTask + R"(Right Enter Down Enter "2" Enter Enter snap:s)", 2,
       " │          Задача        Решение         Выход                      │"},
      {"Esc in the list asks the previous entry again",
       kTask + R"(Right Enter Down Enter "2" Enter "3" Esc "1" Enter "3" Enter Enter snap:s)", 4,
       "К        │  A1   │  A3"},
      {"a ninth entry ends the list",
       kTask + R"(Right Enter Down Enter "1" Enter "1" Enter "1" Enter "1" Enter "1" Enter
          "1" Enter "1" Enter "1" Enter snap:s)",
       4, "К        │  A1   │  A1   │  A1   │  A1   │  A1   │  A1   │  A1   │  A1"},
      {"the domination example",
       kTask + R"(Right Enter Down Down Enter "1" Enter "2" Enter "7" Enter "1" Enter snap:s)", 12,
       "Новый вариант лучше базового"},
      {"Esc at the new variant asks the base again",
       kTask + R"(Right Enter Down Down Enter "1" Enter Esc snap:s)", 1,
       "Введите номер базового варианта:"},
      {"Esc at a later weight asks the previous one",
       kTask + R"(Right Enter Down Down Enter "1" Enter "2" Enter "3" Enter Esc snap:s)", 4,
       "Критерий 1:"},
      {"answering N to the new-task warning keeps the task",
       kTask + R"(Enter Enter "n" Right Enter Enter "0.5" Enter snap:s)", 10,
       "И   Pc   │ 0.25  │ 0.50  │ 0.25"},
      {"an extended key is no answer to the warning",
       kTask + R"(Enter Enter Alt-2 Shift-F6 snap:s)", 13,
       "         │    ВНИМАНИЕ! Все данные текущей задачи будут ПОТЕРЯНЫ!    │"},
      {"a zero estimate on a MIN criterion is refused with a message",
       kToGrid + R"(Del Del Del Del "2" Esc Right Enter Enter "0.5" Enter snap:s)", 13,
       "                  │    Оценка по критерию К2 равна нулю    │"},
      {"a zero estimate on a MAX criterion stops scalarization",
       kToGrid +
           R"(Enter "1" Enter Enter "1" Enter "1" Enter "1" Esc Right Enter Down Enter "1" Enter "2" Enter
          Enter Enter Enter Enter snap:s)",
       13, "                  │  Безразмерная оценка по К1 равна нулю  │"},
      {"a domination fault notice leaves no hint beside the key wait",
       kToGrid +
           R"(Del Del Del Del "0" Esc Right Enter Down Down Enter "1" Enter "2" Enter "1" Enter
          "1" Enter snap:s)",
       24, "                  Для продолжения нажмите любую клавишу..."},
  };
  // Failures are expectations, not assertions, so one broken path does not hide the ones after it.
  for (const auto& c : cases) {
    auto r = Session(c.script);
    // None of these scripts confirms the exit. A 0 here would mean that the keys took another way
    // through the menus, so the snapshot might show the wrong screen.
    EXPECT_EQ(r.status, 3) << c.name << "\n" << r.err;
    // The table counts rows from 1 but row() counts from 0, hence the subtraction.
    EXPECT_EQ(r.row("s", c.row - 1), c.text) << c.name;
  }
}

// Checks that upper-casing comes before the refusal: the snapshot taken after the failed Esc
// already shows "min" as MIN. "MAX" is then typed without moving, so the refusal must have left
// the cursor on the faulty direction.
TEST(Mcchoice, DirectionsAreUpperCasedAndCheckedWithAClick) {
  auto r = Session(R"(Enter Enter Enter "2" Down "3" Esc Enter Enter "Ma " Enter Enter Enter
      "min" Esc snap:refused "MAX" Esc snap:grid)");
  int clicks = 0;
  // The comparison adds 1 for a tone of 1046 Hz and 0 for another, so other sounds do not disturb
  // the count.
  for (const auto& t : r.tones) clicks += t.hz == 1046;
  // The first Esc must click and the second, with both directions valid, must not.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(r.row("refused", 6), "  K 2  │              │          │   MIN");
  EXPECT_EQ(r.row("grid", 0), "   ВВОД ВЕКТОРНЫХ ОЦЕНОК");
}

TEST(Mcchoice, AnEstimateBeyondTheRealIsRefusedAtItsCell) {
  // Three hundred nines (the cell keeps 255) in K1 A2: Esc clicks and the walk
  // stays there; once the text is a number the grid is left.
  const std::string nines = "\"" + std::string(300, '9') + "\"";
  // Del removes forward from the cursor, so after Home it takes one Del for each of the 255
  // characters kept to empty the cell.
  std::string dels;
  for (int i = 0; i < 255; ++i) dels += "Del ";
  // The first Enter moves from A1 to A2, and the four Del clear the "0.00" shown there. After "5"
  // and Esc the menu keys open the grid again, which shows what was really stored.
  auto r = Session(kToGrid + "Enter Del Del Del Del " + nines + " Esc snap:refused Home " + dels +
                   "\"5\" Esc Enter Down Down Enter snap:grid");
  int clicks = 0;
  for (const auto& t : r.tones) clicks += t.hz == 1046;
  EXPECT_EQ(clicks, 1);
  // The title proves that the refused Esc did not leave the grid. A number of 255 nines would
  // still fit a double, so the limit met here is a narrower one.
  EXPECT_EQ(r.row("refused", 0), "   ВВОД ВЕКТОРНЫХ ОЦЕНОК");
  // Only A2 changed; its neighbours keep the initial 0.00.
  EXPECT_EQ(r.row("grid", 5), "И   К1   │ 0.00  │ 5.00  │ 0.00");
}

TEST(Mcchoice, ExitTakesYesOnly) {
  // Both "n" and Esc must return to the menu with the exit item still selected, because the script
  // presses just Enter to be asked again.
  EXPECT_EQ(Session(R"(Enter Left Enter "n" Enter Esc Enter "Y")").status, 0);
  EXPECT_EQ(Session(R"(Enter Left Enter Esc snap:s)").row("s", 1),
            " │          Задача        Решение         Выход                      │");
}

}  // namespace
