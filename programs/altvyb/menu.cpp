// Menu bar and pull-down menus drawn into the text memory.
#include "menu.h"

#include "console.h"
#include "messages.h"
#include "pc/cp866.h"

namespace altvyb {

using namespace pc::literals;

// Draws a menu bar with pull-downs and runs the chosen action. The bar's activ_menu reads keys,
// runs an item's action and then enters its submenu. A pull-down returns 0 when it is finished, or
// the code of Left or Right, which the bar keeps as pending and uses to open the neighbour without
// waiting for a key. Both kinds share the frame and item drawing.
hmenu::hmenu(int x1_, int y1_, int x2_, int y2_, std::vector<MenuItem> items_, uint8_t c1_,
             uint8_t c2_)
    : x1(static_cast<uint8_t>(x1_)),
      y1(static_cast<uint8_t>(y1_)),
      x2(static_cast<uint8_t>(x2_)),
      y2(static_cast<uint8_t>(y2_)),
      items(std::move(items_)),
      c1(c1_),
      c2(c2_) {}

vmenu::vmenu(int x1_, int y1_, int x2_, int y2_, std::vector<MenuItem> items_, uint8_t c1_,
             uint8_t c2_)
    : hmenu(x1_, y1_, x2_, y2_, std::move(items_), c1_, c2_) {
  for (auto& it : items) it.x = x1 + 1;
}

void hmenu::draw_frame() const {
  std::string top{"┌"_cp}, bottom{"└"_cp}, middle{"│"_cp};
  for (int x = x1 + 1; x < x2; ++x) top += "─"_cp, bottom += "─"_cp, middle += ' ';
  top += "┐"_cp;
  bottom += "┘"_cp;
  middle += "│"_cp;
  put_text(x1, y1, 0x7F, top);
  for (int y = y1 + 1; y < y2; ++y) put_text(x1, y, 0x7F, middle);
  put_text(x1, y2, 0x7F, bottom);
}

void hmenu::draw_items(int selected) const {
  for (int i = 0; i < int(items.size()); ++i) {
    // The selected item is bright white on colour c2, the others are black on c1.
    uint8_t attr =
        i == selected ? static_cast<uint8_t>(c2 << 4 | 0x0F) : static_cast<uint8_t>(c1 << 4);
    put_text(items[i].x, items[i].y, attr, items[i].text);
  }
}

int hmenu::activ_menu() {
  con().setcursortype(rtl::CursorType::kNone);
  draw_frame();
  help(helps::menu());
  const int n = static_cast<int>(items.size());
  int sel = 0;
  int pending = 0;
  for (;;) {
    draw_items(sel);
    int code = pending;
    if (pending) {
      pending = 0;
      // Adding n - 1 steps back without a negative remainder: with n = 3, Left from item 0 gives
      // (0 + 2) % 3 = 2.
      sel = code == key::kRight ? (sel + 1) % n : (sel + n - 1) % n;
      draw_items(sel);
    } else {
      code = read_code();
      // A hotkey selects its item and is turned into Enter, so it follows the same path below.
      for (int i = 0; i < n; ++i)
        if (items[i].hotkey && items[i].hotkey == code) sel = i, code = key::kEnter;
      if (code == key::kRight) {
        sel = (sel + 1) % n;
        continue;
      }
      if (code == key::kLeft) {
        sel = (sel + n - 1) % n;
        continue;
      }
      // Esc is ignored here too: the bar is left by entering an item.
      if (code != key::kEnter) continue;
    }
    con().setcursortype(rtl::CursorType::kNormal);
    if (items[sel].action) items[sel].action();
    if (!items[sel].submenu) return 0;
    // A non-zero code goes round the loop again. If the neighbour has no submenu, its action runs
    // at once and the bar returns 0.
    pending = items[sel].submenu->activ_menu();
    if (pending == 0) return 0;
  }
}

int vmenu::activ_menu() {
  con().setcursortype(rtl::CursorType::kNone);
  std::string line{"└"_cp};
  for (int i = 0; i < 78; ++i) line += "─"_cp;
  line += "┘"_cp;
  // Row 3 is redrawn and rows 4 to 9 are blanked first, so that a smaller pull-down leaves no
  // remains of the one opened before it.
  put_text(1, 3, 0x7F, line);
  for (int y = 4; y <= 9; ++y) put_text(1, y, 0x00, std::string(80, ' '));
  draw_frame();
  help(helps::menu());
  const int n = static_cast<int>(items.size());
  int sel = 0;
  for (;;) {
    draw_items(sel);
    int code = read_code();
    for (int i = 0; i < n; ++i)
      if (items[i].hotkey && items[i].hotkey == code) sel = i, code = key::kEnter;
    if (code == key::kEnter) {
      con().setcursortype(rtl::CursorType::kNormal);
      if (items[sel].action) items[sel].action();
      // The result of a nested submenu is dropped, so its Left and Right do not reach the bar.
      if (items[sel].submenu) items[sel].submenu->activ_menu();
      return 0;
    }
    if (code == key::kDown)
      sel = (sel + 1) % n;
    else if (code == key::kUp)
      sel = (sel + n - 1) % n;
    else if (code == key::kEsc)
      return 0;
    else if (code == key::kLeft || code == key::kRight)
      return code;
  }
}

}  // namespace altvyb
