// The checks of the initial data: their order, their questions and the three
// outcomes, without any screen.
#include "validation.h"

#include <gtest/gtest.h>

#include <functional>

#include "task_fixture.h"

namespace kvordesk {
namespace {

using test::TaskText;

// Answers every question the same way and remembers what was asked.
struct Recorder : TaskQuestions {
  // true means the user agrees to continue, which makes checkTask return kTaskKeep; false makes it
  // return kTaskStay.
  bool answer = true;
  std::vector<std::string> asked;
  bool ask(const std::string& text) override {
    asked.push_back(pc::cp866::to_utf8(text));
    return answer;
  }
};

// The questions are asked in code page 866; Recorder converts them to UTF-8 so that they compare
// with these literals.
const char* const kUsl = "Необходимо ввести ненулевое количество условий. Продолжить?";
const char* const kKrit = "Необходимо ввести ненулевое количество критериев. Продолжить?";
const char* const kAlt = "Необходимо ввести ненулевое количество альтернатив. Продолжить?";
const char* const kKv = "Необходимо ввести ненулевые кванты по критериям. Продолжить?";
const char* const kLpr =
    "Неправильно введена важность критериев (выражается числами 0,0.5,1). Продолжить?";
const char* const kZnach = "Не введены все значения альтернатив. Продолжить?";
const char* const kVer = "Не введены вероятности внешних условий. Продолжить?";
const char* const kSum = "Сумма вероятностей внешних условий не равна 1. Продолжить?";

// The number of conditions follows from the number of probabilities, so the two cannot disagree.
TaskText withProbs(std::vector<std::string> probs) {
  TaskText t = test::completeTask(static_cast<int>(probs.size()), 3, 3);
  t.probs = probs;
  return t;
}

TEST(Validation, ChecksInOrderWithTheirQuestions) {
  // Checks run in the order counts, quanta, preferences, values, probabilities, and the first
  // failure ends them with a single question. Cases with two defects pin that order.
  struct Case {
    const char* what;
    std::function<void(TaskText&)> change;
    const char* question;  // nullptr: every check passes
  } cases[] = {
      {"complete task", [](TaskText&) {}, nullptr},
      {"conditions empty", [](TaskText& t) { t.usl = ""; }, kUsl},
      {"conditions blank", [](TaskText& t) { t.usl = " "; }, kUsl},
      {"conditions 0 before a missing value",
       [](TaskText& t) {
         // The missing value would raise its own question, but the count is looked at first.
         t.usl = "0";
         t.values[0][0] = "";
       },
       kUsl},
      {"criteria 0", [](TaskText& t) { t.krit = "0"; }, kKrit},
      {"alternatives empty", [](TaskText& t) { t.alt = ""; }, kAlt},
      {"quantum 0", [](TaskText& t) { t.quanta[2] = "0"; }, kKv},
      {"quantum empty before a bad preference",
       [](TaskText& t) {
         t.quanta[0] = "";
         t.prefs[0] = "2";
       },
       kKv},
      {"quantum 0.0 passes", [](TaskText& t) { t.quanta[0] = "0.0"; }, nullptr},
      {"quantum blank passes", [](TaskText& t) { t.quanta[0] = " "; }, nullptr},
      {"preference 0,5", [](TaskText& t) { t.prefs[1] = "0,5"; }, kLpr},
      {"preference empty", [](TaskText& t) { t.prefs[2] = ""; }, kLpr},
      {"preference .5", [](TaskText& t) { t.prefs[2] = ".5"; }, kLpr},
      {"preferences 0, 0.5, 1 pass",
       [](TaskText& t) {
         // Preferences are compared as text with exactly these three spellings, which is why .5
         // and 0,5 fail above. Quanta are also judged by their text: "0" and empty fail, while
         // "0.0" passes here and is refused later by the solver.
         t.prefs = {"0", "0.5", "1"};
       },
       nullptr},
      {"value empty", [](TaskText& t) { t.values[2][8] = ""; }, kZnach},
      {"value abc passes", [](TaskText& t) { t.values[2][8] = "abc"; }, nullptr},
      {"one criterion skips quanta and preferences",
       [](TaskText& t) {
         t.krit = "1";
         t.quanta = {"0", "0", "0"};
         t.prefs = {"", "", ""};
       },
       nullptr},
      {"counts as letters check nothing after",
       [](TaskText& t) {
         // Letters are neither empty, blank nor "0", so the count checks pass. They read as the
         // number 0, so there are no values or probabilities to look at, and the task counts as
         // solvable here; solveTask refuses such counts itself.
         t.usl = "a";
         t.krit = "b";
         t.values[0][0] = "";
         t.probs[0] = "";
       },
       nullptr},
      {"probability empty", [](TaskText& t) { t.probs[1] = ""; }, kVer},
      {"probabilities not summing to 1",
       [](TaskText& t) {
         t.probs = {"0.5", "0.6", "0"};
       },
       kSum},
      {"Laplace needs no probabilities",
       [](TaskText& t) {
         // Probabilities are required for method 0 with more than one condition; methods 1 and 3
         // skip both the check for empty ones and the sum.
         t.ocen = 1;
         t.probs[1] = "";
       },
       nullptr},
      {"Hurwicz needs no probability sum",
       [](TaskText& t) {
         t.ocen = 3;
         t.probs[0] = "7";
       },
       nullptr},
      {"one condition needs no probabilities",
       [](TaskText& t) {
         t.usl = "1";
         t.probs = {"", "", ""};
       },
       nullptr},
  };
  for (const Case& c : cases) {
    TaskText t = test::completeTask(3, 3, 3);
    c.change(t);
    test::enter(t, true);
    Recorder q;
    int16_t result = checkTask(q);
    if (c.question) {
      // Stops before asked[0] is read from an empty list, and also proves that no second question
      // followed.
      ASSERT_EQ(q.asked.size(), 1u) << c.what;
      EXPECT_EQ(q.asked[0], c.question) << c.what;
      EXPECT_EQ(result, kTaskKeep) << c.what;
    } else {
      EXPECT_TRUE(q.asked.empty()) << c.what << ": " << (q.asked.empty() ? "" : q.asked[0]);
      EXPECT_EQ(result, kTaskSolvable) << c.what;
    }
  }
}

TEST(Validation, ProbabilitySumIsExactInSinglePrecision) {
  // The sum is compared with 1 without a tolerance. One 0.2 and eight 0.1 make 1 on paper, but
  // rounding in single precision misses it whether the 0.2 comes first or last, so the question is
  // asked.
  struct Case {
    std::vector<std::string> probs;
    bool passes;
  } cases[] = {
      {{"0.5", "0.5"}, true},
      {{"0.1", "0.2", "0.7"}, true},
      {{"0.3", "0.3", "0.4"}, true},
      {{"0.25", "0.25", "0.25", "0.25"}, true},
      {{"0.33", "0.33", "0.34"}, true},
      {{"0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.2"}, false},
      {{"0.2", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1"}, false},
      {{"0.5", "0.4"}, false},
  };
  for (const Case& c : cases) {
    test::enter(withProbs(c.probs), true);
    Recorder q;
    int16_t result = checkTask(q);
    EXPECT_EQ(result, c.passes ? kTaskSolvable : kTaskKeep) << c.probs.size() << " " << c.probs[0];
    if (!c.passes) {
      EXPECT_EQ(q.asked, std::vector<std::string>{kSum});
    }
  }
}

TEST(Validation, CancelKeepsTheDialogOpenAndCountsAreRead) {
  TaskText t = test::completeTask(2, 4, 5);
  // The last cell of the last condition: 4 criteria by 5 alternatives give indices 0 to 19.
  t.values[1][19] = "";
  test::enter(t, true);
  // Zeroed so that the values below can only come from checkTask, which stores the counts even
  // when the user declines.
  numUslTmp = numKritTmp = numAltTmp = 0;
  Recorder q;
  q.answer = false;
  EXPECT_EQ(checkTask(q), kTaskStay);
  EXPECT_EQ(q.asked, std::vector<std::string>{kZnach});
  EXPECT_EQ(numUslTmp, 2);
  EXPECT_EQ(numKritTmp, 4);
  EXPECT_EQ(numAltTmp, 5);
}

TEST(Validation, LooksAtTheEditCopiesOnly) {
  test::enter(test::completeTask(3, 3, 3), true);
  initLpr.Clear();  // the accepted copy plays no part
  initZnach[0].Clear();
  Recorder q;
  EXPECT_EQ(checkTask(q), kTaskSolvable);
  // Empty preferences in the edit copy now fail. The first check asked nothing, so the same
  // Recorder holds just this question.
  initLprTmp.Clear();
  EXPECT_EQ(checkTask(q), kTaskKeep);
  EXPECT_EQ(q.asked, std::vector<std::string>{kLpr});
}

}  // namespace
}  // namespace kvordesk
