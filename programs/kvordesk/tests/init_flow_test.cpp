// When the sub-dialogs open, paging, a new task, and what closing the main
// dialog commits and enables.
#include "init_flow.h"

#include <gtest/gtest.h>

#include "commands.h"
#include "framework/constants.h"
#include "task_fixture.h"

namespace kvordesk {
namespace {

// Answers confirmations as told and records every box as "kind: text".
struct Boxes : InitPrompts {
  // One answer serves both confirm and ask; error and info only record their text. The default
  // agrees, so a test needs to set it only for a refusal.
  bool answer = true;
  // Keeps the boxes in the order they appeared, with the kind in front, so a comparison also
  // catches a wrong order or a wrong kind of box.
  std::vector<std::string> shown;
  void error(const std::string& t) override { shown.push_back("error: " + pc::cp866::to_utf8(t)); }
  void info(const std::string& t) override { shown.push_back("info: " + pc::cp866::to_utf8(t)); }
  bool confirm(const std::string& t) override {
    // The text arrives in code page 866 and is converted so that it can match the UTF-8 strings of
    // this test.
    shown.push_back("confirm: " + pc::cp866::to_utf8(t));
    return answer;
  }
  bool ask(const std::string& t) override {
    shown.push_back("ask: " + pc::cp866::to_utf8(t));
    return answer;
  }
};

const std::string kChanged =
    "confirm: Изменены параметры старой задачи. Для корректной работы старые массивы данных "
    "будут обнулены. Продолжить?";
const std::string kTwoToNine = "info: Поддерживается количество критериев от 2 до 9.";

// Builds the record as the main dialog would hold it, with counts as raw text. Empty, blank or
// non-numeric input can therefore be given just as a user might type it.
InitDataDlg typed(const char* usl, const char* krit, const char* alt, uint16_t ocen = 0) {
  InitDataDlg d;
  setText(d.Usl, usl);
  setText(d.Krit, krit);
  setText(d.Alt, alt);
  d.Ocen = ocen;
  return d;
}

// An accepted 3 x 3 x 3 task, as after OK of the main dialog.
void acceptTaskB() {
  // The counts and flTask are set by hand because they are what marks a task as accepted; with
  // them in place, different counts in the dialog make mayOpen ask its question.
  test::enter(test::taskB(), false);
  numUsl = numKrit = numAlt = 3;
  flTask = 1;
}

// The cases pin which counts a sub-dialog needs and the order of the checks. Preferences need only
// the criteria, while values need all three counts. The question about a changed task comes before
// the 2 to 9 rule, so a loaded task changed to one criterion shows both boxes and still does not
// open.
TEST(InitFlow, OpeningChecks) {
  struct Case {
    const char* what;
    bool taskLoaded;
    SubDialog which;
    InitDataDlg shown;
    // Matters only for the cases that raise the question about a changed task; the others show
    // messages that take no answer.
    bool answer;
    bool opens;
    std::vector<std::string> boxes;
  } cases[] = {
      {"conditions typed", false, SubDialog::Usl, typed("4", "", ""), true, true, {}},
      {"conditions missing",
       false,
       SubDialog::Usl,
       typed("", "3", "3"),
       true,
       false,
       {"error: Необходимо ввести количество условий."}},
      {"conditions a letter",
       false,
       SubDialog::Usl,
       typed("q", "3", "3"),
       true,
       false,
       {"error: Необходимо ввести количество условий."}},
      {"alternatives 0",
       false,
       SubDialog::Alt,
       typed("3", "3", "0"),
       true,
       false,
       {"error: Необходимо ввести количество альтернатив."}},
      {"criteria blank",
       false,
       SubDialog::Krit,
       typed("3", " ", "3"),
       true,
       false,
       {"error: Необходимо ввести количество критериев."}},
      {"one criterion", false, SubDialog::Krit, typed("3", "1", "3"), true, false, {kTwoToNine}},
      {"one criterion, preferences",
       false,
       SubDialog::Lpr,
       typed("", "1", ""),
       true,
       false,
       {kTwoToNine}},
      {"one criterion, values",
       false,
       SubDialog::Znach,
       typed("2", "1", "2"),
       true,
       false,
       {kTwoToNine}},
      {"one criterion, labels", false, SubDialog::Usl, typed("2", "1", "2"), true, true, {}},
      {"values need all counts",
       false,
       SubDialog::Znach,
       typed("2", "2", ""),
       true,
       false,
       {"error: Необходимо ввести количество условий, критериев и альтернатив."}},
      {"probabilities for Wald",
       false,
       SubDialog::Ver,
       typed("", "", "", 2),
       true,
       false,
       {"info: Для критериев Лапласа, Вальда, Гурвица вероятности внешних условий не "
        "требуются."}},
      {"probabilities without conditions",
       false,
       SubDialog::Ver,
       typed("", "3", "3"),
       true,
       false,
       {"error: Необходимо ввести количество условий."}},
      {"same count of a loaded task", true, SubDialog::Usl, typed("3", "3", "3"), true, true, {}},
      {"changed count, agreed", true, SubDialog::Alt, typed("3", "3", "5"), true, true, {kChanged}},
      {"changed count, refused",
       true,
       SubDialog::Alt,
       typed("3", "3", "5"),
       false,
       false,
       {kChanged}},
      {"changed to one criterion",
       true,
       SubDialog::Lpr,
       typed("3", "1", "3"),
       true,
       false,
       {kChanged, kTwoToNine}},
      {"values, one count changed",
       true,
       SubDialog::Znach,
       typed("3", "3", "4"),
       true,
       true,
       {kChanged}},
  };
  for (const Case& c : cases) {
    // mayOpen changes global state, and an agreed question empties the task, so each case starts
    // from nothing and loads task B only if it asks for it.
    clearAll();
    if (c.taskLoaded) acceptTaskB();
    Boxes b;
    b.answer = c.answer;
    EXPECT_EQ(mayOpen(c.which, c.shown, b), c.opens) << c.what;
    EXPECT_EQ(b.shown, c.boxes) << c.what;
  }
}

TEST(InitFlow, ChangedTaskQuestionEmptiesTheTaskOnlyWhenAgreed) {
  acceptTaskB();
  // Gives the main dialog's own record a value, so that its emptying can be seen once the user
  // agrees.
  setText(initData1.Usl, "3");
  Boxes refuse;
  refuse.answer = false;
  // A refusal must leave the accepted flag, counts and values untouched, so that the old task can
  // still be used.
  EXPECT_FALSE(mayOpen(SubDialog::Usl, typed("5", "3", "3"), refuse));
  EXPECT_EQ(flTask, 1);
  EXPECT_EQ(numUsl, 3);
  EXPECT_EQ(text(initZnach[0].a[0]), "9");

  Boxes agree;
  EXPECT_TRUE(mayOpen(SubDialog::Usl, typed("5", "3", "3"), agree));
  EXPECT_EQ(flTask, 0);
  EXPECT_EQ(numUsl, 0);
  // The accepted count is 0 after the emptying, but the typed 5 must survive as the working count,
  // since the sub-dialog about to open is sized by it.
  EXPECT_EQ(numUslTmp, 5);
  EXPECT_EQ(text(initData1.Usl), "");
  EXPECT_EQ(text(initZnach[0].a[0]), "");
}

TEST(InitFlow, ValuesAskOnlyWhenEveryAcceptedCountIsSet) {
  acceptTaskB();
  // One accepted count of 0 is enough to suppress the question for the values dialog, although the
  // other two, 3 against 4, have changed.
  numKrit = 0;
  Boxes b;
  EXPECT_TRUE(mayOpen(SubDialog::Znach, typed("4", "4", "4"), b));
  EXPECT_TRUE(b.shown.empty());
  // The sum is 4 + 4 + 4, so all three working counts were taken over without a question.
  EXPECT_EQ(numUslTmp + numKritTmp + numAltTmp, 12);
}

TEST(InitFlow, PagingIsCyclic) {
  struct Case {
    // Steps count from 0, so the last page of three is 2: its next page is 0, and the page before
    // 0 is 2. With a single page both directions stay on it.
    int16_t step, count, next, prev;
  } cases[] = {{0, 3, 1, 2}, {2, 3, 0, 1}, {1, 3, 2, 0}, {0, 1, 0, 0}, {8, 9, 0, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(nextStep(c.step, c.count), c.next) << c.step << "/" << c.count;
    EXPECT_EQ(prevStep(c.step, c.count), c.prev) << c.step << "/" << c.count;
  }
}

TEST(InitFlow, NewTask) {
  clearAll();
  Boxes none;
  // With no task loaded there is nothing to lose, so no question appears, and the result is false
  // just as after a refusal.
  EXPECT_FALSE(newTask(none));
  EXPECT_TRUE(none.shown.empty());

  acceptTaskB();
  Boxes refuse;
  refuse.answer = false;
  EXPECT_FALSE(newTask(refuse));
  EXPECT_EQ(refuse.shown,
            std::vector<std::string>{"confirm: Старые данные будут потеряны. Продолжить?"});
  EXPECT_EQ(flTask, 1);

  Boxes agree;
  // True comes back only here, where a task was loaded and the user agreed; the dialog records are
  // emptied together with the task.
  EXPECT_TRUE(newTask(agree));
  EXPECT_EQ(flTask, 0);
  EXPECT_EQ(text(initData1.Krit), "");
  EXPECT_EQ(text(initTextKrit3.Kv[0]), "");
}

TEST(InitFlow, ClosingTheMainDialog) {
  using fw::cmCancel;
  using fw::cmOK;
  struct Case {
    const char* what;
    bool loaded;
    // cmOk and cmOK are two different results. cmOk closes a task that passed the check and
    // enables the decision command; cmOK closes one kept despite a failed check and disables it.
    // Both commit the data, so swapping them changes only the command's state.
    uint16_t result;
    CommandChange change;
    bool committed;
  } cases[] = {
      {"valid task", false, cmOk, CommandChange::Enable, true},
      {"kept despite a failed check", false, cmOK, CommandChange::Disable, true},
      {"kept despite a failed check, task loaded", true, cmOK, CommandChange::Disable, true},
      {"cancel without a task", false, cmCancel, CommandChange::Disable, false},
      {"cancel with a task", true, cmCancel, CommandChange::Keep, false},
  };
  for (const Case& c : cases) {
    clearAll();
    if (c.loaded) acceptTaskB();
    // Enters a 2 x 2 x 2 task as the pending edit. Its values differ from those of task B, which
    // is how the checks below tell a commit from a cancel.
    test::enter(test::completeTask(2, 2, 2), true, true);
    setText(initData1.Usl, "2");
    CommandChange got = finishMainDialog(c.result);
    EXPECT_EQ(got, c.change) << c.what;
    // flTask is 1 after a commit, but also after a cancel that leaves an earlier task in place.
    // Only a cancel with nothing loaded gives 0.
    EXPECT_EQ(flTask, c.committed || c.loaded ? 1 : 0) << c.what;
    // The second value names its source: 2 is the newly committed task, 3 is task B kept by the
    // cancel, and an empty string means neither was there.
    EXPECT_EQ(text(initZnach[0].a[1]), c.committed ? "2" : c.loaded ? "3" : "") << c.what;
    if (c.committed) {
      EXPECT_EQ(numUsl, 2) << c.what;
    }
  }
  EXPECT_EQ(okCommand(kTaskSolvable), cmOk);
  EXPECT_EQ(okCommand(kTaskKeep), cmOK);
  // Staying gives 0, which is neither of the two closing results.
  EXPECT_EQ(okCommand(kTaskStay), 0);
}

}  // namespace
}  // namespace kvordesk
