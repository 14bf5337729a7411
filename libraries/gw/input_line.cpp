// The graphic input line.
#include "gw/input_line.h"

#include <algorithm>

#include "gw/event_driver.h"
#include "gw/font.h"
#include "gw/image.h"
#include "gw/primitives.h"
#include "gw/view_services.h"

namespace gw {

using fw::TPoint;
using fw::TRect;

namespace {
// Puts pixel drawing on top of the framework's editing. Drawing, mouse and key handling take their
// positions from a fresh InputMeasure built over the current text, firstPos and textRect. Keys go
// to the base class first, after which the scroll position is worked out again in pixels. The
// caret is drawn through this callback, registered while the line has the focus, with the line
// itself as context. After a change of font, flags or size, setupTextRect must run before the next
// drawing.
void CaretProc(TPoint pos, bool insert, void* context) {
  static_cast<TGwInputLine*>(context)->drawCaret(pos.x, pos.y, insert);
}
}  // namespace

TGwInputLine::TGwInputLine(const TRect& bounds, int aMaxLen)
    : TGwInputLine(bounds, aMaxLen, nullptr, ilGwCentre | ilGwArrows) {}

// The base class is given one more than the number of characters allowed. SysFont is read at this
// moment, and may be null, so the measuring code falls back to fixed sizes.
TGwInputLine::TGwInputLine(const TRect& bounds, int aMaxLen, TGwFont* aFont, uint8_t aFlags)
    : fw::TInputLine(bounds, aMaxLen + 1), font(aFont ? aFont : SysFont), flags(aFlags) {
  eventMask |= fw::evMouse;
  setupTextRect();
}

TGwInputLine::~TGwInputLine() {
  // The caret drawer holds a pointer to this line, so a focused line must withdraw it before its
  // memory goes.
  if (state & fw::sfFocused) SetCaretDrawer(nullptr, nullptr);
}

const fw::TPalette& TGwInputLine::getPalette() const {
  static const fw::TPalette p("\x2E\x2F\x30\x31", 4);
  return p;
}

void TGwInputLine::setupTextRect() {
  int h = font ? font->getHeight() : 0;
  // The side margins are as wide as an "X", or half that without arrows. Vertically, a 14-pixel
  // font centred in a height of 20 starts at (20 - 14) / 2 = 3 and ends at 17.
  int m = font ? StrWidth("X", font) : 0;
  if (!(flags & ilGwArrows)) m /= 2;
  int y0 = 0;
  if (flags & ilGwCentre)
    y0 = (size.y - h) / 2;
  else if (flags & ilGwBottom)
    y0 = size.y - h;
  textRect = TRect(m, y0, size.x - m, y0 + h);
}

InputMeasure TGwInputLine::measure() const {
  const TGwFont* f = font;
  // The measure only views data, so it must not be used after the text changes. It has its own
  // firstPos: after scrollBy the caller copies that back.
  return InputMeasure{data, firstPos, textRect,
                      [f](uint8_t c) { return f ? f->getCharAdvance(c) : 8; },
                      (flags & ilGwPassword) != 0};
}

void TGwInputLine::setState(uint16_t aState, bool enable) {
  // The caret drawer is switched before the base class handles the focus change, so a caret shown
  // from there already uses the right one.
  if (aState == fw::sfFocused) {
    if (enable)
      SetCaretDrawer(CaretProc, this);
    else
      SetCaretDrawer(nullptr, nullptr);
  }
  uint16_t was = state;
  fw::TInputLine::setState(aState, enable);
  // Disabled text is drawn dithered, so a change of that state needs a redraw.
  if ((aState & fw::sfDisabled) && was != state) drawView();
}

void TGwInputLine::selectAll(bool enable) {
  int oldFirst = firstPos, oldStart = selStart, oldEnd = selEnd;
  // The caret and the view go to the start of the text even when everything is selected, so a long
  // text shows its beginning.
  curPos = firstPos = selStart = 0;
  selEnd = enable ? static_cast<int>(data.size()) : 0;
  // drawView places the cursor through drawText; when nothing visible changed, moving the cursor
  // is enough.
  if (oldFirst != firstPos || oldStart != selStart || oldEnd != selEnd)
    drawView();
  else
    setCursor(measure().offset(curPos - firstPos), textRect.a.y);
}

void TGwInputLine::drawMargins(int highlight) {
  uint8_t bg = static_cast<uint8_t>(getColor(1));
  FillViewRect(TRect(0, textRect.a.y, textRect.a.x, textRect.b.y), bg, *this);
  FillViewRect(TRect(textRect.b.x, textRect.a.y, size.x, textRect.b.y), bg, *this);
  if (!(flags & ilGwArrows)) return;
  int top = textRect.a.y + 1, bottom = textRect.b.y - 1;
  // Makes the arrow's height odd so that it has a middle row: a text area of 0..14 gives top 1,
  // bottom 13, then top 2 and a height of 11.
  if ((bottom - top) % 2 == 0) ++top;
  InputMeasure m = measure();
  uint8_t c = static_cast<uint8_t>(getColor(2));
  // An arrow appears only where text is hidden on that side.
  if (m.room(-1) > 0)
    DrawViewArrow(TRect(1, top, textRect.a.x - 2, bottom), highlight < 0 ? 1 : 5, c, *this);
  if (m.room(1) > 0)
    DrawViewArrow(TRect(textRect.b.x + 2, top, size.x - 1, bottom), highlight > 0 ? 0 : 4, c,
                  *this);
}

void TGwInputLine::drawText() {
  InputMeasure m = measure();
  uint8_t c1 = static_cast<uint8_t>(getColor(1)), c2 = static_cast<uint8_t>(getColor(2)),
          c3 = static_cast<uint8_t>(getColor(3)), c4 = static_cast<uint8_t>(getColor(4));
  int n = m.visibleCount();
  int l = 0, r = 0;
  if (state & fw::sfFocused) {
    // Turns the selection into indexes from firstPos, cut to the visible part: selection 2..8 with
    // firstPos 5 gives 0..3. One wholly to the left ends up empty.
    l = std::max(selStart - firstPos, 0);
    r = std::min(selEnd - firstPos, n);
    if (r < l) r = l;
  }
  // substr throws when its start lies past the end, hence the min.
  std::string shown = data.substr(std::min<size_t>(firstPos, data.size()), n);
  // One star for each character keeps the selection indexes valid, and the widths agree with
  // InputMeasure::adv.
  if (flags & ilGwPassword) shown.assign(shown.size(), '*');
  uint8_t dither = (state & fw::sfDisabled) ? 1 : 0;
  int x = textRect.a.x;
  auto part = [&](int from, int to, uint8_t fg, uint8_t bg) {
    if (to <= from) return;
    std::string s = shown.substr(from, to - from);
    WriteViewTextAt(x, textRect.a.y, font, s, dither, fg, bg, *this);
    x += font ? StrWidth(s, font) : 0;
  };
  // The parts must be drawn left to right, since each call moves the shared x to where the next
  // one starts.
  part(0, l, c2, c1);
  part(l, r, c4, c3);
  part(r, n, c2, c1);
  if (x < textRect.b.x) FillViewRect(TRect(x, textRect.a.y, textRect.b.x, textRect.b.y), c1, *this);
  setCursor(m.offset(curPos - firstPos), textRect.a.y);
}

void TGwInputLine::draw() {
  uint8_t c1 = static_cast<uint8_t>(getColor(1));
  FillViewRect(TRect(0, 0, size.x, textRect.a.y), c1, *this);
  FillViewRect(TRect(0, textRect.b.y, size.x, size.y), c1, *this);
  drawMargins(scrolling);
  drawText();
}

void TGwInputLine::drawCaret(int x, int y, bool overwrite) {
  InputMeasure m = measure();
  int w = 2;
  // The overwrite caret covers the character it stands on, or the width of an "X" at the end of
  // the text.
  if (overwrite)
    w = curPos < static_cast<int>(data.size()) ? m.adv(curPos)
                                               : (font ? font->getCharAdvance('X') : 8);
  int h = font ? font->getHeight() : 14;
  bool inSel = curPos >= selStart && curPos < selEnd;
  // XOR of text and background colours turns one into the other, so a second identical call erases
  // the caret. Inside the selection the selected pair is used.
  uint8_t c =
      static_cast<uint8_t>(inSel ? (getColor(4) ^ getColor(3)) : (getColor(2) ^ getColor(1)));
  TPoint org = ScreenOrigin(*this);
  // x and y are screen coordinates, so the text area is moved to the screen before the caret is
  // cut to it.
  TRect clip = textRect;
  clip.move(org.x, org.y);
  TRect r(x, y, x + w, y + h);
  r.intersect(clip);
  if (r.isEmpty()) return;
  int cx1, cy1, cx2, cy2;
  // The caret is drawn by callback as well as between other drawing, so clip and write mode are
  // saved here and put back below.
  GrGetClip(cx1, cy1, cx2, cy2);
  uint8_t op = GrGetWriteOp();
  BeginDraw(r);
  GrSetClip(std::max(0, r.a.x), std::max(0, r.a.y), std::min(GrGetMaxX(), r.b.x - 1),
            std::min(GrGetMaxY(), r.b.y - 1));
  GrSetWriteOp(opXor);
  GrBar(r.a.x, r.a.y, r.b.x - 1, r.b.y - 1, c);
  GrSetWriteOp(op);
  GrSetClip(cx1, cy1, cx2, cy2);
  EndDraw();
}

void TGwInputLine::handleEvent(fw::TEvent& event) {
  fw::TView::handleEvent(event);
  // Cleared at every event and set again while the mouse is over a margin, where the default
  // cursor shows instead.
  state &= ~sfGwNoCursor;
  if ((event.what & fw::evMouse) &&
      InputMouseDelta(textRect, makeLocal(event.mouse.where).x) != 0) {
    state |= sfGwNoCursor;
    SetMouseCursor(DefaultCursor);
  }
  if (!(state & fw::sfSelected)) return;
  if (event.what == fw::evMouseDown) {
    int delta = InputMouseDelta(textRect, makeLocal(event.mouse.where).x);
    InputMeasure m = measure();
    // The step is 0 inside the text area, so this branch needs a press on a margin with text
    // hidden on that side; other presses select.
    if (m.canScroll(delta)) {
      do {
        // The step is taken afresh on every repeat: moving to the other margin reverses the
        // scrolling, moving into the text pauses it.
        int d = InputMouseDelta(textRect, makeLocal(event.mouse.where).x);
        InputMeasure k = measure();
        if (k.canScroll(d)) {
          k.scrollBy(d);
          firstPos = k.firstPos;
          scrolling = d;
          drawView();
        }
      } while (mouseEvent(event, fw::evMouseAuto));
      scrolling = 0;
      drawMargins(0);
    } else if (event.mouse.doubleClick) {
      selectAll(true);
    } else {
      // The anchor stays fixed while the caret follows the mouse: pressing at 5 and dragging to 2
      // selects 2..5 with the caret at 2.
      int anchor = measure().charAt(makeLocal(event.mouse.where).x);
      curPos = anchor;
      if (selStart != selEnd) {
        selStart = selEnd = 0;
        drawView();
      } else {
        setCursor(measure().offset(curPos - firstPos), textRect.a.y);
      }
      while (mouseEvent(event, fw::evMouseMove | fw::evMouseAuto)) {
        // Auto events let the text scroll on while the mouse is held beyond an edge; the character
        // under it is then looked up with the new firstPos.
        if (event.what == fw::evMouseAuto) {
          int d = InputMouseDelta(textRect, makeLocal(event.mouse.where).x);
          InputMeasure k = measure();
          if (k.canScroll(d)) {
            k.scrollBy(d);
            firstPos = k.firstPos;
          }
        }
        int p = measure().charAt(makeLocal(event.mouse.where).x);
        if (p != curPos) {
          curPos = p;
          selStart = std::min(p, anchor);
          selEnd = std::max(p, anchor);
          drawView();
        }
      }
    }
    clearEvent(event);
  } else if (event.what == fw::evKeyDown) {
    hideCursor();
    int oldFirst = firstPos, oldStart = selStart, oldEnd = selEnd;
    std::string oldData = data;
    int keepY = size.y;
    // With no height the view has no rows to paint while the base class edits. The height must be
    // back before the drawing below.
    size.y = 0;
    fw::TInputLine::handleEvent(event);
    size.y = keepY;
    // The base class clears the event when it has used the key; other keys leave the scroll
    // position alone.
    if (event.what == fw::evNothing) {
      // The framework scrolls in cells; the line scrolls in pixels from where it was.
      firstPos = std::min(oldFirst, static_cast<int>(data.size()));
      InputMeasure m = measure();
      int x = m.offset(curPos - firstPos);
      // A caret outside the text area forces a scroll and redraw; inside, a redraw happens only if
      // text, selection or scroll position changed.
      if (x < textRect.a.x || x >= textRect.b.x) {
        int d = InputCaretScroll(textRect, x);
        if (m.canScroll(d)) {
          m.scrollBy(d);
          firstPos = m.firstPos;
        }
        drawView();
      } else if (selStart != oldStart || selEnd != oldEnd || firstPos != oldFirst ||
                 data != oldData) {
        drawView();
      } else {
        setCursor(x, textRect.a.y);
      }
    }
    showCursor();
  }
}

}  // namespace gw
