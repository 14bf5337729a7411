// Graphic menus.
#include "gw/menus.h"

#include <algorithm>

#include "framework/group.h"
#include "framework/program.h"
#include "framework/text_util.h"
#include "gw/event_driver.h"
#include "gw/font.h"
#include "gw/menu_layout.h"
#include "gw/primitives.h"
#include "gw/view_services.h"

namespace gw {

using fw::TEvent;
using fw::TPoint;
using fw::TRect;

namespace {
// Runs and draws a menu bar and its nested drop-down boxes. TGwMenuView holds the shared logic and
// reaches the framework's view and item list through view(); the bar and box classes supply the
// item rectangles and the direction. A key, a press or cmMenu reaching the bar's handleEvent
// starts runMenu, which opens a submenu by executing a box whose own runMenu then runs nested. A
// box that closes without a command can put its last event back, so that its parent reads it next
// and carries on. A chosen command travels up as the return value, and the bar posts it as a new
// evCommand.
const uint8_t kSubMenuMark[] = {8, 0, 9, 0, 0x80, 0xC0, 0xE0, 0xF0, 0xF8, 0xF0, 0xE0, 0xC0, 0x80};

int FontH(const fw::TView* v) {
  const TGwFont* f = GetViewFont(v);
  return f ? f->getHeight() : 14;
}
TextWidth WidthIn(const fw::TView* v) {
  const TGwFont* f = GetViewFont(v);
  return [f](std::string_view s) { return f ? CStrWidth(s, f) : 0; };
}
// The two Cyrillic runs need different offsets because their capitals are adjacent: 0xA5 becomes
// 0x85, but 0xE5 becomes 0x95. Other bytes come back unchanged.
uint8_t Upper(uint8_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 32);
  if (c >= 0xA0 && c <= 0xAF) return static_cast<uint8_t>(c - 0x20);  // а..п
  if (c >= 0xE0 && c <= 0xEF) return static_cast<uint8_t>(c - 0x50);  // р..я
  return c;
}
}  // namespace

// Keeps one entry for each item, separators included, so disabled[i] and items[i] share an index.
// An item with command 0 counts as enabled.
void TGwMenuView::noteStates() {
  disabled.clear();
  for (const auto& it : menu().items)
    disabled.push_back(it.command && !fw::TView::commandEnabled(it.command));
}

const fw::TPalette& TGwMenuView::menuPalette() {
  static const fw::TPalette p("\x01\x02\x03\x04\x05\x06\x07", 7);
  return p;
}

bool TGwMenuView::named(int i) {
  return i >= 0 && i < static_cast<int>(menu().items.size()) && !menu().items[i].name.empty();
}

TGwMenuView* TGwMenuView::topMenu() {
  TGwMenuView* p = this;
  while (p->parentMenu) p = p->parentMenu;
  return p;
}

// The first match wins. Items without a hot letter are skipped, and ch 0 (a key with no character)
// matches nothing.
int TGwMenuView::findItem(uint8_t ch) {
  if (!ch) return -1;
  for (size_t i = 0; i < menu().items.size(); ++i) {
    uint8_t h = fw::hotKey(menu().items[i].name);
    if (h && Upper(h) == Upper(ch)) return static_cast<int>(i);
  }
  return -1;
}

int TGwMenuView::itemAtGlobal(TPoint where) {
  TPoint p = view().makeLocal(where);
  for (size_t i = 0; i < menu().items.size(); ++i)
    if (named(static_cast<int>(i)) && getItemRect(static_cast<int>(i)).contains(p))
      return static_cast<int>(i);
  return -1;
}

TGwMenuView* TGwMenuView::newSubView(const TRect& bounds, fw::TMenu m, TGwMenuView* parent) {
  return new TGwMenuBox(bounds, std::move(m), parent);
}

void TGwMenuView::drawFrame(TRect r) {
  fw::TMenuView& v = view();
  DrawViewRect(r, false, static_cast<uint8_t>(v.getColor(4)), v);
  r.grow(-1, -1);
  FillViewRect(r, static_cast<uint8_t>(v.getColor(1)), v);
  for (size_t i = 0; i < menu().items.size(); ++i) drawItem(static_cast<int>(i));
}

