// clusters driven by key scripts: the menu guards, the new-task prompts, the
// data file dialog and its messages, the grid, and the algorithm pages.
#include <gtest/gtest.h>

#include <string>

#include "testing/script_run.h"

int clusters_main();

namespace {

using testing_support::RunResult;

// Title key, then the script; the tests run in the program's source folder.
RunResult Play(const std::string& script) {
  return testing_support::run_script("clusters", clusters_main, "Space " + script);
}

// Row y (1-based) of a snapshot, trailing blanks removed.
std::string Row(const RunResult& r, const char* snap, int y) {
  std::string s = r.row(snap, y - 1);
  return s.substr(0, s.find_last_not_of(' ') + 1);
}

const std::string kNoData = "                  │         Данные не были введены         │";

// A new task of n x N read from `file`, ending on the message screen `snap`.
std::string Load(int n, int N, const std::string& file, const char* snap = "read") {
  return "Enter \"" + std::to_string(n) + "\" Enter \"" + std::to_string(N) +
         "\" Enter \"y\" \"y\" \"" + file + "\" Enter snap:" + snap + " Space ";
}

TEST(ClustersProgram, GuardsBeforeDataAndBeforeAnAlgorithm) {
  RunResult r = Play("Right Right Enter snap:solve Space Right Enter snap:quality Space");
  EXPECT_EQ(Row(r, "solve", 13), kNoData);
  EXPECT_EQ(Row(r, "quality", 13), "                  │            Выберите алгоритм           │");
}

TEST(ClustersProgram, DataFileMessages) {
  struct Case {
    std::string file;
    int row;
    std::string text;
    bool data;  // the solution menu opens afterwards
  };
  const Case cases[] = {
      {"tests/data/spectrum4.txt", 11, "    │Файл существует и нормально открыт", true},
      {"tests/data/short.txt", 12, "    │Прочитано чисел: 3 из 8, остальные равны 0", true},
      {"tests/data/bad.txt", 12, "    │Ошибка в данных: число 3 (объект 2, признак 1) - не число",
       false},
      {"tests/data/bad.txt", 13, "    │Данные из файла не введены", false},
      {"tests/data/missing.txt", 11, "    │Файла с именем tests/data/missing.txt нет на диске",
       false},
      {"tests/data", 11, "    │Файла с именем tests/data нет на диске", false},
      {"", 11, "    │Файла с именем  нет на диске", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    RunResult r = Play(Load(4, 2, c.file) + "Right Right Enter snap:after");
    EXPECT_EQ(Row(r, "read", c.row).substr(0, c.text.size()), c.text);
    EXPECT_EQ(Row(r, "after", 13) == kNoData, !c.data);
  }
}

TEST(ClustersProgram, NoFileAnswerAsksForOne) {
  RunResult r = Play("Enter \"4\" Enter \"2\" Enter \"y\" \"n\" snap:read");
  EXPECT_EQ(Row(r, "read", 11),
            "    │Создайте текстовый файл                                              │");
}

TEST(ClustersProgram, KeyboardEntryOnlyUpToNineByEight) {
  RunResult r = Play(
      "Enter \"10\" Enter \"8\" Enter \"n\" snap:big Space "
      "Enter \"9\" Enter \"9\" Enter \"n\" snap:wide Space "
      "Enter \"9\" Enter \"8\" Enter \"n\" snap:grid");
  EXPECT_EQ(Row(r, "big", 8), "    │Необходимо занести данные в файл" + std::string(37, ' ') + "│");
  EXPECT_EQ(Row(r, "wide", 8), Row(r, "big", 8));
  EXPECT_EQ(Row(r, "grid", 22),
            "     9   │       │       │       │       │       │       │       │");
}

TEST(ClustersProgram, ThirtyObjectsPageTheThresholdTable) {
  RunResult r = Play(Load(30, 2, "tests/data/thirty.txt") +
                     "Right Right Enter Enter snap:p1 Space snap:p2 Space snap:classes");
  EXPECT_EQ(Row(r, "p1", 1), "Пороговое расстояние: 14.5");
  EXPECT_EQ(Row(r, "p1", 5), "1       0.0" + std::string(58, ' ') + "1");
  EXPECT_EQ(Row(r, "p1", 22), "18     17.0  2.0" + std::string(53, ' ') + "2");
  EXPECT_EQ(Row(r, "p1", 24), "                  Для продолжения нажмите любую клавишу...");
  EXPECT_EQ(Row(r, "p2", 1), "19     18.0  3.0" + std::string(53, ' ') + "2");
  EXPECT_EQ(Row(r, "p2", 12), "30     29.0 14.0" + std::string(53, ' ') + "2");
  EXPECT_EQ(Row(r, "classes", 2), "1     1 2 3 4 5 6 7 8 9 10 11 12 13 14 15");
  EXPECT_EQ(Row(r, "classes", 3), "2     16 17 18 19 20 21 22 23 24 25 26 27 28 29 30");
}
}  // namespace

namespace {

TEST(ClustersProgram, SpectrumOnTheFourObjectFileThenItsQuality) {
  RunResult r = Play(Load(4, 2, "tests/data/spectrum4.txt") +
                     "Right Right Enter Up Enter snap:spectrum Space Right Enter snap:quality");
  const char* want[] = {
      "Ср.расстояние :  7.00",
      "A= 2.3 P=   2",
      "Последовательность элементов:",
      " 1   2   3   4",
      "",
      "Значение потенциальной функции: 1.00000 0.30000 0.00477 0.10260",
      "",
      "Последовательность дельта : 0.98412 -20.53047",
      "",
      "Класс Объекты",
      "1     1 2",
      "2     3 4",
  };
  for (int y = 1; y <= 12; ++y) EXPECT_EQ(Row(r, "spectrum", y), want[y - 1]);
  EXPECT_EQ(Row(r, "quality", 4), "Средняя мера близости между векторами внутри класса J1=0.30000");
  EXPECT_EQ(Row(r, "quality", 5), "Мера близости между классами J2=0.00433");
  EXPECT_EQ(Row(r, "quality", 7), "Критерий качества J=J1-J2=0.296");
  EXPECT_EQ(Row(r, "quality", 9), "Критерий качества J=(J1-J2)/(J1+J2)=0.972");
}

TEST(ClustersProgram, IdenticalObjectsLeaveTheCriterionUndefined) {
  // Spectrum puts all 50 in one class; the threshold run after it opens a
  // class per object (T = 0) and pages its long rows.
  RunResult r =
      Play(Load(50, 2, "tests/data/identical.txt") +
           "Right Right Enter Up Enter Space Right Enter snap:one Space "
           "Left Enter Enter snap:t1 Space Space Space Space Space Space Space Space Space Space "
           "Right Enter snap:many");
  EXPECT_EQ(Row(r, "one", 5), "Мера близости между классами J2=не определено");
  EXPECT_EQ(Row(r, "one", 7), "Критерий качества J=J1-J2=не определено");
  EXPECT_EQ(Row(r, "one", 9), "Критерий качества J=(J1-J2)/(J1+J2)=не определено");
  EXPECT_EQ(Row(r, "t1", 1), "Пороговое расстояние:  0.0");
  EXPECT_EQ(Row(r, "t1", 5), "1       0.0" + std::string(58, ' ') + "2 новый");
  EXPECT_EQ(Row(r, "many", 4), "Средняя мера близости между векторами внутри класса J1=0.00000");
  EXPECT_EQ(Row(r, "many", 5), "Мера близости между классами J2=1.00000");
  EXPECT_EQ(Row(r, "many", 9), "Критерий качества J=(J1-J2)/(J1+J2)=-1.000");
}

TEST(ClustersProgram, EscapesKeepThePreviousTaskAndClassification) {
  // Threshold on the typed example, then a new task and K-means are both
  // left at their prompts: the quality figures are still the threshold's.
  RunResult r = Play(
      "Enter \"3\" Enter \"2\" Enter \"n\" Enter Enter \"1\" Enter Enter \"4\" Enter Esc "
      "Right Right Enter Enter Space Space "
      "Left Left Enter \"5\" Enter \"7\" Esc "
      "Right Right Enter Down Down Enter \"2\" Enter Esc "
      "Right Enter snap:quality Space Left Left Enter snap:grid");
  EXPECT_EQ(Row(r, "quality", 1), "Ср.расстояние :  2.67");
  EXPECT_EQ(Row(r, "quality", 9), "Критерий качества J=(J1-J2)/(J1+J2)=0.599");
  EXPECT_EQ(Row(r, "grid", 10), "К    3   │ 4.0   │");
}

TEST(ClustersProgram, ReopenedGridKeepsValuesItShowsRounded) {
  RunResult r = Play(
      "Enter \"2\" Enter \"2\" Enter \"n\" Enter Enter \"2.25\" Esc "
      "Right Enter snap:grid Esc Right Enter Enter snap:threshold");
  EXPECT_EQ(Row(r, "grid", 8), "Ъ    2   │ 2.3   │");
  EXPECT_EQ(Row(r, "threshold", 1), "Пороговое расстояние:  1.1");  // 2.25 / 2, not 2.3 / 2
}

TEST(ClustersProgram, DataEntryDoesNothingAfterAFile) {
  RunResult r = Play(Load(4, 2, "tests/data/spectrum4.txt") + "Right Enter snap:menu");
  EXPECT_EQ(Row(r, "menu", 2),
            " │    Новая задача    Данные    Решение    Оценка качества    Выход в DOS     │");
}

}  // namespace
