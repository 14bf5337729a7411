// OpenTaskBox, AskCount, AskClassCounts and AskFeatures.
#include "common/task_prompts.h"

#include <string>

#include "pc/cp866.h"
#include "screen-kit/console.h"
#include "screen-kit/fields.h"
#include "screen-kit/number.h"
#include "screen-kit/screen.h"

namespace recognition {
using namespace pc::literals;

void OpenTaskBox() {
  kit::ClrScr();
  kit::DrawBox(5, 5, 75, 20);
}

bool AskCount(int row, std::string_view what, int lo, int hi, int& value) {
  kit::GotoXY(6, row);
  kit::Write(std::string(what) + " (" + std::to_string(lo) + " -" + std::to_string(hi) + "): ");
  bool escaped = false;
  kit::ReadIntInRange(lo, hi, value, escaped);
  return !escaped;
}

bool AskClassCounts(int classes, int max, std::span<int> counts) {
  kit::GotoXY(6, 8);
  kit::Write("Вводите количество объектов для каждого класса (не более "_cp);
  kit::Write(kit::FormatInt(max, 2) + ")");
  for (int i = 1; i <= classes;) {
    kit::GotoXY(6, i + 8);
    kit::Write("Класс "_cp);
    kit::Write(std::to_string(i) + ": ");
    bool escaped = false;
    kit::ReadIntInRange(1, max, counts[static_cast<std::size_t>(i - 1)], escaped);
    if (!escaped) {
      ++i;
      continue;
    }
    if (i == 1) return false;
    for (int y : {i + 8, i + 7}) {
      kit::GotoXY(6, y);
      kit::Write(std::string(29, ' '));
    }
    --i;
  }
  return true;
}

bool AskFeatures(int n, std::span<double> x, const FeatureField& read) {
  int x0 = kit::WhereX(), y0 = kit::WhereY();
  kit::GotoXY(1, 24);
  kit::Write("Возврат - ESC"_cp);
  kit::GotoXY(x0, y0);
  for (int i = 1; i <= n;) {
    kit::Write("Признак "_cp);
    kit::Write(kit::FormatInt(i, 1) + ": ");
    bool escaped = false;
    read(i, x[static_cast<std::size_t>(i - 1)], escaped);
    if (!escaped) {
      ++i;
      continue;
    }
    if (i == 1) return false;
    int y = kit::WhereY();
    kit::GotoXY(1, y - 1);
    kit::Write(std::string(33, ' '));
    kit::GotoXY(1, y - 2);
    --i;
  }
  return true;
}

}  // namespace recognition