// An index outside the list is ignored, which lets runMenu pass -1 for "no item current".
void TGwMenuView::drawItem(int i) {
  if (i < 0 || i >= static_cast<int>(menu().items.size())) return;
  fw::TMenuView& v = view();
  const fw::TMenuItem& it = menu().items[i];
  TRect r = getItemRect(i);
  int h = r.b.y - r.a.y;
  if (it.name.empty()) {
    if (isHorizontal()) return;
    uint8_t bg = static_cast<uint8_t>(v.getColor(1));
    FillViewRect(TRect(r.a.x, r.a.y, r.b.x, r.a.y + h / 2), bg, v);
    // The separator line takes the view's full width, not the item's, so that it joins the frame
    // on both sides.
    DrawViewHLine(0, r.a.y + h / 2, v.size.x, static_cast<uint8_t>(v.getColor(4)), v);
    FillViewRect(TRect(r.a.x, r.a.y + h / 2 + 1, r.b.x, r.b.y), bg, v);
    return;
  }
  bool cur = i == current;
  uint16_t pair = v.getColor(cur ? 0x0706 : 0x0302);
  FillViewRect(r, static_cast<uint8_t>(v.getColor(cur ? 5 : 1)), v);
  bool off = it.command ? !fw::TView::commandEnabled(it.command) : false;
  WriteViewCTextAt(r.a.x + 8, r.a.y, it.name, off ? 1 : 0, pair, pair, v);
  if (isHorizontal()) return;
  if (it.subMenu) {
    DrawViewBitmap(r.b.x - 8 - 8, r.a.y + (h - 9) / 2, kSubMenuMark, pair & 0xFF, pair & 0xFF, v);
  } else if (it.command && !it.param.empty()) {
    TextWidth width = WidthIn(&v);
    // Right-aligned, ending 8 pixels before the item's edge: with r.b.x 200 and a text 40 wide it
    // starts at 152.
    WriteViewCTextAt(r.b.x - 8 - width(it.param), r.a.y, it.param, off ? 1 : 0, pair, pair, v);
  }
}

// Returns true for this broadcast even when no item changed, so the callers' handleEvent stops
// there. Only items whose state differs from the noted one are redrawn.
bool TGwMenuView::itemStatesChanged(TEvent& event) {
  if (event.what == fw::evBroadcast && event.message.command == fw::cmCommandSetChanged) {
    // Keeps disabled[i] in range if items were added or removed since the last note.
    if (disabled.size() != menu().items.size()) noteStates();
    for (size_t i = 0; i < menu().items.size(); ++i) {
      const auto& it = menu().items[i];
      if (it.name.empty() || !it.command) continue;
      bool off = !fw::TView::commandEnabled(it.command);
      if (off != disabled[i]) {
        disabled[i] = off;
        if (view().exposed()) drawItem(static_cast<int>(i));
      }
    }
    return true;
  }
  return false;
}

