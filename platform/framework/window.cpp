// Window and frame.
#include "framework/window.h"

#include <vector>

#include "framework/frame.h"
#include "framework/palettes.h"
#include "framework/scroll_bar.h"
#include "framework/text_backend.h"
#include "framework/text_util.h"

namespace fw {

// Paints windows and their frames and turns mouse, key and command events into moving, sizing,
// zooming and closing. The frame is a subview that reads its owning window's flags, title, number
// and size. It drags the window directly, but its icons queue a command carrying the window's
// address, which TWindow::handleEvent later compares with itself. Selecting a window sets
// sfActive, which repaints the frame and switches the window commands on or off. Frame creation,
// size limits, palette and scroll bars go through the routines() table, and namespace text holds
// functions of this kind.
TPoint TWindow::minWinSize{16, 6};

// ---- frame ----

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
  growMode = gfGrowHiX | gfGrowHiY;
  eventMask |= evBroadcast;
}

const TPalette& TFrame::getPalette() const {
  static const TPalette p("\x01\x02\x03\x02\x02", 5);
  return p;
}

// The base call comes first because draw() reads the new state bits. Only the active and dragging
// bits affect the look of the frame, so other changes cause no repaint here.
void TFrame::setState(uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  if (aState & (sfActive | sfDragging)) drawView();
}

namespace {

// Line directions of a cell.
enum : uint8_t { kUp = 1, kDown = 2, kLeft = 4, kRight = 8 };

// Turns a direction mask into a code page 437 line character. A cell with kDown and kRight has
// mask 10 and gives 0xDA, while an empty mask gives a blank.
uint8_t singleLine(uint8_t m) {
  switch (m) {
    case kUp | kDown:
      return 0xB3;  // │
    case kLeft | kRight:
      return 0xC4;  // ─
    case kDown | kRight:
      return 0xDA;  // ┌
    case kDown | kLeft:
      return 0xBF;  // ┐
    case kUp | kRight:
      return 0xC0;  // └
    case kUp | kLeft:
      return 0xD9;  // ┘
    case kUp | kDown | kRight:
      return 0xC3;  // ├
    case kUp | kDown | kLeft:
      return 0xB4;  // ┤
    case kLeft | kRight | kDown:
      return 0xC2;  // ┬
    case kLeft | kRight | kUp:
      return 0xC1;  // ┴
    case kUp | kDown | kLeft | kRight:
      return 0xC5;  // ┼
    // A line that ends in this cell has one direction only and is drawn as a whole line segment.
    case kUp:
    case kDown:
      return 0xB3;
    case kLeft:
    case kRight:
      return 0xC4;
    default:
      return ' ';
  }
}

}  // namespace

