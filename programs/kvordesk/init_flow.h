// The rules of the initial-data dialogs apart from their screens: when a
// sub-dialog may open, paging through the conditions, a new task, and what
// closing the main dialog does to the task and to the commands.
#pragma once

#include <cstdint>
#include <string>

#include "task_records.h"
#include "validation.h"

namespace kvordesk {

// The message boxes the dialogs put (the validation's questions included).
class InitPrompts : public TaskQuestions {
 public:
  virtual void error(const std::string& text) = 0;    // error box, OK
  virtual void info(const std::string& text) = 0;     // information box, OK
  virtual bool confirm(const std::string& text) = 0;  // information box, OK and Cancel
};

enum class SubDialog { Usl, Krit, Alt, Ver, Lpr, Znach };

// The opening checks of a sub-dialog on what the main dialog shows now:
// a missing count, the changed-task question, the criteria rule. Sets the
// edit counts it reads; true when the sub-dialog may open.
bool mayOpen(SubDialog which, const InitDataDlg& typed, InitPrompts& prompts);

// The value dialog's next and previous condition, cyclic over `count`.
int16_t nextStep(int16_t step, int16_t count);
int16_t prevStep(int16_t step, int16_t count);

// "Новая задача": with a task present and the user agreeing, empties it; true then.
bool newTask(InitPrompts& prompts);

enum class CommandChange { Keep, Disable, Enable };

// The main dialog ended with `result` (its controls already read into
// initData1): commits the edit copies unless it was Cancel, and says what
// becomes of the decision and task-save commands.
CommandChange finishMainDialog(uint16_t result);

// The command that OK ends the main dialog with for a check result; 0 stays.
uint16_t okCommand(int16_t checkResult);

}  // namespace kvordesk
