// The recognition screens of estimates, written through the kit's console.
#include "screens.h"

#include <string>

#include "common/task_prompts.h"
#include "estimate.h"
#include "pc/cp866.h"
#include "screen-kit/console.h"
#include "screen-kit/fields.h"
#include "screen-kit/number.h"
#include "screen-kit/screen.h"

namespace estimates {
using namespace pc::literals;

namespace {

void Int(int v) { kit::Write(std::to_string(v)); }

// The estimates of every class and the first class of the largest.
template <class Show>
void Result(std::size_t classes, int winner, Show show) {
  kit::ClrScr();
  kit::WriteLn();
  kit::WriteLn("ОЦЕНКИ БЛИЗОСТИ:"_cp);
  kit::WriteLn();
  for (std::size_t p = 1; p <= classes; ++p) {
    kit::Write("Класс "_cp);
    Int(static_cast<int>(p));
    kit::Write(": ");
    // The callback gets a 0-based index and writes just the number, which lets integer and
    // fixed-point estimates share this screen. The class number printed before it is 1-based.
    show(p - 1);
    kit::WriteLn();
  }
  kit::WriteLn();
  kit::WriteLn("По максимальной оценке близости объект отнесен"_cp);
  kit::Write("к классу "_cp);
  Int(winner);
  kit::WriteLn();
  kit::WaitAnyKey();
}

}  // namespace

bool ReadRecognitionObject(const Task& t, Features& x) {
  x = {};
  kit::ClrScr();
  kit::WriteLn("Вводите значения признаков для распознаваемого объекта"_cp);
  kit::WriteLn();
  return recognition::AskFeatures(t.N, x, [&](int i, double& value, bool& escaped) {
    // The type is looked up for each feature as it is asked. A "D" feature accepts any number the
    // field can read, while 0.5 for an "L" feature is refused and asked again.
    bool logical = t.feature(i).type == 'L';
    kit::ReadCheckedRealField(value, escaped,
                              [&](double v) { return !logical || v == 0 || v == 1; });
  });
}

// Every support set gets its own screen and key press, followed by one screen with the class
// total. With N = 3 that is two key presses per class; with N = 8 it is 56 sets and so at least
// 57.
int ShowTripleEstimate(const Task& t, const Features& x, int p) {
  TripleRun run = TripleEstimate(t, x, p);
  // TripleRun does not keep the feature numbers, so the list is built again for the headings. Both
  // lists come from t.N in the same order, which makes sets[s] the triple behind run.sets[s].
  std::vector<Triple> sets = SupportSets(t.N);
  for (std::size_t s = 0; s < run.sets.size(); ++s) {
    kit::ClrScr();
    kit::Write("Класс "_cp);
    Int(p);
    kit::WriteLn();
    kit::WriteLn();
    kit::Write("Опорное множество "_cp);
    Int(static_cast<int>(s + 1));
    kit::Write(" (" + std::to_string(sets[s][0]) + "," + std::to_string(sets[s][1]) + "," +
               std::to_string(sets[s][2]) + "): ");
    kit::WriteLn();
    const SetResult& set = run.sets[s];
    for (std::size_t o = 0; o < set.objects.size(); ++o) {
      if (kit::WhereY() >= 24) kit::WaitAnyKey();
      kit::Write("Объект "_cp);
      Int(static_cast<int>(o + 1));
      kit::Write(": ");
      // The marks printed after the verdict follow the order of the triple in the heading: "+-+"
      // under (1,2,3) means that feature 2 did not match.
      kit::Write(set.objects[o].similar ? "сходство есть"_cp : "сходства нет"_cp);
      kit::WriteLn(" (" + set.objects[o].marks + ")");
    }
    kit::WriteLn();
    kit::WriteLn("Количество сходных объектов"_cp);
    kit::Write("по "_cp);
    Int(static_cast<int>(s + 1));
    kit::Write("-му опорному множеству: "_cp);
    Int(set.similar);
    kit::WriteLn();
    kit::WaitAnyKey();
  }
  kit::ClrScr();
  kit::WriteLn();
  // The last letter of "классa" is a Latin a.
  kit::Write("Оценка сходства для классa "_cp);
  Int(p);
  kit::Write(": ");
  Int(run.estimate);
  kit::WriteLn();
  kit::WaitAnyKey();
  // The total is handed back so that the caller can compare the classes without computing the
  // matches a second time.
  return run.estimate;
}

void ShowTripleResult(const std::vector<int>& estimates) {
  // Winner takes doubles. The counts are small integers, at most 9 objects times 56 sets = 504, so
  // the conversion is exact and ties stay ties.
  Result(estimates.size(), Winner(std::vector<double>(estimates.begin(), estimates.end())),
         [&](std::size_t p) { Int(estimates[p]); });
}

void ShowAllSubsets(const Task& t, const Features& x) {
  std::vector<double> E = AllSubsetsEstimates(t, x);
  // Six places with two decimals hold the largest possible mean, 255.00, so the column stays
  // aligned; 3 is printed as "  3.00". Winner compares the unrounded values.
  Result(E.size(), Winner(E), [&](std::size_t p) { kit::Write(kit::FormatFixed(E[p], 6, 2)); });
}

// Drawn over the current screen without clearing it. The box spans columns 10 to 70 and rows 11 to
// 15, which puts the message on its middle row.
void ShowNoThresholds() {
  kit::GotoXY(13, 13);
  kit::Write("  Не заданы пороги сходства для опорных множеств     "_cp);
  kit::DrawBox(10, 11, 70, 15);
  kit::GotoXY(14, 24);
  kit::Write(std::string(52, ' '));
  kit::WaitAnyKey();
}

}  // namespace estimates