// Works in two passes: framed siblings first leave direction bits in a cell map, then each row is
// built from that map, overlaid with title and icons, and written. The dragging look applies only
// while the frame is also active.
void TFrame::draw() {
  auto* w = dynamic_cast<TWindow*>(owner);
  bool active = (state & sfActive) != 0;
  bool dragging = (state & sfDragging) != 0;
  uint8_t cFrame = active ? (dragging ? mapColor(5) : mapColor(2)) : mapColor(1);
  uint8_t cIcon = active ? mapColor(3) : cFrame;
  int W = size.x, H = size.y;
  if (W <= 0 || H <= 0) return;
  // Interior lines around framed subviews, as directions per cell.
  std::vector<uint8_t> m(static_cast<size_t>(W * H), 0);
  // There is no range check here, so callers test x and y against W and H first.
  auto at = [&](int x, int y) -> uint8_t& { return m[static_cast<size_t>(y * W + x)]; };
  if (owner) {
    owner->forEach([&](TView* p) {
      if (p == this || !(p->options & ofFramed) || !(p->state & sfVisible)) return;
      TRect r = p->getBounds();
      // Growing by one moves the rectangle onto the ring of cells around the view. A view at
      // (5,3)-(10,6) becomes (4,2)-(11,7), and with the exclusive end taken off, its corners are
      // (4,2) and (10,6).
      r.grow(1, 1);
      r.b.x -= 1;
      r.b.y -= 1;  // inclusive corners now
      for (int x = r.a.x; x <= r.b.x; ++x)
        for (int y : {r.a.y, r.b.y}) {
          if (x < 0 || x >= W || y < 0 || y >= H) continue;
          // Each cell gets bits only towards neighbours on the same ring. The top left corner gets
          // kRight here and kDown from the loop below. Since bits are ORed in, rings that share
          // cells merge into tees and crosses.
          if (x > r.a.x) at(x, y) |= kLeft;
          if (x < r.b.x) at(x, y) |= kRight;
        }
      for (int y = r.a.y; y <= r.b.y; ++y)
        for (int x : {r.a.x, r.b.x}) {
          if (x < 0 || x >= W || y < 0 || y >= H) continue;
          if (y > r.a.y) at(x, y) |= kUp;
          if (y < r.b.y) at(x, y) |= kDown;
        }
    });
  }
  // Border characters: double when active, single when passive.
  const uint8_t tl = active ? 0xC9 : 0xDA, tr = active ? 0xBB : 0xBF, bl = active ? 0xC8 : 0xC0,
                br = active ? 0xBC : 0xD9, hz = active ? 0xCD : 0xC4, vt = active ? 0xBA : 0xB3;
  // Joints of interior single lines with the border.
  const uint8_t jl = active ? 0xC7 : 0xC3, jr = active ? 0xB6 : 0xB4, jt = active ? 0xD1 : 0xC2,
                jb = active ? 0xCF : 0xC1;
  for (int y = 0; y < H; ++y) {
    TDrawBuffer b;
    for (int x = 0; x < W; ++x) {
      uint8_t ch;
      // The outer border keeps its own characters and takes a joint only where an interior line
      // runs inwards from it. A ring lying along the border adds no inward bit there and leaves it
      // unchanged.
      if (y == 0 || y == H - 1) {
        if (x == 0)
          ch = y == 0 ? tl : bl;
        else if (x == W - 1)
          ch = y == 0 ? tr : br;
        else if (y == 0 && (at(x, y) & kDown))
          ch = jt;
        else if (y == H - 1 && (at(x, y) & kUp))
          ch = jb;
        else
          ch = hz;
      } else if (x == 0) {
        ch = (at(x, y) & kRight) ? jl : vt;
      } else if (x == W - 1) {
        ch = (at(x, y) & kLeft) ? jr : vt;
      } else {
        ch = singleLine(at(x, y));
      }
      b.data[static_cast<size_t>(x)] = TCell{ch, cFrame};
    }
    if (y == 0 && w) {
      // Title centred; number and icons on the top line.
      int room = W - 10;
      // Ten columns are held back for icons and number, so a frame of width 10 or less shows no
      // title. At width 30, an 8-character title starts at column 11 with blanks at 10 and 19.
      if (room > 0) {
        std::string t = w->getTitle(room);
        if (!t.empty()) {
          int len = static_cast<int>(t.size());
          int x = (W - len) / 2;
          b.moveChar(x - 1, ' ', 0, 1);
          b.moveStr(x, t, cFrame);
          b.moveChar(x + len, ' ', 0, 1);
        }
      }
      // Only one digit fits. At width 30 it stands in column 27, or in column 23 when the zoom
      // icon occupies 25 to 27.
      if (w->number > 0 && w->number < 10) {
        int x = W - 3;
        if (w->flags & wfZoom) x -= 4;
        if (x > 0) b.putChar(x, static_cast<uint8_t>('0' + w->number));
      }
      // Icons appear only on an active frame, in step with handleEvent, which ignores icon clicks
      // on a passive one. Their columns must match the hit tests there.
      if (active && !dragging) {
        if ((w->flags & wfClose) && W >= 6) {
          b.moveStr(2, "[\xFE]", cFrame);
          b.putAttribute(3, cIcon);
        }
        if ((w->flags & wfZoom) && W >= 12) {
          TPoint mn, mx;
          w->sizeLimits(mn, mx);
          // The same size comparison as in zoom() picks the icon, so it shows whether the next
          // zoom restores or enlarges.
          b.moveStr(W - 5, w->size == mx ? "[\x12]" : "[\x18]", cFrame);
          b.putAttribute(W - 4, cIcon);
        }
      }
    }
    if (y == H - 1 && w && active && !dragging && (w->flags & wfGrow) && W >= 4) {
      b.moveStr(W - 2, "\xC4\xD9", cIcon);
    }
    writeLine(0, y, W, 1, b);
  }
}

