// estimates' main loop: the menu bar, the new-task prompts and the guards of
// the data and recognition entries.
#include <string>

#include "common/main_menu.h"
#include "common/task_prompts.h"
#include "entry.h"
#include "pc/cp866.h"
#include "screen-kit/console.h"
#include "screen-kit/dialogs.h"
#include "screen-kit/fields.h"
#include "screen-kit/menus.h"
#include "screen-kit/number.h"
#include "screen-kit/profile.h"
#include "screen-kit/screen.h"
#include "screens.h"

namespace estimates {
namespace {
using namespace pc::literals;

// The two flags guard the menu entries: without data both Data and Recognise return at once, and
// without thresholds only recognition by triples is refused.
struct State {
  Task task;
  bool data_entered = false;
  bool thresholds_entered = false;
};

void NewTask(State& s) {
  if (s.data_entered && !kit::ConfirmDataLoss()) return;
  // The old task is dropped before the first prompt. Leaving at any prompt below therefore ends
  // with both flags false, not with the previous task.
  s = State{};
  Task& t = s.task;
  recognition::OpenTaskBox();
  if (!recognition::AskCount(6, "Введите количество классов"_cp, 2, kMaxClasses, t.K)) return;
  if (!recognition::AskCount(7, "Введите количество признаков"_cp, kMinFeatures, kMaxFeatures, t.N))
    return;
  if (!recognition::AskClassCounts(t.K, kMaxObjects, t.c)) return;
  kit::WriteLn();
  kit::WriteLn();
  kit::GotoXY(6, kit::WhereY());
  kit::Write("ESC - возврат, любая клавиша - продолжение "_cp);
  if (kit::ReadKey().ch == 27) return;
  kit::ClrScr();
  FeatureTable(t);
  EstimatesClassGrid(t);
  // Set only after the table and the grid have both returned, so the types and the logical values
  // have been checked by then. Thresholds come later and may be abandoned without losing the data.
  s.data_entered = true;
  s.thresholds_entered = EnterSetThresholds(t);
}

void Data(State& s) {
  if (!s.data_entered) return;
  int choice = kit::ColumnMenu(
      20, 4, {"  Признаки          "_cp, "  Данные по классам "_cp, "  Опорные множества "_cp});
  kit::SetColors(15, 0);
  switch (choice) {
    case 1:
      FeatureTable(s.task);
      // The grid follows the table because a feature just changed to "L" may still hold values
      // other than 0 and 1, which the grid does not let through.
      EstimatesClassGrid(s.task);
      break;
    case 2:
      EstimatesClassGrid(s.task);
      break;
    case 3:
      // The flag is raised but not cleared here: an abandoned list leaves the earlier thresholds
      // in place, and they must stay usable. NewTask can assign the result directly because it
      // starts from an empty State.
      if (EnterSetThresholds(s.task)) s.thresholds_entered = true;
      break;
  }
}

void Recognise(const State& s) {
  if (!s.data_entered) return;
  int choice =
      kit::ColumnMenu(30, 4, {" Опорные множества по 3 "_cp, " Все опорные множества "_cp});
  kit::SetColors(15, 0);
  const Task& t = s.task;
  Features x{};
  if (choice == 1) {
    // Checked before the object is read, so the user does not type features in vain. The second
    // choice needs no thresholds and skips this test.
    if (!s.thresholds_entered) {
      ShowNoThresholds();
      return;
    }
    if (!ReadRecognitionObject(t, x)) return;
    std::vector<int> estimates;
    // Classes are shown in order, so estimates[p - 1] belongs to class p, as ShowTripleResult and
    // Winner expect.
    for (int p = 1; p <= t.K; ++p) estimates.push_back(ShowTripleEstimate(t, x, p));
    ShowTripleResult(estimates);
  } else if (choice == 2) {
    if (!ReadRecognitionObject(t, x)) return;
    ShowAllSubsets(t, x);
  }
}

void Act(State& s, int choice) {
  switch (choice) {
    case 1:
      NewTask(s);
      break;
    case 2:
      Data(s);
      break;
    case 3:
      Recognise(s);
      break;
  }
}

}  // namespace
}  // namespace estimates

int estimates_main() {
  using namespace estimates;
  // One State lives through the whole menu loop. The callback captures it by reference, so each
  // choice sees what the earlier ones entered.
  State s;
  recognition::RunMainMenu(
      kit::profiles::estimates(),
      {" Новая задача "_cp, " Данные "_cp, "  Распознавание  "_cp, "  Выход в DOS  "_cp},
      [&](int choice) { Act(s, choice); });
}
