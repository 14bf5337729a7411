// clusters' main loop: the menu bar, the new-task prompts and the guards of
// the data, solution and quality entries.
#include <optional>

#include "common/main_menu.h"
#include "common/task_prompts.h"
#include "data_entry.h"
#include "model.h"
#include "pc/cp866.h"
#include "quality.h"
#include "screen-kit/console.h"
#include "screen-kit/dialogs.h"
#include "screen-kit/fields.h"
#include "screen-kit/menus.h"
#include "screen-kit/profile.h"
#include "screen-kit/screen.h"
#include "screens.h"

namespace clusters {
namespace {
using namespace pc::literals;

// Runs the menu over one State that lasts from choice to choice. Act routes each choice: NewTask
// replaces the task, Solve needs data and stores the classification of the chosen algorithm, and
// the quality entry needs that classification. New or edited data set the stage back, so a
// classification of earlier values is not rated against them.
enum Stage { kNoData = 0, kData = 1, kClassified = 2 };

// The result belongs to the task only while the stage is kClassified.
struct State {
  Task task;
  Classification result;
  Stage stage = kNoData;
  bool grid_mark = false;  // the data were typed in the grid
};

// The prompts fill temporaries: Esc at any of them leaves the current task,
// classification and stage as they were.
void NewTask(State& s) {
  recognition::OpenTaskBox();
  Task t;
  if (!recognition::AskCount(6, "Введите количество объектов"_cp, 2, kMaxObjects, t.n)) return;
  if (!recognition::AskCount(7, "Введите количество признаков"_cp, 2, kMaxFeatures, t.N)) return;
  kit::GotoXY(6, 8);
  kit::Write("Данные вводятся из файла (Y/N) ?"_cp);
  char answer = kit::ReadAnswer();
  if (answer == 27) return;
  s.task = t;
  s.grid_mark = false;
  // The old task is gone from here on. If the file yields no values the stage stays here, and
  // Solve refuses to run on the zeros.
  s.stage = kNoData;
  if (answer == 'N') {
    if (t.n > 9 || t.N > 8) {  // the grid would run below row 22
      kit::GotoXY(6, 8);
      kit::Write("Необходимо занести данные в файл"_cp);
      kit::WaitAnyKey();
      return;
    }
    TrainingGrid(s.task);
    s.grid_mark = true;
    // An answer other than Esc or N takes the file branch, where grid_mark stays false.
    s.stage = kData;
  } else if (ReadDataFile(s.task)) {
    s.stage = kData;
  }
}

void Solve(State& s) {
  if (s.stage == kNoData) {
    kit::ShowNotice("                Данные не были введены        "_cp);
    return;
  }
  int choice = kit::ColumnMenu(20, 4,
                               {"  Пороговый алгоритм  "_cp, "  Алгоритм максимина  "_cp,
                                "  Алгоритм К средних  "_cp, "  Алгоритм Спектр     "_cp});
  kit::SetColors(15, 0);
  const Task& t = s.task;
  switch (choice) {
    case 1: {
      ThresholdRun run = ThresholdClassify(t);
      ShowThreshold(run);
      s.result = run.result;
      break;
    }
    case 2: {
      MaximinRun run = MaximinClassify(t);
      ShowMaximin(run, t.N);
      s.result = run.result;
      break;
    }
    case 3: {
      std::optional<KMeansRun> run = RunKMeans(t);
      if (!run) return;  // left at its prompts: the last classification stays
      s.result = run->result;
      break;
    }
    case 4: {
      SpectrumRun run = SpectrumClassify(t);
      ShowSpectrum(run, t.n);
      s.result = run.result;
      break;
    }
    // Without a chosen algorithm the previous classification and its stage stay.
    default:
      return;
  }
  s.stage = kClassified;
}

void Act(State& s, int choice) {
  switch (choice) {
    case 1:
      NewTask(s);
      break;
    case 2:
      // A task read from a file does not open in the grid. For a typed one the stage drops to
      // kData even if no cell changes, so an algorithm must run again before the quality entry
      // answers.
      if (s.grid_mark) {
        s.stage = kData;
        TrainingGrid(s.task);
      }
      break;
    case 3:
      Solve(s);
      break;
    case 4:
      if (s.stage == kClassified)
        ShowQuality(QualityCriterion(s.task, s.result));
      else
        kit::ShowNotice("                   Выберите алгоритм        "_cp);
      break;
  }
}

}  // namespace
}  // namespace clusters

int clusters_main() {
  using namespace clusters;
  // The menu callback holds this by reference, so each choice sees what the earlier ones left.
  State s;
  recognition::RunMainMenu(kit::profiles::clusters(),
                           {"  Новая задача  "_cp, "  Данные  "_cp, "  Решение  "_cp,
                            "  Оценка качества  "_cp, "  Выход в DOS  "_cp},
                           [&](int choice) { Act(s, choice); });
}