// On the top row close, zoom and move are tried in that order, so the icons win over dragging. The
// last two cells of the bottom row resize.
void TFrame::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  auto* w = dynamic_cast<TWindow*>(owner);
  if (!w || event.what != evMouseDown) return;
  TPoint p = makeLocal(event.mouse.where);
  if (p.y == 0) {
    if ((w->flags & wfClose) && (state & sfActive) && p.x >= 2 && p.x <= 4) {
      // The close icon acts when released over it.
      while (mouseEvent(event, evMouseMove | evMouseAuto)) {
      }
      // The event now holds what ended the tracking loop, so this is the release position. Sliding
      // off the icon before release cancels the close.
      TPoint q = makeLocal(event.mouse.where);
      if (q.y == 0 && q.x >= 2 && q.x <= 4) {
        // The command is queued rather than carried out here, because closing destroys the window
        // and this frame while this method is still running.
        putMessage(event, evCommand, cmClose, w);
      }
      clearEvent(event);
      return;
    }
    // A double click anywhere on the top row outside the close icon zooms too. This has to precede
    // the move branch, which would otherwise start a drag.
    if ((w->flags & wfZoom) && (state & sfActive) &&
        (event.mouse.doubleClick || (p.x >= size.x - 5 && p.x <= size.x - 3))) {
      putMessage(event, evCommand, cmZoom, w);
      clearEvent(event);
      return;
    }
    if (w->flags & wfMove) {
      TRect limits = w->owner ? w->owner->getExtent() : TRect(0, 0, 80, 25);
      TPoint mn, mx;
      w->sizeLimits(mn, mx);
      w->dragView(event, w->dragMode | dmDragMove, limits, mn, mx);
      clearEvent(event);
    }
  } else if ((state & sfActive) && (w->flags & wfGrow) && p.y == size.y - 1 && p.x >= size.x - 2) {
    TRect limits = w->owner ? w->owner->getExtent() : TRect(0, 0, 80, 25);
    TPoint mn, mx;
    w->sizeLimits(mn, mx);
    w->dragView(event, w->dragMode | dmDragGrow, limits, mn, mx);
    clearEvent(event);
  }
}

// ---- window ----

TWindow::TWindow(const TRect& bounds, std::string_view aTitle, int16_t aNumber)
    : TGroup(bounds), zoomRect(getBounds()), number(aNumber), title(aTitle) {
  state |= sfShadow;
  options |= ofSelectable | ofTopSelect;
  growMode = gfGrowAll | gfGrowRel;
  // Inserting hands the frame to the group, which deletes it; the member is just a shortcut. The
  // routine may return null, which leaves the window without a frame.
  frame = initFrame();
  if (frame) insert(frame);
}

TWindow::~TWindow() = default;

void TWindow::shutDown() {
  // Cleared before the group shuts down its subviews, so the pointer never outlives the frame.
  frame = nullptr;
  TGroup::shutDown();
}

TFrame* TWindow::initFrame() { return routines().windowInitFrame(*this); }

TScrollBar* TWindow::standardScrollBar(uint16_t aOptions) {
  return routines().windowStandardScrollBar(*this, aOptions);
}

void TWindow::sizeLimits(TPoint& min, TPoint& max) { routines().windowSizeLimits(*this, min, max); }

const TPalette& TWindow::getPalette() const { return routines().windowGetPalette(*this); }

std::string TWindow::getTitle(int maxSize) const {
  if (static_cast<int>(title.size()) <= maxSize) return title;
  return title.substr(0, static_cast<size_t>(maxSize));
}

// Destroys the window itself when valid() agrees, so a caller must not touch the object
// afterwards.
void TWindow::close() {
  if (valid(cmClose)) destroy(this);
}

// Toggles between the largest size and the bounds saved on the way up. With a limit of 80x25, a
// 40x12 window stores its bounds and fills 80x25; the next call puts it back.
void TWindow::zoom() {
  TPoint mn, mx;
  sizeLimits(mn, mx);
  if (size != mx) {
    zoomRect = getBounds();
    TRect r(0, 0, mx.x, mx.y);
    locate(r);
  } else {
    TRect r = zoomRect;
    locate(r);
  }
}

