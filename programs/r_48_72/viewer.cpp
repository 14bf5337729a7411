// The viewer box over rows 1..23 with its title on row 0 and keys on row 24.
#include "viewer.h"

#include <algorithm>
#include <string>

#include "box.h"
#include "colours.h"
#include "input_window.h"
#include "pc/cp866.h"
#include "video.h"

namespace smo {

using namespace pc::literals;

namespace {
constexpr int kRows = 21;
}

int view_move(int t, int c, int k) {
  switch (k) {
    case key::kUp:
      return t > 0 ? t - 1 : t;
    case key::kDown:
      return t + kRows <= c ? t + 1 : t;
    case key::kPgDn:
      // Fewer than 21 lines past the top: the view stays. Otherwise it moves by 20, keeping one
      // line in sight, and is pulled back to end on the last line: from 20 of 50, 40 becomes 29.
      if (t + 20 > c) return t;
      t += 20;
      if (c - t < kRows) t = c - kRows;
      return std::max(t, 0);
    case key::kPgUp:
      return t > 0 ? std::max(t - 20, 0) : t;
    default:
      return t;
  }
}

void view(ResultsFile& file) {
  Box box;
  box.Crd = {0, 1, 79, 23};
  box.Atr = col.CBW;
  box.Frame_Atr = col.CBW;
  box.activate();
  print(0, 24, col.CWb, padded(" Up Line Up Down Line Down Esc quit", 80));
  // These columns match the words " Up", "Down" and " Esc" in the text above and must move with
  // it.
  chatr(0, 24, 3, col.CWr);
  chatr(12, 24, 4, col.CWr);
  chatr(27, 24, 3, col.CWr);
  print(0, 0, col.CLW, padded("Просмотр результатов: results.smo"_cp, 80));
  const std::vector<std::string> lines = file.slots();
  const int c = static_cast<int>(lines.size()) - 1;  // the last slot is never shown
  // An empty file gives c = -1, which must not become a negative row count.
  const int shown = std::clamp(c, 0, kRows);
  int t = 0;
  auto draw = [&](int rows) {
    for (int i = 0; i < rows; ++i) print(1, 2 + i, col.CBw, std::string(76, ' '));
    for (int i = 0; i < shown && t + i < static_cast<int>(lines.size()); ++i)
      print(1, 2 + i, col.CBw, lines[t + i]);
  };
  draw(0);
  while ((Key = getsc()) != key::kEsc) {
    const int before = t;
    t = view_move(t, c, Key);
    // Keys that leave the top line alone cause no redrawing.
    if (t == before) continue;
    draw(Key == key::kUp || Key == key::kDown ? shown : kRows);
  }
}

}  // namespace smo
