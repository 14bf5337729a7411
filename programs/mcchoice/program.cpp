// mcchoice's start-up and main-menu loop.
#include "program.h"

#include "entry.h"
#include "pc/cp866.h"
#include "procedures.h"
#include "screen-kit/console.h"
#include "screen-kit/dialogs.h"
#include "screen-kit/menus.h"
#include "screen-kit/profile.h"
#include "screen-kit/screen.h"
#include "task.h"

namespace mcchoice {
using namespace pc::literals;

namespace {

// Counts, then the criteria table, then the estimates; the task is complete
// only when both end with Esc.
void EntryChain(Task& t, bool counts) {
  if (counts) EnterCounts(t.nCrit, t.nAlt);
  // F10 in the table skips the estimates. DataEntered is then left alone, and both callers have it
  // false by this point.
  if (EditCriteriaTable(t.nCrit, t.CriterionTexts)) return;
  if (!EditEstimates(t)) t.DataEntered = true;
}

void TaskMenu(Task& t) {
  int c = kit::ColumnMenu(
      5, 4,
      {" Новая задача          "_cp, " Критерии/альтернативы "_cp, " Альтернативы          "_cp});
  if (c == 1) {
    // The question is asked only when a complete task would be lost; a half-entered one is
    // replaced at once.
    if (t.DataEntered && !kit::ConfirmDataLoss()) return;
    t = Task{};
    kit::ClrScr();
    EntryChain(t, true);
  } else if (c == 2) {
    EnterCounts(t.nCrit, t.nAlt);
    // Cleared before the chain, so breaking off with F10 keeps the solution menu closed until the
    // data are confirmed again. The texts and estimates themselves stay.
    t.DataEntered = false;
    EntryChain(t, false);
  } else if (c == 3 && t.DataEntered) {
    // The result can be ignored: F10 leaves the matrix unchanged, so the task is complete either
    // way.
    EditEstimates(t);
  }
}

void SolutionMenu(const Task& t) {
  if (!t.DataEntered) return;
  int c = kit::ColumnMenu(
      25, 4, {" Экспресс-анализ  "_cp, " Скаляризация     "_cp, " Доминирование    "_cp});
  if (c == 1) ExpressAnalysis(t);
  if (c == 2) Scalarization(t);
  if (c == 3) Domination(t);
}

}  // namespace

int Run() {
  kit::Start(kit::profiles::mcchoice());
  kit::SetNormal();
  kit::ShowTitle();
  Task t;
  kit::ClrScr();
  // Kept across rounds so that the bar reopens on the item used last.
  int position = 1;
  for (;;) {
    kit::SetNormal();
    kit::ClrScr();
    position = kit::BarMenu(2, {"    Задача    "_cp, "    Решение    "_cp, "     Выход     "_cp},
                            position);
    kit::SetNormal();
    if (position == 1) TaskMenu(t);
    if (position == 2) SolutionMenu(t);
    // The loop has no exit of its own; if this call returns, the menu is drawn again.
    if (position == 3) kit::ConfirmExit();
  }
}

}  // namespace mcchoice
