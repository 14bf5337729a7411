// Opening checks, paging and commit rules of the initial-data dialogs.
#include "init_flow.h"

#include "commands.h"
#include "framework/constants.h"
#include "pc/cp866.h"
#include "task_text.h"

using namespace pc::literals;

namespace kvordesk {

namespace {

// "0", empty, a blank, or anything else that reads as 0 (a letter): a count
// that reads 0 would open a dialog for no rows and page before the first.
bool missing(std::string_view s) { return s == "0" || s.empty() || s == " " || textToInt(s) <= 0; }

// Callers have already ruled out values of 0 and below, so only the upper bound is applied:
// anything above kMaxCount becomes kMaxCount.
int16_t countOf(std::string_view s) {
  int v = textToInt(s);
  return static_cast<int16_t>(v > kMaxCount ? kMaxCount : v);
}

bool changedTaskAgreed(InitPrompts& p) {
  if (!p.confirm(std::string(
          "Изменены параметры старой задачи. Для корректной работы старые массивы данных "
          "будут обнулены. Продолжить?"_cp)))
    return false;
  // Runs only after consent. With flTask at 0 the question is not repeated for later count
  // changes.
  clearAll();
  flTask = 0;
  return true;
}

// Steps for a sub-dialog needing one count; `tmp` and `accepted` are that count's globals.
bool oneCount(std::string_view typed, int16_t& tmp, int16_t accepted, std::string_view missingText,
              bool needsTwoCriteria, InitPrompts& p) {
  if (missing(typed)) {
    p.error(std::string(missingText));
    return false;
  }
  tmp = countOf(typed);
  // The question comes up only if a task is accepted, its count is non-zero and the new count
  // differs. Opening a dialog with an unchanged count never clears data.
  if (flTask == 1 && tmp != accepted && accepted != 0 && !changedTaskAgreed(p)) return false;
  // A single criterion leaves nothing to compare, so it is refused for the dialogs that work on
  // criteria.
  if (needsTwoCriteria && tmp == 1) {
    p.info(std::string("Поддерживается количество критериев от 2 до 9."_cp));
    return false;
  }
  return true;
}

}  // namespace

bool mayOpen(SubDialog which, const InitDataDlg& typed, InitPrompts& p) {
  const auto usl = text(typed.Usl), krit = text(typed.Krit), alt = text(typed.Alt);
  switch (which) {
    case SubDialog::Usl:
      return oneCount(usl, numUslTmp, numUsl, "Необходимо ввести количество условий."_cp, false, p);
    case SubDialog::Alt:
      return oneCount(alt, numAltTmp, numAlt, "Необходимо ввести количество альтернатив."_cp, false,
                      p);
    case SubDialog::Krit:
    case SubDialog::Lpr:
      return oneCount(krit, numKritTmp, numKrit, "Необходимо ввести количество критериев."_cp, true,
                      p);
    case SubDialog::Ver:
      // Only method 0 uses probabilities, so the others are turned away before the count is even
      // looked at.
      if (typed.Ocen != 0) {
        p.info(std::string(
            "Для критериев Лапласа, Вальда, Гурвица вероятности внешних условий не требуются."_cp));
        return false;
      }
      return oneCount(usl, numUslTmp, numUsl, "Необходимо ввести количество условий."_cp, false, p);
    case SubDialog::Znach:
      if (missing(usl) || missing(krit) || missing(alt)) {
        p.error(std::string("Необходимо ввести количество условий, критериев и альтернатив."_cp));
        return false;
      }
      // All three counts size the value dialog, so they are set together before being compared
      // with the accepted ones.
      numUslTmp = countOf(usl);
      numKritTmp = countOf(krit);
      numAltTmp = countOf(alt);
      // One differing count is enough to ask, and one question covers all three.
      if (flTask == 1 && numUsl != 0 && numKrit != 0 && numAlt != 0 &&
          (numUslTmp != numUsl || numKritTmp != numKrit || numAltTmp != numAlt) &&
          !changedTaskAgreed(p))
        return false;
      if (numKritTmp == 1) {
        p.info(std::string("Поддерживается количество критериев от 2 до 9."_cp));
        return false;
      }
      return true;
  }
  return false;
}

// Pages wrap round: with count 3 the steps run 0, 1, 2 and back to 0.
int16_t nextStep(int16_t step, int16_t count) {
  return static_cast<int16_t>(step + 1 > count - 1 ? 0 : step + 1);
}

// Going back from 0 leads to the last page, 2 for count 3. A count of 0 gives 0, never a negative
// index.
int16_t prevStep(int16_t step, int16_t count) {
  return static_cast<int16_t>(step - 1 < 0 ? (count > 0 ? count - 1 : 0) : step - 1);
}

bool newTask(InitPrompts& p) {
  // False means nothing was cleared, either because there is no accepted task or because the user
  // declined, so the caller need not redraw.
  if (flTask != 1) return false;
  if (!p.confirm(std::string("Старые данные будут потеряны. Продолжить?"_cp))) return false;
  flTask = 0;
  clearAll();
  return true;
}

CommandChange finishMainDialog(uint16_t result) {
  if (result != fw::cmCancel) {
    // Every result except cancel commits the edited task, but only cmOk marks it as solvable.
    commitTask();
    return result == cmOk ? CommandChange::Enable : CommandChange::Disable;
  }
  // The task flag may have dropped to 0 while the dialog was open, so even a cancelled dialog can
  // have to disable the commands.
  return flTask == 0 ? CommandChange::Disable : CommandChange::Keep;
}

// A solvable task closes the dialog with cmOk, one that is merely kept closes it with the
// framework's cmOK, and 0 tells the caller not to close.
uint16_t okCommand(int16_t checkResult) {
  return checkResult == kTaskSolvable ? cmOk : checkResult == kTaskKeep ? fw::cmOK : 0;
}

}  // namespace kvordesk
