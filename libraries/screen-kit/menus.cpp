// Column menu and menu bar.
#include "screen-kit/menus.h"

#include <cmath>
#include <string>

#include "pc/cp866.h"
#include "pc/keys.h"
#include "screen-kit/console.h"
#include "screen-kit/profile.h"
#include "screen-kit/screen.h"

namespace kit {
using namespace pc::literals;

namespace {

// Runs the column menu and the bar menu. Both cut the items to the profile's width, draw
// everything once and then loop on keys, redrawing just the item left and the item reached. The
// cut items are views into the caller's texts, which must outlive the call. The list must not be
// empty, as the items are indexed from 1 and BarColumns divides by their number.
std::vector<std::string_view> Cut(const MenuItems &items) {
  std::vector<std::string_view> out;
  auto width = static_cast<std::size_t>(profile().item_width);
  for (auto item : items) out.push_back(item.substr(0, std::min(item.size(), width)));
  return out;
}

void Click() {
  if (profile().menu_clicks) ClickTone();
}

void DrawItem(int x, int y, std::string_view text, bool highlight) {
  GotoXY(x, y);
  if (highlight)
    SetHighlight();
  else
    SetNormal();
  Write(text);
  SetNormal();
}

// std::round takes halves away from zero, so 7.5 gives 8 where a bare cast would give 7.
int RoundHalfAway(double v) { return static_cast<int>(std::round(v)); }

}  // namespace

int ColumnMenu(int x, int y, const MenuItems &raw) {
  auto items = Cut(raw);
  int n = static_cast<int>(items.size());
  ShowCursor(false);
  int w = 0;
  for (auto item : items) w = std::max(w, static_cast<int>(item.size()));
  // The frame lies just outside the items: with x 30, y 5, width 10 and three items it spans
  // (29,5)-(40,9), and the items fill rows 6 to 8.
  DrawBox(x - 1, y, x + w, y + n + 1);
  GotoXY(14, 24);
  Write(" C помощью "_cp);
  WriteChar(25);
  Write(" или "_cp);
  WriteChar(24);
  Write(" укажите режим и нажмите <ENTER>"_cp);
  GotoXY(24, 23);
  Write(" Выход в главное меню - <ESC>"_cp);
  for (int i = 1; i <= n; ++i) DrawItem(x, y + i, items[i - 1], i == 1);
  int current = 1;
  for (;;) {
    pc::Key k = ReadKey();
    if (k.ch == 13) break;
    if (k.ch == 27) {
      Click();
      // ClrScr clears the current window, so the window is narrowed to the frame first. It must be
      // widened again before the GotoXY below, whose coordinates are relative to it.
      Window(x - 1, y, x + w, y + n + 1);
      ClrScr();
      Window(1, 1, 80, 24);
      current = 0;
      GotoXY(24, 23);
      // Blanks out the Esc hint, which is 29 characters long.
      Write(std::string(34, ' '));
      break;
    }
    if (IsExtended(k, pc::scan::kDown) || IsExtended(k, pc::scan::kUp)) {
      Click();
      DrawItem(x, y + current, items[current - 1], false);
      // Wraps at both ends: Down on item n goes to 1, Up on item 1 goes to n.
      if (k.scan == pc::scan::kDown)
        current = current == n ? 1 : current + 1;
      else
        current = current == 1 ? n : current - 1;
      DrawItem(x, y + current, items[current - 1], true);
    }
  }
  SetColors(7, 0);
  ShowCursor(true);
  return current;
}

std::vector<int> BarColumns(const MenuItems &raw) {
  auto items = Cut(raw);
  int n = static_cast<int>(items.size());
  int total = 0;
  for (auto item : items) total += static_cast<int>(item.size());
  int g = RoundHalfAway(static_cast<double>(profile().bar_span - total) / n) - 1;
  std::vector<int> columns;
  int column = RoundHalfAway(g / 2.0 + 5);
  for (auto item : items) {
    columns.push_back(column);
    column += static_cast<int>(item.size());
  }
  return columns;
}

int BarMenu(int row, const MenuItems &raw, int start) {
  auto items = Cut(raw);
  int n = static_cast<int>(items.size());
  ShowCursor(false);
  auto columns = BarColumns(raw);
  GotoXY(14, 24);
  Write(" C помощью "_cp);
  WriteChar(26);
  Write(" или "_cp);
  WriteChar(27);
  Write(" укажите режим и нажмите <ENTER>"_cp);
  DrawBox(2, row - 1, profile().bar_right, row + 1);
  for (int i = 1; i <= n; ++i) {
    GotoXY(columns[i - 1], row);
    if (i == start)
      SetHighlight();
    else
      SetNormal();
    Write(items[i - 1]);
    SetNormal();
  }
  // `start` must lie in 1..n: it indexes the items unchecked, and Enter pressed at once returns it
  // as it is.
  int current = start;
  for (;;) {
    pc::Key k = ReadKey();
    if (k.ch == 13) break;
    bool right = IsExtended(k, pc::scan::kRight), left = IsExtended(k, pc::scan::kLeft);
    // Everything else, Esc included, is ignored, so Enter is the one way out.
    if (!right && !left) continue;
    // The click comes before the old item is redrawn when moving right, but after it when moving
    // left.
    if (right) Click();
    GotoXY(columns[current - 1], row);
    SetNormal();
    Write(items[current - 1]);
    if (right)
      current = current == n ? 1 : current + 1;
    else
      current = current == 1 ? n : current - 1;
    if (left) Click();
    GotoXY(columns[current - 1], row);
    SetHighlight();
    Write(items[current - 1]);
  }
  ShowCursor(true);
  return current;
}

}  // namespace kit