// Each pass reads one event, moves `current`, then may open a submenu or set `result`. The loop
// ends only on doReturn. autoSelect is set only on the bar: once on, moving to another bar item
// opens its box without a further press.
uint16_t TGwMenuView::runMenu() {
  fw::TMenuView& v = view();
  auto commandEnabled = [](uint16_t c) { return fw::TView::commandEnabled(c); };
  enum { doNothing, doSelect, doReturn } action;
  bool autoSelect = false, mouseActive = false;
  uint16_t result = 0;
  int n = static_cast<int>(menu().items.size());
  current = named(defaultItem) ? defaultItem : -1;
  if (current < 0)
    for (int i = 0; i < n && current < 0; ++i)
      if (named(i)) current = i;
  drawItem(current);
  auto inParentItem = [&](TPoint where) {
    return parentMenu && parentMenu->isHorizontal() && parentMenu->current >= 0 &&
           parentMenu->getItemRect(parentMenu->current)
               .contains(parentMenu->view().makeLocal(where));
  };
  auto inChain = [&](TPoint where) {
    for (TGwMenuView* p = parentMenu; p; p = p->parentMenu)
      if (p->view().mouseInView(where)) return true;
    return false;
  };
  auto track = [&](const TEvent& e) {
    current = itemAtGlobal(e.mouse.where);
    if (current >= 0) mouseActive = true;
  };
  // Moves with wrap-around and skips separators; n tries at most, so a list without names cannot
  // loop forever. Home starts from -1 and steps to 0, End starts from n and steps to n - 1.
  auto step = [&](int dir) {
    for (int k = 0; k < n; ++k) {
      current = (current + dir + n) % n;
      if (named(current)) break;
    }
  };
  TEvent e;
  do {
    action = doNothing;
    int old = current;
    v.getEvent(e);
    switch (e.what) {
      case fw::evMouseDown:
        if (inParentItem(e.mouse.where) ||
            (v.mouseInView(e.mouse.where) && itemAtGlobal(e.mouse.where) >= 0)) {
          track(e);
          if (isHorizontal()) autoSelect = true;
        } else {
          // Outside every item (the bar's empty end, say) the press ends the
          // menu; the bar does not get it back, or it would reopen forever.
          action = doReturn;
        }
        break;
      case fw::evMouseUp:
        track(e);
        // Releasing on the bar item that opened this box keeps the box open at its default item. A
        // release elsewhere closes the menu only if the mouse has been on an item or is inside the
        // view.
        if (inParentItem(e.mouse.where))
          current = defaultItem;
        else if (named(current) && v.mouseInView(e.mouse.where))
          action = doSelect;
        else if (mouseActive || v.mouseInView(e.mouse.where))
          action = doReturn;
        else
          current = named(defaultItem) ? defaultItem : 0;
        break;
      case fw::evMouseMove:
        if (e.mouse.buttons) {
          track(e);
          // A drag that leaves this box for a menu further up closes the box; the move event is
          // put back below, so that menu goes on tracking it.
          if (!v.mouseInView(e.mouse.where) && !inParentItem(e.mouse.where) &&
              inChain(e.mouse.where))
            action = doReturn;
        }
        break;
      case fw::evKeyDown: {
        uint16_t k = e.keyDown.keyCode;
        switch (k) {
          case fw::kbUp:
          case fw::kbDown:
            if (!isHorizontal())
              step(k == fw::kbUp ? -1 : 1);
            else if (k == fw::kbDown)
              autoSelect = true;
            break;
          case fw::kbLeft:
          case fw::kbRight:
            // A box does not handle Left and Right itself: it closes and puts the key back, level
            // by level, until the bar steps to its neighbour and, with autoSelect on, opens that
            // box.
            if (parentMenu)
              action = doReturn;
            else
              step(k == fw::kbLeft ? -1 : 1);
            break;
          case fw::kbHome:
          case fw::kbEnd:
            if (!isHorizontal()) {
              current = k == fw::kbHome ? -1 : n;
              step(k == fw::kbHome ? 1 : -1);
            }
            break;
          case fw::kbEnter:
            if (isHorizontal()) autoSelect = true;
            action = doSelect;
            break;
          case fw::kbEsc:
            action = doReturn;
            // Below another box Esc is used up here and closes one level. Directly under the bar
            // it stays in e, is put back, and ends the bar's loop too.
            if (!parentMenu || !parentMenu->isHorizontal()) v.clearEvent(e);
            break;
          default: {
            TGwMenuView* target = this;
            uint8_t ch = e.keyDown.charCode;
            if (!ch) {
              // A key without a character is taken as Alt plus a letter and looked up in the top
              // menu, whichever level is running.
              ch = fw::getAltChar(k);
              target = topMenu();
            }
            int i = target->findItem(ch);
            if (i < 0) {
              const fw::TMenuItem* hot = topMenu()->view().findHotKey(k);
              if (hot && hot->command && commandEnabled(hot->command)) {
                result = hot->command;
                action = doReturn;
              }
            } else if (target == this) {
              current = i;
              action = doSelect;
              if (isHorizontal()) autoSelect = true;
            } else if (!(target == parentMenu && parentMenu->current == i)) {
              action = doReturn;
            }
          }
        }
        break;
      }
      case fw::evCommand:
        if (e.message.command == fw::cmMenu) {
          autoSelect = false;
          if (parentMenu) action = doReturn;
        } else {
          action = doReturn;
        }
        break;
      default:
        break;
    }
    if (old != current) {
      drawItem(old);
      drawItem(current);
    }
    // autoSelect alone opens submenus only; an item with a command needs doSelect, so passing over
    // it on the bar does not run it.
    if ((action == doSelect || (action == doNothing && autoSelect)) && named(current)) {
      const fw::TMenuItem& it = menu().items[current];
      if (!it.subMenu) {
        if (action == doSelect) result = it.command;
      } else {
        // The box must see the same press or drag, or it would miss the start of the mouse action.
        if (e.what == fw::evMouseDown || e.what == fw::evMouseMove) v.putEvent(e);
        TRect r = getItemRect(current);
        // In the owner's coordinates, because the box is executed by the owner and not by this
        // menu. It hangs below the item, and is 8 pixels further right when opened from a box.
        TRect b(r.a.x + v.origin.x + (isHorizontal() ? 0 : 8), r.b.y + v.origin.y, v.owner->size.x,
                v.owner->size.y);
        // The topmost menu creates the boxes of all levels, so overriding newSubView there is
        // enough to change them all.
        TGwMenuView* box = topMenu()->newSubView(b, *it.subMenu, this);
        fw::TMenuView& bv = box->view();
        TPoint top = v.owner->makeGlobal(bv.origin);
        // Opens upward when the bottom would pass the screen edge, overlapping this menu by one
        // row: with v.origin.y 300 and a height of 80 the box starts at 221 and ends on row 300.
        if (top.y + bv.size.y > GrGetMaxY() + 1) bv.moveTo(bv.origin.x, v.origin.y - bv.size.y + 1);
        bv.state |= sfGwOwnClip;
        result = v.owner->execView(&bv);
        fw::destroy(&bv);
      }
    }
    // A disabled command is dropped here and the menu stays open. For an enabled one the event is
    // cleared, so that the put-back after the loop does not deliver it again.
    if (result != 0 && commandEnabled(result)) {
      action = doReturn;
      v.clearEvent(e);
    } else {
      result = 0;
    }
  } while (action != doReturn);
  // The bar gives back only commands; keys and presses that ended it are consumed, while a box
  // passes what is left to its parent.
  if (e.what != fw::evNothing && (parentMenu || e.what == fw::evCommand)) v.putEvent(e);
  if (current >= 0) defaultItem = current;
  int c = current;
  // Must precede the redraw, since drawItem highlights the item equal to `current`.
  current = -1;
  drawItem(c);
  return result;
}

