// Menu bar and pull-down classes (see menu.h).
#include "text-window/menu.h"

#include <algorithm>

#include "text-window/console.h"
#include "text-window/screen.h"

namespace text_window {
namespace {

// Runs menus from 16-bit BIOS key codes. activate draws the menu and enters run, where a chosen
// item returns its number, opens its submenu or leaves its handler in F_Run. A negative result
// climbs through the nested run calls, each hiding its submenu, until the Global menu takes the
// handler out and calls it. Constructing a menu clears Global and F_Run, so set_Global has to
// follow the construction of the whole tree.
constexpr uint16_t kEsc = 0x011B, kEnter = 0x1C0D, kSpace = 0x3920, kLeft = 0x4B00, kRight = 0x4D00,
                   kUp = 0x4800, kDown = 0x5000;

// The saved area as it can be copied: on the screen.
struct Area {
  int x1, y1, x2, y2;
};
Area on_screen(int x1, int y1, int x2, int y2) {
  return {std::max(1, x1), std::max(1, y1), std::min(80, x2), std::min(25, y2)};
}

}  // namespace

HMenu::HMenu(uint8_t n_, uint8_t w_, std::vector<Item> items) : n(n_), w(w_) {
  for (auto& it : items)
    mas.push_back({it.text, static_cast<int16_t>(it.x), static_cast<int16_t>(it.y), it.sm,
                   std::move(it.func)});
  N = static_cast<int16_t>(mas.size());
  // The bounds come from the first and last items alone, so the items must be given in screen
  // order.
  if (!mas.empty()) {
    x1 = mas.front().x;
    y1 = mas.front().y;
    // One past the last character: a text of 4 at column 10 gives 14, which serves a pull-down as
    // its right border.
    x2 = static_cast<int16_t>(mas.back().x + mas.back().str.size());
    y2 = mas.back().y;
  }
  Global = nullptr;
  F_Run = nullptr;
}

WMenu::WMenu(uint8_t n_, uint8_t w_, std::string_view ram, std::string_view zag,
             std::vector<Item> items)
    : HMenu(n_, w_, std::move(items)), Ram(ram), Zag(zag) {
  x1 = static_cast<int16_t>(x1 - 1);
  y1 = static_cast<int16_t>(y1 - 1);
  y2 = static_cast<int16_t>(y2 + 1);
}

void HMenu::set_count(int k) {
  N = static_cast<int16_t>(std::clamp<int>(k, 1, static_cast<int>(mas.size())));
  // A current item beyond the count would be chosen without being drawn.
  if (R >= N) R = static_cast<int16_t>(N - 1);
}

void HMenu::draw_item(int i, bool current) {
  write_str(mas[i].x, mas[i].y, current ? w : n, mas[i].str);
}

void HMenu::Visible() {
  con().setcursortype(rtl::CursorType::kNone);
  Area a = on_screen(x1, y1, x2, y2);
  // Saved before drawing; a second Visible without Hidden would save the menu itself as the
  // background.
  buf = con().gettext(a.x1, a.y1, a.x2, a.y2);
  for (int i = 0; i < N; ++i) draw_item(i, i == R);
}

void HMenu::Hidden() {
  // Must be the same clipped rectangle as in Visible, or the saved cells would not fit it.
  Area a = on_screen(x1, y1, x2, y2);
  if (!buf.empty()) con().puttext(a.x1, a.y1, a.x2, a.y2, buf.data());
}

void WMenu::Visible() {
  con().setcursortype(rtl::CursorType::kNone);
  Area a = on_screen(x1, y1, x2, y2);
  buf = con().gettext(a.x1, a.y1, a.x2, a.y2);
  if (!Ram.empty()) Frame(x1, y1, x2, y2, n, Ram, Zag);
  for (int i = 0; i < N; ++i) draw_item(i, i == R);
}

void WMenu::Hidden() { HMenu::Hidden(); }

int HMenu::activate() { return run(kLeft, kRight, true); }
int WMenu::activate() { return run(kUp, kDown, false); }

int HMenu::run(uint16_t back, uint16_t forward, bool down_chooses) {
  Visible();
  int i = std::min<int>(R, N - 1);
  for (;;) {
    uint16_t code = static_cast<uint16_t>(con().bioskey(0));
    if (code == kEsc) {
      // With an exit handler Esc does not leave the loop: the handler runs and the item is
      // highlighted again.
      if (!mexit) return 0;
      mexit();
      draw_item(i, true);
    } else if (code == back || code == forward) {
      draw_item(i, false);
      i = code == back ? (i + N - 1) % N : (i + 1) % N;
      draw_item(i, true);
    } else if (code == kEnter || code == kSpace || (down_chooses && code == kDown)) {
      // Remembered so that the next Visible highlights this item.
      R = static_cast<int16_t>(i);
      Punkt& p = mas[i];
      if (p.sm) {
        int r = p.sm->activate();
        p.sm->Hidden();
        // Esc or a plain item in the submenu keeps this menu running.
        if (r >= 0) continue;
        if (Global != this) return r;
        if (F_Run) {
          // F_Run is emptied before the call, so the handler can run menus that use it themselves.
          Handler f = std::move(F_Run);
          F_Run = nullptr;
          f();
        }
      } else if (p.func) {
        F_Run = p.func;
        // The added 1 keeps item 0 apart from the 0 of Esc.
        if (Global != this) return -(i + 1);
        Handler f = std::move(F_Run);
        F_Run = nullptr;
        f();
      } else {
        return i + 1;
      }
    }
  }
}

}  // namespace text_window
