// The graphic scroll bar.
#include "gw/scroll_bar.h"

#include <algorithm>

#include "framework/group.h"
#include "gw/frame.h"
#include "gw/image.h"
#include "gw/view_services.h"
#include "gw/window_geometry.h"

namespace gw {

using fw::TPoint;
using fw::TRect;

// Lays out, paints and drives a scroll bar measured in pixels. Painting and hit testing both work
// from a ScrollBarGeometry rebuilt from the current size, range and value, so they agree on where
// each part lies. A mouse press goes from handleEvent to thumb dragging or to part tracking, while
// keys are left to the framework's handler. GwScrollBarSetParams repaints after a change unless
// lock is raised; part tracking and key handling raise it around the change and then repaint the
// moving parts themselves.
TGwScrollBar::TGwScrollBar(const TRect& bounds)
    : TGwScrollBar(bounds, (bounds.b.x - bounds.a.x) < (bounds.b.y - bounds.a.y) ? sbGwVertical : 0,
                   ScrollBarSize) {}

TGwScrollBar::TGwScrollBar(const TRect& bounds, uint8_t aFlags, int aSize)
    : fw::TScrollBar(bounds), flags(aFlags) {
  // The given thickness replaces the one in the bounds. Growing both x edges keeps a vertical
  // bar's width fixed as the owner widens, while its length follows the bottom edge; a horizontal
  // bar does the same with the axes swapped.
  if (isVertical()) {
    size.x = aSize;
    growMode = fw::gfGrowLoX | fw::gfGrowHiX | fw::gfGrowHiY;
  } else {
    size.y = aSize;
    growMode = fw::gfGrowLoY | fw::gfGrowHiX | fw::gfGrowHiY;
  }
}

// The read order must mirror store. The dummy bounds are overwritten by LoadViewFields, and one
// check at the end is enough because reads on a failed stream yield zeros.
TStreamable* TGwScrollBar::load(TStream& s) {
  auto* b = new TGwScrollBar(TRect(0, 0, 1, 1), 0, 1);
  LoadViewFields(s, *b);
  b->value = static_cast<int16_t>(s.readWord());
  b->minVal = static_cast<int16_t>(s.readWord());
  b->maxVal = static_cast<int16_t>(s.readWord());
  b->pgStep = static_cast<int16_t>(s.readWord());
  b->arStep = static_cast<int16_t>(s.readWord());
  s.skip(5);  // the text edition's characters
  b->flags = s.readByte();
  if (!s.ok()) {
    delete b;
    return nullptr;
  }
  return b;
}

void TGwScrollBar::store(TStream& s) const {
  StoreViewFields(s, *this);
  // Each number takes 16 bits, so only -32768..32767 come back unchanged from load.
  for (int v : {value, minVal, maxVal, pgStep, arStep}) s.writeWord(static_cast<uint16_t>(v));
  static const uint8_t kChars[5] = {0x1E, 0x1F, 0xB1, 0xFE, 0xB2};
  s.write(kChars, 5);
  s.writeByte(flags);
}

const fw::TPalette& TGwScrollBar::getPalette() const {
  static const fw::TPalette p("\x08\x09\x0A\x0F\x0B\x0C\x0D\x0E\x0F", 9);
  return p;
}

ScrollBarGeometry TGwScrollBar::geometry() const {
  return ScrollBarGeometry(size, isVertical(), value, minVal, maxVal, state & fw::sfDisabled);
}

int TGwScrollBar::scrollStep(int part) const {
  // The remainder folds both orientations together: page up (6) and page left (2) both give
  // -pgStep.
  switch (part % 4) {
    case 0:
      return -arStep;
    case 1:
      return arStep;
    case 2:
      return -pgStep;
    default:
      return pgStep;
  }
}

void TGwScrollBar::draw() {
  if (lock) return;
  // The page areas are inset by one pixel on each long side, so this fill stays visible there as
  // the bar's border lines.
  DrawViewRect(getExtent(), false, static_cast<uint8_t>(getColor(4)), *this);
  for (int k = 4; k <= 8; ++k) drawPart(false, k);
}

void TGwScrollBar::drawPart(bool pressed, int part) {
  ScrollBarGeometry g = geometry();
  // Codes 4..8 serve both orientations.
  int k = part == sbIndicator ? sbIndicator : part % 4;
  TRect r = g.partRect(k == sbIndicator ? sbIndicator : (isVertical() ? 4 : 0) + k);
  if (k == 2 || k == 3) {
    if (r.isEmpty()) return;
    FillViewRect(r, static_cast<uint8_t>(getColor(pressed ? 7 : 6)), *this);
    return;
  }
  if (r.isEmpty()) return;
  bool disabled = state & fw::sfDisabled;
  int image = -1;
  // The enabled arrows use images 6 to 9 and the disabled ones 2 to 5, hence the step of 4. The
  // thumb keeps -1 and gets a bevel without a picture.
  if (k == 0) image = isVertical() ? 9 : 7;
  if (k == 1) image = isVertical() ? 8 : 6;
  if (image >= 0 && disabled) image -= 4;
  DrawBevel(
      r, pressed, 1,
      [&](const TRect& in) {
        FillViewRect(in, static_cast<uint8_t>(getColor(1)), *this);
        if (image < 0) return;
        TGwImage* img = BuiltInImage(image);
        if (!img) return;
        int x = in.a.x + (in.b.x - in.a.x - img->size.x) / 2;
        int y = in.a.y + (in.b.y - in.a.y - img->size.y) / 2;
        DrawViewImage(x, y, img, *this);
      },
      *this);
}

// Repaints what depends on the value; the arrows stay as they are, so a held arrow keeps its
// pressed look.
void TGwScrollBar::drawMoving() {
  drawPart(false, 6);
  drawPart(false, 7);
  drawPart(false, 8);
}

void TGwScrollBar::trackThumb(fw::TEvent& event) {
  ScrollBarGeometry g = geometry();
  TRect thumb = g.partRect(sbIndicator);
  TPoint start = makeLocal(event.mouse.where);
  // The distance from the thumb's leading edge to the mouse is kept for the whole drag, so the
  // thumb does not jump to the pointer.
  int grab = isVertical() ? start.y - thumb.a.y : start.x - thumb.a.x;
  TPoint org = ScreenOrigin(*this);
  auto outline = [&](int s) {
    TRect r = isVertical() ? TRect(0, s, size.x, s + g.t) : TRect(s, 0, s + g.t, size.y);
    r.move(org.x, org.y);
    DrawDottedFrame(r);
  };
  int pos = thumb.a.y * isVertical() + thumb.a.x * !isVertical();
  // Each outline call is paired with a second one at the same position, before a move or at the
  // end of the drag, so pos may change only between such pairs.
  outline(pos);
  while (mouseEvent(event, fw::evMouseMove | fw::evMouseAuto)) {
    TPoint p = makeLocal(event.mouse.where);
    int s = std::clamp((isVertical() ? p.y : p.x) - grab, g.t, g.t + g.m);
    if (s == pos) continue;
    outline(pos);
    pos = s;
    outline(pos);
    // pos is a view coordinate starting at g.t, whereas valueAt counts from 1. With t = 16 and m =
    // 68, pos 16 becomes 1 (the minimum) and pos 84 becomes 69 (the maximum).
    if (flags & sbGwLiveTrack) setValue(g.valueAt(pos - g.t + 1, minVal, maxVal));
  }
  outline(pos);
  setValue(g.valueAt(pos - g.t + 1, minVal, maxVal));
}

// Repeats the part's step for as long as the mouse events last, starting with one step for the
// press itself. Only the part first pressed counts: paging stops once the thumb has moved under
// the mouse, because hitTest then reports another part.
void TGwScrollBar::trackPart(fw::TEvent& event, int part) {
  bool down = true;
  drawPart(true, part);
  do {
    bool on = hitTest(makeLocal(event.mouse.where)) == part;
    if (on != down) {
      down = on;
      drawPart(down, part);
    }
    if (on) {
      int old = value;
      ++lock;
      setValue(value + scrollStep(part));
      --lock;
      if (value != old) {
        drawMoving();
        // drawMoving has just painted both page areas as released, so a held page area must be
        // painted pressed again.
        if (part % 4 >= 2) drawPart(true, part);
      }
    }
  } while (mouseEvent(event, fw::evMouseMove | fw::evMouseAuto));
  drawPart(false, part);
}

void TGwScrollBar::handleEvent(fw::TEvent& event) {
  fw::TView::handleEvent(event);
  if (event.what == fw::evMouseDown) {
    fw::message(owner, fw::evBroadcast, fw::cmScrollBarClicked, this);
    int part = hitTest(makeLocal(event.mouse.where));
    if (part == sbIndicator)
      trackThumb(event);
    else if (part >= 0)
      trackPart(event, part);
    clearEvent(event);
  } else if (event.what == fw::evKeyDown) {
    // The framework tells a vertical bar by a width of 1.
    int old = value;
    // The false width must not outlive the call, and lock stays up during it because a redraw
    // would lay out a bar one pixel thick.
    TPoint keep = size;
    if (isVertical()) size.x = 1;
    ++lock;
    fw::TScrollBar::handleEvent(event);
    --lock;
    size = keep;
    if (value != old) drawMoving();
  } else if (event.what == fw::evMouseAuto) {
    clearEvent(event);
  }
}

void GwScrollBarSetParams(fw::TScrollBar& s, int value, int min, int max, int pgStep, int arStep) {
  int oldValue = s.value, oldMin = s.minVal, oldMax = s.maxVal;
  bool wasDisabled = s.state & fw::sfDisabled;
  uint16_t exposed = s.state & fw::sfExposed;
  // Without the exposed bit the framework's routine has nothing to paint on. The bit is put back
  // exactly as it was, before exposed() is asked below.
  s.state &= ~fw::sfExposed;
  fw::defaultRoutines().scrollBarSetParams(s, value, min, max, pgStep, arStep);
  s.state |= exposed;
  if (s.minVal == s.maxVal)
    s.state |= fw::sfDisabled;
  else
    s.state &= ~fw::sfDisabled;
  bool disabled = s.state & fw::sfDisabled;
  auto* g = dynamic_cast<TGwScrollBar*>(&s);
  if (!g) {
    // A plain framework bar has no separate parts to repaint here, so it is redrawn whole, and
    // only when a value or limit really changed.
    if (s.value != oldValue || s.minVal != oldMin || s.maxVal != oldMax) s.drawView();
    return;
  }
  // With lock raised, the fields and the disabled state are already updated; painting is left to
  // whoever raised it.
  if (g->lock || !s.exposed()) return;
  // A change of the disabled state also changes the arrows (raised or flat).
  if (disabled != wasDisabled) {
    s.drawView();
  } else if (s.value != oldValue || s.minVal != oldMin || s.maxVal != oldMax) {
    g->drawPart(false, 6);
    g->drawPart(false, 7);
    g->drawPart(false, 8);
  }
}

fw::TScrollBar* GwWindowStandardScrollBar(fw::TWindow& w, uint16_t options) {
  TRect in;
  GetInteriorRect(in, w);
  bool vertical = options & fw::sbVertical;
  auto* b = new TGwScrollBar(StandardScrollBarBounds(in, vertical, ScrollBarSize),
                             vertical ? sbGwVertical : 0, ScrollBarSize);
  w.insert(b);
  // Post-processing lets the bar see keys that the focused view left unhandled.
  if (options & fw::sbHandleKeyboard) b->options |= fw::ofPostProcess;
  return b;
}

}  // namespace gw
