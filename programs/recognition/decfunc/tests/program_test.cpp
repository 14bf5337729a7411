// decfunc and decfunc2 driven by key scripts: the menu guards, the new-task
// prompts, the class pages, the perceptron trace and give-up, and the
// recognition screens of both builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testing/script_run.h"

// main.cpp defines both entries at global scope and program.h does not declare them. The
// declarations must stay outside the unnamed namespace below, where they would name different
// functions and fail to link.
int decfunc_main();
int decfunc2_main();

namespace {

using testing_support::RunResult;

// Puts one Space in front of each script, so the scripts below are written from the menu bar on.
RunResult Play(const std::string& script, bool second = false) {
  return testing_support::run_script(second ? "decfunc2" : "decfunc",
                                     second ? decfunc2_main : decfunc_main, "Space " + script);
}

// Row y (1-based) of a snapshot, trailing blanks removed.
std::string Row(const RunResult& r, const char* snap, int y) {
  // Snapshot rows count from 0, screen rows from 1. For a blank row find_last_not_of returns npos,
  // and npos + 1 wraps to 0, so the result is an empty string.
  std::string s = r.row(snap, y - 1);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

// A new task of two classes, one object each, two features, ending in the
// grid of class 1 with the cursor on its first cell.
const std::string kTwoByOne = "Enter \"2\" Enter \"2\" Enter \"1\" Enter \"1\" Enter Space ";
// (1,1) in class 1 and (3,3) in class 2.
const std::string kCorners = kTwoByOne + "\"1\" Enter \"1\" PgDn \"3\" Enter \"3\" Esc ";
// From the menu bar on "Новая задача": the decision functions menu.
const std::string kBuild = "Right Right Enter ";

// The three entries refuse in different ways: the data entry is ignored until a grid has been
// opened, while building and recognition each show a notice that a key has to dismiss before the
// menu goes on.
TEST(DecfuncProgram, GuardsBeforeDataAndBeforeTheFunctions) {
  RunResult r = Play(
      "snap:menu Right Enter snap:data Right Enter snap:build Space "
      "Right Enter snap:recognise Space");
  EXPECT_EQ(r.snap("data").text, r.snap("menu").text);  // no grid, no message
  EXPECT_EQ(Row(r, "build", 13), "                  │         Данные не были введены         │");
  EXPECT_EQ(Row(r, "recognise", 13),
            "                  │      Не построены решающие функции     │");
}

// Left from the first entry wraps round to the exit entry. Esc, Shift-F6 and Alt-2 leave the
// question standing; "n" closes it, and the second Enter opens it again for "y".
TEST(DecfuncProgram, ExitQuestionWaitsForYesOrNo) {
  RunResult r = Play("Left Enter Esc Shift-F6 Alt-2 snap:asked \"n\" snap:back Enter \"y\"");
  EXPECT_EQ(Row(r, "asked", 13), "                  │    Вы хотите закончить работу (Y/N) ?  │");
  EXPECT_EQ(Row(r, "back", 13), "");
  EXPECT_EQ(r.status, 0);
}

// The classes (1,1) and (3,3) with the object (2,2) give 6 for both functions, so the first class
// wins. The recognition format {2, 0} prints the 6 without decimals, padded to two columns, while
// the table uses {5, 1}.
TEST(DecfuncProgram, MinimumDistanceTableAndTheTieToClassOne) {
  RunResult r = Play(kCorners + kBuild + "Enter snap:table Space " +
                     "Right Enter \"2\" Enter \"2\" Enter snap:result");
  EXPECT_EQ(Row(r, "table", 1),
            "Коэффициенты решающих функций по критерию минимального расстояния");
  EXPECT_EQ(Row(r, "table", 3), "Класс 1:   2.0   2.0  -2.0");
  EXPECT_EQ(Row(r, "table", 4), "Класс 2:   6.0   6.0 -18.0");
  EXPECT_EQ(Row(r, "table", 23), "Для продолжения нажмите любую клавишу...");
  EXPECT_EQ(Row(r, "result", 2), "Решающие функции построены по критерию МИНИМАЛЬНОГО РАССТОЯНИЯ");
  EXPECT_EQ(Row(r, "result", 4), "РЕЗУЛЬТАТЫ РАСПОЗНАВАНИЯ");
  EXPECT_EQ(Row(r, "result", 6), "Значения решающих функций:");
  EXPECT_EQ(Row(r, "result", 7), "Класс  1:  6");
  EXPECT_EQ(Row(r, "result", 8), "Класс  2:  6");
  EXPECT_EQ(Row(r, "result", 10), "Объект отнесен к классу 1");
}

TEST(DecfuncProgram, PagesWrapAndKeepTheirValuesExactly) {
  // 2.25 shows as 2.3 but paging away and back does not round it.
  RunResult r = Play(kTwoByOne + "PgUp snap:up \"7\" PgDn snap:down \"2.25\" PgUp PgDn " +
                     "snap:back Esc " + kBuild + "Enter snap:table");
  EXPECT_EQ(Row(r, "up", 1), "   ВВОД ЗНАЧЕНИЙ ПРИЗНАКОВ ДЛЯ ОБЪЕКТОВ КЛАССА 2");
  EXPECT_EQ(Row(r, "up", 24), "Предыд./след. класс - PgUp/PgDn, окончание ввода - ESC");
  EXPECT_EQ(Row(r, "down", 1), "   ВВОД ЗНАЧЕНИЙ ПРИЗНАКОВ ДЛЯ ОБЪЕКТОВ КЛАССА 1");
  EXPECT_EQ(Row(r, "back", 6), "О    1   │ 2.3   │ 0.0");
  EXPECT_EQ(Row(r, "table", 3), "Класс 1:   4.5   0.0  -5.1");
  EXPECT_EQ(Row(r, "table", 4), "Класс 2:  14.0   0.0 -49.0");
}

// NewTask lowers the stage and the data flag before its first prompt, so leaving at any prompt
// already has this effect.
TEST(DecfuncProgram, AbandonedNewTaskLeavesNeitherDataNorFunctions) {
  // Functions built, then three classes asked for, Esc at class 2 and again
  // at class 1: the old grid and functions are gone with the new task.
  RunResult r = Play(kCorners + kBuild + "Enter Space " +
                     "Left Left Enter \"3\" Enter \"2\" Enter \"1\" Enter Esc snap:back Esc " +
                     "Right snap:menu Enter snap:data Right Enter snap:build Space " +
                     "Right Enter snap:recognise Space");
  // Esc at class 2 goes back to class 1 with its earlier answer erased, and the line for class 2
  // is blank again.
  EXPECT_EQ(Row(r, "back", 9),
            "    │Класс 1:                                                             │");
  EXPECT_EQ(Row(r, "back", 10),
            "    │                                                                     │");
  // Equal text before and after Enter shows that the data entry opened nothing, although the
  // abandoned answers followed a complete task.
  EXPECT_EQ(r.snap("data").text, r.snap("menu").text);  // no grid
  EXPECT_EQ(Row(r, "build", 13), "                  │         Данные не были введены         │");
  EXPECT_EQ(Row(r, "recognise", 13),
            "                  │      Не построены решающие функции     │");
}

// Build returns on Esc before it touches the stage, so the data stays usable but recognition is
// still refused.
TEST(DecfuncProgram, EscInTheMethodMenuChangesNothing) {
  RunResult r = Play(kCorners + kBuild + "Esc Right Enter snap:recognise");
  EXPECT_EQ(Row(r, "recognise", 13),
            "                  │      Не построены решающие функции     │");
}

// Enter on an untouched cell leaves its zero, which is how class 1 gets the object (0,0) before
// (1,1).
TEST(DecfuncProgram, PerceptronGivesUpOnInseparableClassesAndStillRecognises) {
  const std::string x_or =
      "Enter \"2\" Enter \"2\" Enter \"2\" Enter \"2\" Enter Space "
      "Enter Enter \"1\" Enter \"1\" PgDn Enter \"1\" \"1\" Esc ";
  // One Down selects the perceptron with a function per class, two select the one with a function
  // per pair. Both must give up and still let recognition run on the rows they have.
  for (const char* method : {"Down", "Down Down"}) {
    SCOPED_TRACE(method);
    // The "n" declines the trace, so the give-up message is the first screen after the training.
    RunResult r = Play(x_or + kBuild + method + " Enter \"n\" snap:gave Space " +
                       "Right Enter \"1\" Enter \"1\" Enter snap:result");
    EXPECT_EQ(Row(r, "gave", 1), "Слишком много итераций");
    EXPECT_EQ(Row(r, "gave", 2), "Возможно, классы линейно неразделимы");
    EXPECT_EQ(Row(r, "gave", 3), "Для продолжения нажмите любую клавишу...");
    // The message comes with an error tone; the test looks for 220 Hz anywhere among the recorded
    // tone changes.
    EXPECT_TRUE(std::any_of(r.tones.begin(), r.tones.end(),
                            [](const pc::ToneChange& t) { return t.hz == 220; }));
    EXPECT_EQ(Row(r, "result", 4), "РЕЗУЛЬТАТЫ РАСПОЗНАВАНИЯ");
  }
}

// The first object gives 0 and is corrected, which raises the constant to 1. The second line
// therefore starts with the row 0, 0, 1; its object (1,1) also belongs to class 1 and gives 1, so
// no correction follows.
TEST(DecfuncProgram, TracePausesAtTheFootOfTheScreen) {
  RunResult r = Play(
      "Enter \"2\" Enter \"2\" Enter \"2\" Enter \"2\" Enter Space "
      "Enter Enter \"1\" Enter \"1\" PgDn Enter \"1\" \"1\" Esc " +
      kBuild + "Down Enter \"y\" snap:page1 Space snap:page2");
  EXPECT_EQ(Row(r, "page1", 1),
            "Коэффициенты (1 2 ... N+1)        Объект              Функция     Коррекция");
  EXPECT_EQ(Row(r, "page1", 2),
            "  0.0   0.0   0.0                  0.0  0.0             0.0       Да");
  EXPECT_EQ(Row(r, "page1", 3),
            "  0.0   0.0   1.0                  1.0  1.0             1.0       Нет");
  EXPECT_EQ(Row(r, "page1", 23), "Для продолжения нажмите любую клавишу...");
  // Page 2 repeats the header, then goes on with the 22nd step, so the first line below the header
  // has to differ.
  EXPECT_EQ(Row(r, "page2", 1), Row(r, "page1", 1));
  EXPECT_NE(Row(r, "page2", 2), Row(r, "page1", 2));
}

// Esc on feature 2 blanks its line and asks feature 1 again, with the 5 erased. Only an Esc on
// feature 1 would leave the screen.
TEST(DecfuncProgram, FeatureEntryStepsBackOnEsc) {
  RunResult r = Play(kCorners + kBuild + "Enter Space Right Enter \"5\" Enter \"6\" Esc snap:back");
  EXPECT_EQ(Row(r, "back", 1), "Решающие функции построены по критерию МИНИМАЛЬНОГО РАССТОЯНИЯ");
  EXPECT_EQ(Row(r, "back", 2), "Введите признаки распознаваемого объекта");
  EXPECT_EQ(Row(r, "back", 4), "Признак 1:");
  EXPECT_EQ(Row(r, "back", 5), "");
  EXPECT_EQ(Row(r, "back", 24), "Возврат - ESC");
}

// Same classes as in the minimum-distance test, but the object (2.5, 2) breaks the tie: 5 + 4 - 2
// = 7 against 15 + 12 - 18 = 9. The second build prints these with the format {5, 2}, and its grid
// cells have two decimals as well.
TEST(Decfunc2Program, ShowsTwoDecimals) {
  RunResult r =
      Play(kTwoByOne + "snap:grid \"1\" Enter \"1\" PgDn \"3\" Enter \"3\" Esc " + kBuild +
               "Enter snap:table Space Right Enter \"2.5\" Enter \"2\" Enter snap:result",
           true);
  EXPECT_EQ(Row(r, "grid", 6), "О    1   │ 0.00  │ 0.00");
  EXPECT_EQ(Row(r, "table", 4), "Класс 2:   6.00   6.00 -18.00");
  EXPECT_EQ(Row(r, "result", 7), "Класс  1:  7.00");
  EXPECT_EQ(Row(r, "result", 8), "Класс  2:  9.00");
  EXPECT_EQ(Row(r, "result", 10), "Объект отнесен к классу 2");
}

}  // namespace
