// decfunc's main loop: the menu bar, the new-task prompts, the data grid and
// the guards of the building and recognition entries.
#include "program.h"

#include <string>

#include "class_grid.h"
#include "common/main_menu.h"
#include "common/task_prompts.h"
#include "functions.h"
#include "pc/cp866.h"
#include "screen-kit/console.h"
#include "screen-kit/dialogs.h"
#include "screen-kit/fields.h"
#include "screen-kit/menus.h"
#include "screen-kit/number.h"
#include "screen-kit/screen.h"
#include "screens.h"

namespace decfunc {
namespace {
using namespace pc::literals;

enum Stage { kNoData = 0, kData = 1, kBuilt = 2 };

struct State {
  Task task;
  Coefficients W{};
  Method method = Method::kMinDistance;
  Stage stage = kNoData;
  bool data_entered = false;  // a new task's grid has been opened
};

// A new task gives up the current one at once (there is no data-loss
// question): the grid and the functions stay out of reach until the new
// task's grid is opened. The prompts fill a task of their own, which replaces
// the current one only then.
void NewTask(State& s) {
  s.data_entered = false;
  s.stage = kNoData;
  recognition::OpenTaskBox();
  Task t;
  if (!recognition::AskCount(6, "Введите количество классов"_cp, 2, kMaxClasses, t.K)) return;
  if (!recognition::AskCount(7, "Введите количество признаков"_cp, 2, kMaxFeatures, t.N)) return;
  if (!recognition::AskClassCounts(t.K, kMaxObjects, t.c)) return;
  kit::GotoXY(6, t.K + 10);
  kit::Write("ESC - возврат, любая клавиша - ввод значений признаков "_cp);
  if (kit::ReadKey().ch == 27) return;
  s.task = t;
  ClassGrid(s.task);
  s.data_entered = true;
  s.stage = kData;
}

void Build(State& s, const Variant& v) {
  if (s.stage == kNoData) {
    kit::ShowNotice("                Данные не были введены        "_cp);
    return;
  }
  int choice = kit::ColumnMenu(
      28, 4, {"  Мин. расстояние  "_cp, "  Восприятие - 1  "_cp, "  Восприятие - 2  "_cp});
  kit::SetColors(15, 0);
  const Task& t = s.task;
  int rows = t.K;
  switch (choice) {
    case 1:
      s.method = Method::kMinDistance;
      s.W = MinDistanceFunctions(t);
      if (AllFinite(s.W, rows, t.N)) ShowMinDistance(s.W, t, v);
      break;
    case 2:
    case 3: {
      s.method = choice == 2 ? Method::kOneVsRest : Method::kPairwise;
      bool trace = AskTrace();
      PerceptronRun run = choice == 2 ? PerceptronOneVsRest(t) : PerceptronPairwise(t);
      s.W = run.W;
      rows = static_cast<int>(run.rows.size());
      if (AllFinite(s.W, rows, t.N)) ShowPerceptron(run, s.method, trace, t, v);
      break;
    }
    default:
      return;
  }
  if (!AllFinite(s.W, rows, t.N)) {
    ShowOverflow();
    s.stage = kData;
    return;
  }
  s.stage = kBuilt;
}

void Recognize(const State& s, const Variant& v) {
  if (s.stage != kBuilt) {
    kit::ShowNotice("             Не построены решающие функции        "_cp);
    return;
  }
  const Task& t = s.task;
  Features x{};
  if (!ReadObjectFeatures(t.N, s.method, x)) return;
  Recognition r;
  switch (s.method) {
    case Method::kMinDistance:
      r = RecognizeMinDistance(s.W, x, t.K, t.N);
      break;
    case Method::kOneVsRest:
      r = RecognizeOneVsRest(s.W, x, t.K, t.N);
      break;
    case Method::kPairwise:
      r = RecognizePairwise(s.W, x, t.K, t.N);
      break;
  }
  if (r.finite)
    ShowRecognition(r, s.method, t.K, v);
  else
    ShowOverflow();
}

void Act(State& s, const Variant& v, int choice) {
  switch (choice) {
    case 1:
      NewTask(s);
      break;
    case 2:
      if (s.data_entered) {
        s.stage = kData;
        ClassGrid(s.task);
      }
      break;
    case 3:
      Build(s, v);
      break;
    case 4:
      Recognize(s, v);
      break;
  }
}

}  // namespace

int Run(const Variant& v) {
  State s;
  recognition::RunMainMenu(v.profile(),
                           {" Новая задача "_cp, " Данные "_cp, " Решающие функции  "_cp,
                            "  Распознавание  "_cp, "  Выход в DOS  "_cp},
                           [&](int choice) { Act(s, v, choice); });
}

}  // namespace decfunc