// The group passes the event to its subviews first, and the window acts only on what they left
// unhandled.
void TWindow::handleEvent(TEvent& event) {
  TGroup::handleEvent(event);
  if (event.what == evCommand) {
    switch (event.message.command) {
      case cmResize:
        if (flags & (wfMove | wfGrow)) {
          TRect limits = owner ? owner->getExtent() : TRect(0, 0, 80, 25);
          TPoint mn, mx;
          sizeLimits(mn, mx);
          uint8_t mode = dragMode;
          if (flags & wfMove) mode |= dmDragMove;
          if (flags & wfGrow) mode |= dmDragGrow;
          dragView(event, mode, limits, mn, mx);
          clearEvent(event);
        }
        break;
      case cmClose:
        // A null info pointer addresses whichever window receives the command; otherwise it must
        // be this window. A command meant for another window stays uncleared.
        if ((flags & wfClose) &&
            (event.message.infoPtr == nullptr || event.message.infoPtr == this)) {
          // Cleared before close(), which may delete this object. A modal window is not destroyed
          // here but gets a queued cmCancel instead.
          clearEvent(event);
          if (!(state & sfModal)) {
            close();
          } else {
            putMessage(event, evCommand, cmCancel);
            clearEvent(event);
          }
        }
        break;
      case cmZoom:
        if ((flags & wfZoom) &&
            (event.message.infoPtr == nullptr || event.message.infoPtr == this)) {
          zoom();
          clearEvent(event);
        }
        break;
      default:
        break;
    }
  } else if (event.what == evKeyDown) {
    switch (event.keyDown.keyCode) {
      case kbTab:
        focusNext(false);
        clearEvent(event);
        break;
      case kbShiftTab:
        focusNext(true);
        clearEvent(event);
        break;
      default:
        break;
    }
  } else if (event.what == evBroadcast && event.message.command == cmSelectWindowNum &&
             event.message.infoLong == number && number > 0 && (options & ofSelectable) &&
             (state & sfVisible)) {
    // Reached only for a positive number, so windows numbered 0 cannot be picked this way.
    select();
    clearEvent(event);
  }
}

void TWindow::setState(uint16_t aState, bool enable) {
  TGroup::setState(aState, enable);
  if (aState & sfSelected) {
    // This nested call carries sfActive without sfSelected, so it goes no deeper.
    setState(sfActive, enable);
    // A modal window leaves the global command set alone. For others the set follows the flags as
    // they are now, with cmNext and cmPrev in every case.
    if (!(state & sfModal)) {
      TCommandSet windowCommands;
      windowCommands += cmNext;
      windowCommands += cmPrev;
      if (flags & (wfGrow | wfMove)) windowCommands += cmResize;
      if (flags & wfClose) windowCommands += cmClose;
      if (flags & wfZoom) windowCommands += cmZoom;
      if (enable)
        enableCommands(windowCommands);
      else
        disableCommands(windowCommands);
    }
  }
}

// ---- text back end of windows ----

namespace text {

TFrame* windowInitFrame(TWindow& w) { return new TFrame(w.getExtent()); }

void windowSizeLimits(TWindow& w, TPoint& min, TPoint& max) {
  // The qualified call bypasses virtual dispatch. A plain w.sizeLimits() would come back here
  // through the routine table and recurse without end.
  w.TView::sizeLimits(min, max);
  min = TWindow::minWinSize;
}

const TPalette& windowGetPalette(const TWindow& w) {
  switch (w.palette) {
    case wpCyanWindow:
      return cyanWindowPalette();
    case wpGrayWindow:
      return grayWindowPalette();
    default:
      return blueWindowPalette();
  }
}

// Lays the bar over the frame's border. In a 30x10 window the vertical bar covers (29,1)-(30,9)
// and the horizontal one (2,9)-(28,10). The window owns the result, so the caller must not delete
// it.
TScrollBar* windowStandardScrollBar(TWindow& w, uint16_t aOptions) {
  TRect r = w.getExtent();
  if (aOptions & sbVertical)
    r = TRect(r.b.x - 1, r.a.y + 1, r.b.x, r.b.y - 1);
  else
    r = TRect(r.a.x + 2, r.b.y - 1, r.b.x - 2, r.b.y);
  auto* s = new TScrollBar(r);
  w.insert(s);
  if (aOptions & sbHandleKeyboard) s->options |= ofPostProcess;
  return s;
}

}  // namespace text

}  // namespace fw
