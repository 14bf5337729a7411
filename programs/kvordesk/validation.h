// Checking the task typed into the initial-data dialog before it is accepted.
// The checks only ask; how a question is put to the user is the caller's.
#pragma once

#include <cstdint>
#include <string>

namespace kvordesk {

// Puts an error question with OK and Cancel; true unless the answer was Cancel.
class TaskQuestions {
 public:
  virtual ~TaskQuestions() = default;
  virtual bool ask(const std::string& text) = 0;
};

// What OK of the main dialog may do with the task.
enum TaskCheck : int16_t {
  kTaskStay = 0,      // a check failed, Cancel: the dialog stays open
  kTaskKeep = 1,      // a check failed, OK: accepted but not solvable
  kTaskSolvable = 2,  // every check passed
};

// Runs the checks in order on `initData1` and the edit copies; the first that
// fails puts its question and decides alone. Sets the three edit counts.
int16_t checkTask(TaskQuestions& questions);

}  // namespace kvordesk
