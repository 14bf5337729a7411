// Row and column pickers over getch keys (see pickers.h).
#include "text-window/pickers.h"

#include <algorithm>
#include <vector>

#include "text-window/console.h"
#include "text-window/screen.h"

namespace text_window {
namespace {

// Shows a list of choices over saved cells, moves a highlight with the arrow keys, wrapping at
// both ends, and puts the cells back. Both pickers take keys through read_key and end with a
// normal cursor. The limit kept here outlasts a call and affects only the row picker.
int g_row_limit = 0;

constexpr int kLeft = 75, kRight = 77, kUp = 72, kDown = 80;

// One key as getch gives it: a character, or -scan for an extended key.
int read_key() {
  // The sign keeps the two kinds of key apart: Left comes back as -75, the letter K as 75.
  int c = con().getch();
  if (c == 0) return -con().getch();
  return c;
}

}  // namespace

void set_row_picker_limit(int limit) { g_row_limit = limit; }

int G_Menu(int x1, int y1, int kol, uint8_t a, uint8_t a1, std::span<const std::string_view> mas,
           int reg) {
  kol = std::min<int>(kol, static_cast<int>(mas.size()));
  if (g_row_limit > 0) kol = std::min(kol, g_row_limit);
  // Nothing to choose from gives the same result as Esc, before the screen is touched.
  if (kol <= 0) return 0;
  std::vector<int> col(kol);
  col[0] = x1;
  // Items stand side by side: four texts of 4 from column 40 start at 40, 44, 48 and 52, and end
  // at 55.
  for (int i = 1; i < kol; ++i) col[i] = col[i - 1] + static_cast<int>(mas[i - 1].size());
  int end = std::min(80, col[kol - 1] + static_cast<int>(mas[kol - 1].size()) - 1);
  auto saved = con().gettext(x1, y1, std::max(x1, end), y1);
  con().setcursortype(rtl::CursorType::kNone);
  for (int i = 0; i < kol; ++i) write_str(col[i], y1, a, mas[i]);
  // A start item out of range moves to the nearest one: with four items, 9 starts on the fourth.
  int cur = std::clamp(reg, 1, kol) - 1;
  write_str(col[cur], y1, a1, mas[cur]);
  int result = 0;
  for (;;) {
    int k = read_key();
    if (k == -kLeft || k == -kRight) {
      write_str(col[cur], y1, a, mas[cur]);
      cur = k == -kLeft ? (cur + kol - 1) % kol : (cur + 1) % kol;
      write_str(col[cur], y1, a1, mas[cur]);
    } else if (k == 13 || k == ' ' || k == -kDown) {
      result = cur + 1;
      break;
    } else if (k == 27) {
      break;
    }
  }
  if (!saved.empty()) con().puttext(x1, y1, std::max(x1, end), y1, saved.data());
  con().setcursortype(rtl::CursorType::kNormal);
  return result;
}

int W_Menu(int x1, int y1, int kol, uint8_t a, uint8_t a1, std::string_view s, std::string_view z,
           std::span<const std::string_view> mas) {
  kol = std::min<int>(kol, static_cast<int>(mas.size()));
  if (kol <= 0) return 0;
  // The first item sets the frame's width, so the texts should be equally long.
  int len = static_cast<int>(mas[0].size());
  int sx1 = x1 - 1, sy1 = y1 - 1;
  // One column and one row more than the frame covers, cut at the screen's edge.
  int sx2 = std::min(80, x1 + len + 1), sy2 = std::min(25, y1 + kol + 1);
  con().setcursortype(rtl::CursorType::kNone);
  auto saved = con().gettext(sx1, sy1, sx2, sy2);
  Frame(x1 - 1, y1 - 1, x1 + len, y1 + kol, a, s, z);
  for (int i = 0; i < kol; ++i) write_str(x1, y1 + i, i == 0 ? a1 : a, mas[i]);
  int cur = 0, result = 0;
  for (;;) {
    int k = read_key();
    if (k == -kUp || k == -kDown) {
      write_str(x1, y1 + cur, a, mas[cur]);
      cur = k == -kUp ? (cur + kol - 1) % kol : (cur + 1) % kol;
      write_str(x1, y1 + cur, a1, mas[cur]);
    } else if (k == 13 || k == ' ') {
      result = cur + 1;
      break;
    } else if (k == 27) {
      break;
    }
  }
  con().setcursortype(rtl::CursorType::kNormal);
  if (!saved.empty()) con().puttext(sx1, sy1, sx2, sy2, saved.data());
  return result;
}

}  // namespace text_window
