// estimates driven by key scripts: the menu guards, the data-loss warning,
// the feature table, the checks of logical values in the grid and in the
// object to recognise, the threshold list and both recognition paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testing/script_run.h"

int estimates_main();

namespace {

using testing_support::RunResult;

RunResult Play(const std::string& script) {
  return testing_support::run_script("estimates", estimates_main, "Space " + script);
}

std::string Row(const RunResult& r, const char* snap, int y) {
  std::string s = r.row(snap, y - 1);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

int Tones(const RunResult& r, int hz) {
  return static_cast<int>(std::count_if(r.tones.begin(), r.tones.end(),
                                        [&](const pc::ToneChange& t) { return t.hz == hz; }));
}

// Counts, features D 0.5, D 1.0, L, and the training objects of the worked
// example; ends at the threshold of the one support set.
const std::string kExample =
    "Enter \"2\" Enter \"3\" Enter \"2\" Enter \"1\" Enter Space "
    "\"D\" Enter \"0.5\" Enter \"D\" Enter \"1\" Enter \"L\" Esc "
    "\"1\" Enter \"2\" Enter \"0\" Enter \"1.2\" Enter \"5\" Enter \"1\" PgDn "
    "\"4\" Enter \"2\" Enter \"1\" Esc ";
// From the menu bar on its first item: the recognition menu.
const std::string kRecognise = "Right Right Enter ";
// Through both classes' support-set screens to the result.
const std::string kSteps = "Space Space Space Space snap:result ";

TEST(EstimatesProgram, DataAndRecognitionNeedATask) {
  RunResult r = Play("snap:menu Right Enter snap:data Right Enter snap:recognise");
  EXPECT_EQ(r.snap("data").text, r.snap("menu").text);
  EXPECT_EQ(r.snap("recognise").text, r.snap("menu").text);
}

TEST(EstimatesProgram, BothRecognitionsOfTheWorkedExample) {
  RunResult r = Play(kExample + "\"2\" Enter " + kRecognise +
                     "Enter \"1.4\" Enter \"2.5\" Enter \"1\" Enter snap:set " + kSteps +
                     "Space Enter Down Enter \"1.4\" Enter \"2.5\" Enter \"1\" Enter snap:all");
  EXPECT_EQ(Row(r, "set", 1), "Класс 1");
  EXPECT_EQ(Row(r, "set", 3), "Опорное множество 1 (1,2,3):");
  EXPECT_EQ(Row(r, "set", 4), "Объект 1: сходство есть (++-)");
  EXPECT_EQ(Row(r, "set", 5), "Объект 2: сходство есть (+-+)");
  EXPECT_EQ(Row(r, "set", 8), "по 1-му опорному множеству: 2");
  EXPECT_EQ(Row(r, "result", 4), "Класс 1: 2");
  EXPECT_EQ(Row(r, "result", 5), "Класс 2: 1");
  EXPECT_EQ(Row(r, "result", 8), "к классу 1");
  EXPECT_EQ(Row(r, "all", 4), "Класс 1:   3.00");
  EXPECT_EQ(Row(r, "all", 5), "Класс 2:   3.00");
  EXPECT_EQ(Row(r, "all", 7), "По максимальной оценке близости объект отнесен");
  EXPECT_EQ(Row(r, "all", 8), "к классу 1");
}

TEST(EstimatesProgram, TriplesRefusedUntilTheThresholdsAreEntered) {
  RunResult r = Play(kExample + "Esc " + kRecognise + "Enter snap:refused Space " +
                     "Left Enter Down Down Enter \"3\" Enter " + "Right Enter Enter snap:asked");
  EXPECT_EQ(
      Row(r, "refused", 11), "         ┌" + [] {
        std::string s;
        for (int i = 0; i < 59; ++i) s += "─";
        return s;
      }() + "┐");
  EXPECT_EQ(Row(r, "refused", 13),
            "         │    Не заданы пороги сходства для опорных множеств         │");
  EXPECT_EQ(Row(r, "asked", 1), "Вводите значения признаков для распознаваемого объекта");
}

TEST(EstimatesProgram, AnAbandonedThresholdListKeepsTheThresholds) {
  // Threshold 2, then the list opened again and left with 3 typed and Esc.
  RunResult r = Play(kExample + "\"2\" Enter Right Enter Down Down Enter \"3\" Esc " +
                     "Right Enter Enter \"1.4\" Enter \"2.5\" Enter \"0\" Enter snap:set");
  EXPECT_EQ(Row(r, "set", 4), "Объект 1: сходство есть (+++)");
  EXPECT_EQ(Row(r, "set", 5), "Объект 2: сходства нет (+--)");
}

TEST(EstimatesProgram, LogicalCellsTakeOnlyZeroOrOne) {
  // Features D, D, L; a 2 in the logical cell stays under the cursor
  // through Enter and Esc, and the next key types over it.
  RunResult r = Play(
      "Enter \"2\" Enter \"3\" Enter \"1\" Enter \"1\" Enter Space "
      "\"D\" Down \"D\" Down \"L\" Esc Enter Enter \"2\" Enter Esc snap:kept \"1\" snap:typed "
      "Enter PgDn snap:page2");
  EXPECT_EQ(Row(r, "kept", 1), "   ВВОД ЗНАЧЕНИЙ ПРИЗНАКОВ ДЛЯ ОБЪЕКТОВ КЛАССА 1");
  EXPECT_EQ(Row(r, "kept", 6), "О    1   │ 0.0   │ 0.0   │ 2.0");
  EXPECT_EQ(Row(r, "typed", 6), "О    1   │ 0.0   │ 0.0   │ 1.0");
  EXPECT_EQ(Row(r, "page2", 1), "   ВВОД ЗНАЧЕНИЙ ПРИЗНАКОВ ДЛЯ ОБЪЕКТОВ КЛАССА 2");
  EXPECT_EQ(Row(r, "kept", 23), "Значения ЛОГИЧЕСКИХ признаков - 0 ИЛИ 1");
}

TEST(EstimatesProgram, FeatureMadeLogicalSendsTheGridBackToItsBadValue) {
  // All features D; class 2's object has 5 in feature 2; then feature 2 is
  // made logical through the data menu.
  RunResult r = Play(
      "Enter \"2\" Enter \"3\" Enter \"1\" Enter \"1\" Enter Space "
      "\"D\" Down \"D\" Down \"D\" Esc PgDn Enter \"5\" Esc \"1\" Enter "
      "Right Enter Enter Down \"L\" Esc snap:grid Esc snap:back \"1\" snap:typed Esc "
      "snap:menu");
  EXPECT_EQ(Row(r, "grid", 1), "   ВВОД ЗНАЧЕНИЙ ПРИЗНАКОВ ДЛЯ ОБЪЕКТОВ КЛАССА 1");
  EXPECT_EQ(Row(r, "back", 1), "   ВВОД ЗНАЧЕНИЙ ПРИЗНАКОВ ДЛЯ ОБЪЕКТОВ КЛАССА 2");
  EXPECT_EQ(Row(r, "typed", 6), "О    1   │ 0.0   │ 1.0   │ 0.0");
  EXPECT_EQ(Tones(r, 220), 1);
  EXPECT_EQ(Row(r, "menu", 2).find("Новая задача") != std::string::npos, true);
}

TEST(EstimatesProgram, FeatureTypesOtherThanDOrLAreAskedAgain) {
  // A blank type keeps the table open; an L feature skips its threshold.
  RunResult r = Play(
      "Enter \"2\" Enter \"3\" Enter \"1\" Enter \"1\" Enter Space "
      "\"l\" Enter snap:skipped \"d\" Esc snap:again \"d\" Esc snap:grid");
  EXPECT_EQ(Row(r, "skipped", 5), "  Y 1  │ l       │");
  EXPECT_EQ(Row(r, "skipped", 7), "  Y 2  │         │ 0.0");
  EXPECT_EQ(Row(r, "again", 1), "             ПРИЗНАКИ");
  EXPECT_EQ(Row(r, "again", 9), "  Y 3  │         │ 0.0");
  EXPECT_EQ(Row(r, "grid", 1), "   ВВОД ЗНАЧЕНИЙ ПРИЗНАКОВ ДЛЯ ОБЪЕКТОВ КЛАССА 1");
}

TEST(EstimatesProgram, ObjectToRecogniseTakesOnlyZeroOrOneForALogicalFeature) {
  RunResult r = Play(kExample + "\"2\" Enter " + kRecognise +
                     "Down Enter \"1\" Enter \"2\" Enter \"0.5\" Enter snap:again Esc snap:back");
  EXPECT_EQ(Row(r, "again", 5), "Признак 3:");
  EXPECT_EQ(Row(r, "back", 4), "Признак 2:");
  EXPECT_EQ(Row(r, "back", 5), "");
  EXPECT_EQ(Row(r, "back", 24), "Возврат - ESC");
}

TEST(EstimatesProgram, NewTaskAsksBeforeTheDataAreLost) {
  for (const char* answer : {"\"n\"", "Esc", "Shift-F6"}) {
    SCOPED_TRACE(answer);
    RunResult r = Play(kExample + "\"2\" Enter Enter snap:warning " + answer + " snap:after");
    EXPECT_EQ(Row(r, "warning", 13),
              "         │    ВНИМАНИЕ! Все данные текущей задачи будут ПОТЕРЯНЫ!    │");
    EXPECT_EQ(Row(r, "warning", 14),
              "         │    Продолжить (Y/N)?                                      │");
    EXPECT_EQ(Tones(r, 1046), 3);
    if (std::string(answer) == "Shift-F6")
      EXPECT_EQ(Row(r, "after", 13), Row(r, "warning", 13));
    else
      EXPECT_EQ(Row(r, "after", 13), "");
  }
  RunResult r = Play(kExample + "\"2\" Enter Enter \"y\" snap:counts");
  EXPECT_EQ(Row(r, "counts", 6),
            "    │Введите количество классов (2 -7):                                   │");
}

}  // namespace