// The bar.

TGwMenuBar::TGwMenuBar(const TRect& bounds, fw::TMenu m)
    : fw::TMenuBar(bounds, std::move(m)), TGwMenuView(nullptr) {
  // Called here and not in TGwMenuView's constructor, where view() is still pure virtual.
  noteStates();
  growMode = fw::gfGrowHiX;
  options |= fw::ofPreProcess | ofGwClipSiblings;
  size.y = FontH(this) + 2;
}

TRect TGwMenuBar::getItemRect(int item) {
  auto rects = MenuBarItemRects(fw::TMenuBar::menu, FontH(this), WidthIn(this));
  return item >= 0 && item < static_cast<int>(rects.size()) ? rects[item] : TRect();
}

// One pixel wider on each side than the view, so the frame's vertical lines fall outside it and
// only the top and bottom ones show.
void TGwMenuBar::draw() { drawFrame(TRect(-1, 0, size.x + 1, size.y)); }

void TGwMenuBar::handleEvent(TEvent& event) {
  if (itemStatesChanged(event)) return;
  fw::TView::handleEvent(event);
  fw::TMenu& menu = fw::TMenuBar::menu;
  bool run = false;
  switch (event.what) {
    case fw::evMouseDown:
      if (mouseInView(event.mouse.where)) {
        // Put back so that runMenu reads the press as its first event and finds the item under it.
        putEvent(event);
        run = true;
      }
      break;
    case fw::evKeyDown: {
      uint16_t k = event.keyDown.keyCode;
      if ((k & 0xFF) == 0) {
        for (size_t i = 0; i < menu.items.size(); ++i)
          if (menu.items[i].subMenu && menu.items[i].keyCode == k) {
            // The item becomes the starting one and the queued Enter makes runMenu open its box at
            // once.
            defaultItem = static_cast<int>(i);
            fw::TEvent enter;
            enter.what = fw::evKeyDown;
            enter.keyDown.keyCode = fw::kbEnter;
            enter.keyDown.charCode = 13;
            putEvent(enter);
            run = true;
            break;
          }
        if (!run) {
          if (const fw::TMenuItem* it = findHotKey(k)) {
            if (commandEnabled(it->command)) {
              // The key event is turned into the command in place, without opening the menu; the
              // key of a disabled command is swallowed.
              event.what = fw::evCommand;
              event.message.command = it->command;
              event.message.infoPtr = nullptr;
            } else {
              clearEvent(event);
            }
          }
        }
      }
      break;
    }
    case fw::evCommand:
      if (event.message.command == fw::cmMenu) run = true;
      break;
    default:
      break;
  }
  if (!run) return;
  clearEvent(event);
  uint16_t c = runMenu();
  if (c && commandEnabled(c)) {
    fw::TEvent e;
    e.what = fw::evCommand;
    e.message.command = c;
    e.message.infoPtr = nullptr;
    putEvent(e);
  }
}

