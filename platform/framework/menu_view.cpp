// Menu bar, menu boxes and the menu session.
#include "framework/menu_view.h"

#include <algorithm>

#include "framework/bar_item.h"
#include "framework/group.h"
#include "framework/palettes.h"
#include "framework/text_util.h"

namespace fw {

TMenuView::TMenuView(const TRect& bounds, TMenu aMenu) : TView(bounds), menu(std::move(aMenu)) {
  eventMask |= evBroadcast;
}

const TPalette& TMenuView::getPalette() const { return menuPalette(); }

namespace {

const TMenuItem* findKey(const TMenu& m, uint16_t keyCode) {
  for (const auto& it : m.items) {
    if (it.subMenu) {
      if (auto* p = findKey(*it.subMenu, keyCode)) return p;
    } else if (!it.separator() && it.keyCode == keyCode && keyCode != 0) {
      return &it;
    }
  }
  return nullptr;
}

bool itemEnabled(const TMenuItem& it) {
  return !it.separator() && (it.subMenu || TView::commandEnabled(it.command));
}

// The next item of `m` from `from` in direction `dir` that is not a separator.
int stepItem(const TMenu& m, int from, int dir) {
  int n = static_cast<int>(m.items.size());
  if (n == 0) return -1;
  int i = from;
  for (int k = 0; k < n; ++k) {
    i = ((i + dir) % n + n) % n;
    if (!m.items[static_cast<size_t>(i)].separator()) return i;
  }
  return -1;
}

}  // namespace

const TMenuItem* TMenuView::findHotKey(uint16_t keyCode) const { return findKey(menu, keyCode); }

// ---- bar ----

TMenuBar::TMenuBar(const TRect& bounds, TMenu aMenu) : TMenuView(bounds, std::move(aMenu)) {
  growMode = gfGrowHiX;
  options |= ofPreProcess;
}

int TMenuBar::titleX(int index) const {
  int x = 1;
  for (int i = 0; i < index && i < static_cast<int>(menu.items.size()); ++i)
    x += cstrLen(menu.items[static_cast<size_t>(i)].name) + 2;
  return x;
}

int TMenuBar::titleAt(int x) const {
  int p = 1;
  for (int i = 0; i < static_cast<int>(menu.items.size()); ++i) {
    int w = cstrLen(menu.items[static_cast<size_t>(i)].name) + 2;
    if (x >= p && x < p + w) return i;
    p += w;
  }
  return -1;
}

void TMenuBar::draw() {
  BarColors colors(*this);
  TDrawBuffer b;
  b.moveChar(0, ' ', static_cast<uint8_t>(colors.normal & 0xFF), size.x);
  int x = 1;
  for (int i = 0; i < static_cast<int>(menu.items.size()); ++i) {
    const auto& it = menu.items[static_cast<size_t>(i)];
    x = drawBarItem(b, x, it.name, colors.of(i == selected, itemEnabled(it)));
  }
  writeLine(0, 0, size.x, 1, b);
}

uint16_t TMenuBar::run(int sel, bool open) {
  TGroup* g = owner;
  int n = static_cast<int>(menu.items.size());
  if (!g || n == 0) return 0;
  sel = std::clamp(sel, 0, n - 1);
  TMenuBox* box = nullptr;
  auto closeBox = [&] {
    if (box) {
      destroy(box);
      box = nullptr;
    }
  };
  auto openBox = [&] {
    closeBox();
    const auto& it = menu.items[static_cast<size_t>(sel)];
    if (!it.subMenu) return;
    TPoint where{origin.x + titleX(sel), origin.y + 1};
    TRect r = TMenuBox::boundsFor(*it.subMenu, where, g->getExtent());
    box = new TMenuBox(r, *it.subMenu);
    box->current = stepItem(box->menu, -1, 1);
    g->insert(box);
  };
  auto setSel = [&](int s) {
    sel = ((s % n) + n) % n;
    selected = sel;
    drawView();
  };
  auto choose = [&](const TMenuItem& it) -> bool { return itemEnabled(it) && !it.subMenu; };
  setSel(sel);
  uint16_t result = 0;
  bool done = false;
  while (!done) {
    if (open && !box) openBox();
    TEvent e;
    getEvent(e);
    if (e.what & evMouse) {
      TPoint p = e.mouse.where;
      if (mouseInView(p)) {
        int idx = titleAt(makeLocal(p).x);
        if (idx >= 0 && (e.what != evMouseUp) && (idx != sel || !open)) {
          closeBox();
          setSel(idx);
          open = true;
        } else if (idx < 0 && e.what == evMouseDown) {
          done = true;
        }
      } else if (box && box->mouseInView(p)) {
        int i = box->itemAt(box->makeLocal(p));
        if (e.what == evMouseUp) {
          if (i >= 0 && choose(box->menu.items[static_cast<size_t>(i)])) {
            result = box->menu.items[static_cast<size_t>(i)].command;
            done = true;
          }
        } else if (i >= 0 && i != box->current &&
                   !box->menu.items[static_cast<size_t>(i)].separator()) {
          box->current = i;
          box->drawView();
        }
      } else if (e.what == evMouseDown) {
        done = true;
      }
    } else if (e.what == evKeyDown) {
      uint16_t k = e.keyDown.keyCode;
      switch (k) {
        case kbEsc:
          if (box)
            closeBox(), open = false;
          else
            done = true;
          break;
        case kbLeft:
        case kbRight:
          closeBox();
          setSel(sel + (k == kbLeft ? -1 : 1));
          break;
        case kbUp:
        case kbDown:
          if (box) {
            box->current = stepItem(box->menu, box->current, k == kbUp ? -1 : 1);
            box->drawView();
          } else {
            open = true;
          }
          break;
        case kbHome:
        case kbEnd:
          if (box) {
            box->current = k == kbHome ? stepItem(box->menu, -1, 1) : stepItem(box->menu, 0, -1);
            box->drawView();
          }
          break;
        case kbEnter:
          if (box) {
            if (box->current >= 0 && choose(box->menu.items[static_cast<size_t>(box->current)])) {
              result = box->menu.items[static_cast<size_t>(box->current)].command;
              done = true;
            }
          } else {
            open = true;
          }
          break;
        default: {
          // An Alt key of a title opens it.
          int title = -1;
          for (int i = 0; i < n && title < 0; ++i) {
            const auto& it = menu.items[static_cast<size_t>(i)];
            if ((it.keyCode != 0 && it.keyCode == k) ||
                ((k & 0xFF) == 0 && hotKeyPressed(it.name, k, 0, false)))
              title = i;
          }
          if (title >= 0) {
            closeBox();
            setSel(title);
            open = true;
            break;
          }
          uint8_t ch = e.keyDown.charCode;
          if (ch >= ' ' && !(ch == 0xE0 && e.keyDown.scanCode == 0)) {
            if (box) {
              for (size_t i = 0; i < box->menu.items.size(); ++i) {
                const auto& it = box->menu.items[i];
                if (!it.separator() && hotKeyPressed(it.name, 0, ch, true)) {
                  box->current = static_cast<int>(i);
                  box->drawView();
                  if (choose(it)) {
                    result = it.command;
                    done = true;
                  }
                  break;
                }
              }
            } else {
              for (int i = 0; i < n; ++i)
                if (hotKeyPressed(menu.items[static_cast<size_t>(i)].name, 0, ch, true)) {
                  setSel(i);
                  open = true;
                  break;
                }
            }
            break;
          }
          // Accelerators still work while a menu is open.
          if (const TMenuItem* it = findHotKey(k); it && choose(*it)) {
            result = it->command;
            done = true;
          }
          break;
        }
      }
    } else if (e.what == evCommand) {
      if (e.message.command != cmMenu) putEvent(e);
      done = true;
    }
  }
  closeBox();
  selected = -1;
  drawView();
  return result;
}

void TMenuBar::handleEvent(TEvent& event) {
  TMenuView::handleEvent(event);
  uint16_t cmd = 0;
  switch (event.what) {
    case evMouseDown:
      if (mouseInView(event.mouse.where)) {
        int idx = titleAt(makeLocal(event.mouse.where).x);
        clearEvent(event);
        cmd = run(idx < 0 ? 0 : idx, idx >= 0);
      }
      break;
    case evKeyDown: {
      uint16_t k = event.keyDown.keyCode;
      if ((k & 0xFF) == 0) {
        for (int i = 0; i < static_cast<int>(menu.items.size()); ++i) {
          const auto& it = menu.items[static_cast<size_t>(i)];
          if (it.subMenu && it.keyCode != 0 && it.keyCode == k) {
            clearEvent(event);
            cmd = run(i, true);
            break;
          }
        }
      }
      if (event.what == evKeyDown) {
        if (const TMenuItem* it = findHotKey(k)) {
          if (commandEnabled(it->command)) {
            event.what = evCommand;
            event.message.command = it->command;
            event.message.infoPtr = nullptr;
          } else {
            clearEvent(event);  // a disabled accelerator does nothing
          }
        }
      }
      break;
    }
    case evCommand:
      if (event.message.command == cmMenu) {
        clearEvent(event);
        cmd = run(0, false);
      }
      break;
    case evBroadcast:
      if (event.message.command == cmCommandSetChanged) drawView();
      break;
    default:
      break;
  }
  if (cmd) {
    TEvent e;
    e.what = evCommand;
    e.message.command = cmd;
    e.message.infoPtr = nullptr;
    putEvent(e);
  }
}

// ---- box ----

TMenuBox::TMenuBox(const TRect& bounds, TMenu aMenu) : TMenuView(bounds, std::move(aMenu)) {
  state |= sfShadow;
  options |= ofPreProcess;
}

TRect TMenuBox::boundsFor(const TMenu& menu, TPoint where, const TRect& limits) {
  int nameW = 0, paramW = 0;
  for (const auto& it : menu.items) {
    nameW = std::max(nameW, cstrLen(it.name));
    paramW = std::max(paramW, static_cast<int>(it.param.size()));
  }
  int w = nameW + (paramW > 0 ? paramW + 3 : 0) + 4;
  int h = static_cast<int>(menu.items.size()) + 2;
  int x = where.x, y = where.y;
  if (x + w > limits.b.x) x = std::max(limits.a.x, limits.b.x - w);
  if (y + h > limits.b.y) y = std::max(limits.a.y, limits.b.y - h);
  return TRect(x, y, x + w, y + h);
}

int TMenuBox::itemAt(TPoint p) const {
  if (p.x < 1 || p.x >= size.x - 1) return -1;
  int i = p.y - 1;
  if (i < 0 || i >= static_cast<int>(menu.items.size())) return -1;
  return i;
}

void TMenuBox::draw() {
  uint16_t cNormal = getColor(0x0301), cSelect = getColor(0x0604);
  uint16_t cNormDisabled = getColor(0x0202), cSelDisabled = getColor(0x0505);
  uint8_t frame = static_cast<uint8_t>(cNormal & 0xFF);
  int w = size.x;
  TDrawBuffer b;
  b.moveChar(0, 0xC4, frame, w);
  b.putChar(0, 0xDA);
  b.putChar(w - 1, 0xBF);
  writeLine(0, 0, w, 1, b);
  for (size_t i = 0; i < menu.items.size(); ++i) {
    const auto& it = menu.items[i];
    int y = static_cast<int>(i) + 1;
    if (it.separator()) {
      b.moveChar(0, 0xC4, frame, w);
      b.putChar(0, 0xC3);
      b.putChar(w - 1, 0xB4);
    } else {
      bool enabled = itemEnabled(it);
      bool sel = static_cast<int>(i) == current;
      uint16_t c = sel ? (enabled ? cSelect : cSelDisabled) : (enabled ? cNormal : cNormDisabled);
      b.moveChar(0, ' ', static_cast<uint8_t>(c & 0xFF), w);
      b.moveChar(0, 0xB3, frame, 1);
      b.moveChar(w - 1, 0xB3, frame, 1);
      b.moveCStr(2, it.name, c);
      if (!it.param.empty())
        b.moveStr(w - 2 - static_cast<int>(it.param.size()), it.param,
                  static_cast<uint8_t>(c & 0xFF));
    }
    writeLine(0, y, w, 1, b);
  }
  b.moveChar(0, 0xC4, frame, w);
  b.putChar(0, 0xC0);
  b.putChar(w - 1, 0xD9);
  writeLine(0, size.y - 1, w, 1, b);
}

}  // namespace fw
