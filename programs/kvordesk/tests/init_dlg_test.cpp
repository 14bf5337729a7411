// The initial-data dialogs driven by scripts: a whole task typed in, the
// sub-dialogs' frames, paging, Cancel, the changed-task question, the
// criteria rule and what OK does to the decision command.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "commands.h"
#include "framework/view.h"
#include "kvor.h"
#include "task_fixture.h"
#include "testing/script_run.h"

// Plays scripts of keys and clicks against the initial-data dialogs, then checks both the
// snapshots and the task's global variables. The program runs in the test's own process, so a test
// can prepare those globals before the run and read the outcome after it. They also survive from
// one run to the next, which is why each case first clears them or loads a known task. The click
// constants are fixed screen cells and must follow the dialog layouts.
int kvordesk_main();

namespace kvordesk {
namespace {

using testing_support::RunResult;

// Runs `script`, then leaves whatever dialogs are open and quits.
RunResult run(std::string_view script) {
  // The three Esc close what the script left open, a message or sub-dialog first and the main
  // dialog last, so an unconfirmed main dialog ends as cancelled. Tests that read globals
  // afterwards see the state after that cancel.
  RunResult r = testing_support::run_script("kvordesk", kvordesk_main,
                                            std::string(script) + " Esc Esc Esc Alt-X");
  // A fatal ASSERT cannot be used in a function that returns a value, so a bad status is recorded
  // and the result is still handed back.
  EXPECT_EQ(r.status, 0) << r.err;
  return r;
}

// Searches the screen text as it is laid out, so a phrase that wraps onto another line must be
// looked for in pieces.
bool shows(const RunResult& r, std::string_view snap, std::string_view text) {
  return r.snap(snap).text.find(text) != std::string::npos;
}

// After the about box: the main dialog open on the desktop.
constexpr std::string_view kOpen = "Enter Alt-W Enter ";
// Main dialog buttons (screen cells).
constexpr std::string_view kUsl = " click:50,5 ", kKrit = " click:50,7 ", kLpr = " click:50,9 ",
                           kAlt = " click:50,11 ", kZnach = " click:50,13 ", kVer = " click:50,15 ",
                           kOk = " click:30,19 ", kCancel = " click:44,19 ";
// Value dialog of three criteria: next and previous page, first cell, OK.
constexpr std::string_view kNext = " click:30,11 click:14,5 ", kPrev = " click:15,11 click:14,5 ",
                           kZnachOk = " click:48,11 ";

std::string taskBScript() {
  std::string s(kOpen);
  s += R"("3" Tab "3" Tab "3")";
  s += kUsl;
  s += R"("Лето" Tab "Осень" Tab "Зима" Enter)";
  s += kKrit;
  // The double Tab after the second name leaves the third one empty, so the task also covers a
  // missing label.
  s += R"("Цена" Tab "Вес" Tab Tab Right Tab Tab Right Tab "2" Tab "1" Tab "4" Enter)";
  s += kLpr;
  s += R"("1" Tab "0.5" Tab "0" Enter)";
  s += kAlt;
  s += R"("Первый" Tab "Второй" Tab "Третий" Enter)";
  s += kZnach;
  // Each page is one condition: three criteria down, three alternatives across, typed row by row.
  // Paging clicks the first cell again, so the next nine values start there.
  s += R"("9" Tab "3" Tab "2" Tab "6" Tab "3" Tab "9" Tab "3" Tab "2" Tab "1")";
  s += kNext;
  s += R"("2" Tab "7" Tab "8" Tab "1" Tab "9" Tab "8" Tab "1" Tab "6" Tab "5")";
  s += kNext;
  s += R"("2" Tab "1" Tab "9" Tab "7" Tab "4" Tab "2" Tab "3" Tab "7" Tab "9")";
  // A third step forward wraps from the last page to the first, shown as u1; the step back then
  // wraps to the third, shown as u3.
  s += kNext;
  s += " snap:u1 ";
  s += kPrev;
  s += " snap:u3 ";
  s += kZnachOk;
  s += kVer;
  s += R"("0.5" Tab "0.3" Tab "0.2" Enter)";
  s += kOk;
  s += " snap:closed";
  return s;
}

TEST(InitDialogs, WholeTaskTypedInIsSolved) {
  clearAll();
  RunResult r = run(taskBScript());
  // Paging both ways keeps every page.
  EXPECT_TRUE(shows(r, "u1", "для условия  U1"));
  // The first three values typed, 9, 3 and 2, are the row of K1 on page one.
  EXPECT_NE(r.row("u1", 5).find("║ K1 9       3       2       "), std::string::npos);
  EXPECT_TRUE(shows(r, "u3", "для условия  U3"));
  EXPECT_NE(r.row("u3", 9).find("║ K3 3       7       9       "), std::string::npos);
  EXPECT_FALSE(shows(r, "closed", "Исходные данные"));

  EXPECT_EQ(flTask, 1);
  EXPECT_TRUE(fw::TView::commandEnabled(cmDecision));
  EXPECT_TRUE(fw::TView::commandEnabled(cmTaskSave));
  // Labels are kept in code page 866 and must be converted before they can be compared with the
  // UTF-8 literals here.
  EXPECT_EQ(pc::cp866::to_utf8(text(initTextUsl.Txt[2])), "Зима");
  EXPECT_EQ(pc::cp866::to_utf8(text(initTextKrit3.Txt[1])), "Вес");
  TKvor k;
  // solveTask reports by string, and an empty one lets the test go on to the numbers.
  ASSERT_EQ(solveTask(k), "");
  char z[16];
  std::snprintf(z, sizeof z, "%.3f", k.Z[0]);
  EXPECT_STREQ(z, "0.928");
  EXPECT_EQ(k.Zrat, 0);
}

// A golden file that cannot be opened gives an empty string, so the comparison with a drawn screen
// fails instead of passing unnoticed.
std::string golden(const std::string& name) {
  std::ifstream in(std::string(SUITE_SOURCE_DIR) + "/tests/golden/" + name + ".txt");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(InitDialogs, FramesOfTheLargestGrids) {
  struct Case {
    const char* name;
    // The preferences dialog needs only the number of criteria, so Tab skips the conditions; the
    // values dialog needs all three counts.
    std::string counts;
    std::string_view button;
  } cases[] = {
      {"lpr2", R"(Tab "2")", kLpr},
      {"lpr6", R"(Tab "6")", kLpr},
      {"lpr9", R"(Tab "9")", kLpr},
      {"znach99", R"("1" Tab "9" Tab "9")", kZnach},
  };
  for (const Case& c : cases) {
    clearAll();
    RunResult r = run(std::string(kOpen) + c.counts + std::string(c.button) + " snap:" + c.name);
    EXPECT_TRUE(r.snap(c.name).text == golden(c.name)) << c.name;
  }
}

// An accepted task B, as after a valid OK.
void acceptTaskB() {
  test::enter(test::taskB(), false);
  numUsl = numKrit = numAlt = 3;
  flTask = 1;
  fw::TView::enableCommand(cmDecision);
}

// Both sub-dialogs are closed with their own OK, so the edits have reached the main dialog when
// its Cancel comes. Accepted data must stay as it was, and the reopened second page must show 2
// again, not 77.
TEST(InitDialogs, CancelDiscardsEverySubDialogEdit) {
  acceptTaskB();
  std::string s(kOpen);
  s += std::string(kZnach) + std::string(kNext) + R"("77")" + std::string(kZnachOk);
  s += std::string(kUsl) + R"("Весна" Enter)" + std::string(kCancel);
  s += " Alt-W Enter" + std::string(kZnach) + std::string(kNext) + " snap:again";
  RunResult r = run(s);
  EXPECT_EQ(text(initZnach[1].a[0]), "2");
  EXPECT_EQ(text(initTextUsl.Txt[0]), "");
  EXPECT_NE(r.row("again", 5).find("║ K1 2      "), std::string::npos);
  EXPECT_EQ(flTask, 1);
}

// A 4 over the accepted 3 conditions raises the question as soon as a sub-dialog is opened.
// Agreeing empties the task there and then: the run later cancels the main dialog, yet flTask
// stays 0 and the values are gone.
TEST(InitDialogs, ChangedTaskQuestion) {
  for (bool agree : {true, false}) {
    acceptTaskB();
    std::string s(kOpen);
    s += R"("4")" + std::string(kUsl) + " snap:question " + (agree ? "Enter" : "Esc") +
         " snap:after";
    RunResult r = run(s);
    EXPECT_TRUE(shows(r, "question", "Изменены параметры старой"));
    EXPECT_EQ(shows(r, "after", "Текстовые метки условий"), agree) << agree;
    EXPECT_EQ(shows(r, "after", "U4"), agree) << agree;
    EXPECT_EQ(flTask, agree ? 0 : 1);
    EXPECT_EQ(text(initZnach[0].a[0]), agree ? "" : "9");
  }
}

// Enter closes each message before the next button is clicked. The alternatives' labels do not
// depend on the criteria, so that dialog opens even with a count of 1.
TEST(InitDialogs, OneCriterionRefusedByTheDialogsThatNeedTwo) {
  clearAll();
  std::string s(kOpen);
  s += R"("3" Tab "1" Tab "3")";
  s += std::string(kKrit) + " snap:krit Enter" + std::string(kLpr) + " snap:lpr Enter" +
       std::string(kZnach) + " snap:znach Enter" + std::string(kAlt) + " snap:alt";
  RunResult r = run(s);
  for (const char* snap : {"krit", "lpr", "znach"}) {
    EXPECT_TRUE(shows(r, snap, "Поддерживается")) << snap;
    EXPECT_TRUE(shows(r, snap, "от 2 до 9.")) << snap;
  }
  EXPECT_TRUE(shows(r, "alt", "Текстовые метки альтернатив"));
}

TEST(InitDialogs, OkOfAnIncompleteTask) {
  struct Case {
    const char* answer;
    bool closed;
  } cases[] = {{"Enter", true}, {"Esc", false}};
  for (const Case& c : cases) {
    clearAll();
    // Enabled beforehand, so that finding the command disabled later shows that closing the dialog
    // did it.
    fw::TView::enableCommand(cmDecision);
    std::string s(kOpen);
    s += R"("3" Tab "3" Tab "3")" + std::string(kOk) + " snap:question " + c.answer + " snap:after";
    RunResult r = run(s);
    EXPECT_TRUE(shows(r, "question", "Необходимо ввести ненулевые"));
    EXPECT_EQ(shows(r, "after", "Исходные данные"), !c.closed) << c.answer;
    // Closing despite the question accepts the counts and sets flTask, though the task cannot be
    // solved yet. With Esc the dialog stays open and is cancelled at the end of the run, so
    // nothing is accepted.
    EXPECT_EQ(flTask, c.closed ? 1 : 0) << c.answer;
    if (c.closed) {
      EXPECT_FALSE(fw::TView::commandEnabled(cmDecision));
      EXPECT_EQ(numKrit, 3);
    }
  }
}

}  // namespace
}  // namespace kvordesk