// Boxes.

TGwMenuBox::TGwMenuBox(const TRect& bounds, fw::TMenu m, TGwMenuView* parent)
    : fw::TMenuBox(bounds, std::move(m)), TGwMenuView(parent) {
  noteStates();
  TPoint s = MenuBoxSize(fw::TMenuBox::menu, FontH(this), WidthIn(this));
  TRect r = PlaceMenuBox(bounds, s);
  // `bounds` only says where the box may go; its real size comes from the items and the font.
  setBounds(r);
  options |= fw::ofPreProcess;
}

TGwMenuBox::~TGwMenuBox() = default;

void TGwMenuBox::handleEvent(TEvent& event) {
  if (itemStatesChanged(event)) return;
  fw::TView::handleEvent(event);
}

TRect TGwMenuBox::getItemRect(int item) { return MenuBoxItemRect(item, size.x, FontH(this)); }

void TGwMenuBox::draw() {
  // Saved once, on the first draw while the box is the modal view, and before drawFrame, or the
  // copy would hold the box itself. If n is 0 nothing is saved and setState takes the framework's
  // usual path.
  if (saveUnder.empty() && fw::TView::theTopView == this) {
    TPoint a = ScreenOrigin(*this);
    // Widened to multiples of 8 in x, then cut to the screen: a box from 13 to 113 saves 8 to 120.
    TRect r(a.x & ~7, a.y, ((a.x + size.x + 7) & ~7), a.y + size.y);
    r.intersect(TRect(0, 0, GrGetMaxX() + 1, GrGetMaxY() + 1));
    uint16_t n = r.isEmpty() ? 0 : GrImageSize(r.a.x, r.a.y, r.b.x - 1, r.b.y - 1);
    if (n) {
      saveUnder.resize(n);
      saveRect = r;
      BeginDraw(r);
      GrGetImage(r.a.x, r.a.y, r.b.x - 1, r.b.y - 1, saveUnder.data());
      EndDraw();
    }
  }
  drawFrame(getExtent());
}

void TGwMenuBox::setState(uint16_t aState, bool enable) {
  int keepY = size.y;
  if (aState == fw::sfVisible && !enable && !saveUnder.empty()) {
    uint8_t op = GrGetWriteOp();
    GrSetWriteOp(opReplace);
    BeginDraw(saveRect);
    GrPutImage(saveRect.a.x, saveRect.a.y, saveUnder.data());
    EndDraw();
    GrSetWriteOp(op);
    // The base call sees a box of no height, as the screen under it is already back; the true
    // height returns afterwards.
    size.y = 0;
    saveUnder.clear();
  }
  fw::TView::setState(aState, enable);
  size.y = keepY;
}

}  // namespace gw
