// Scroll bar.
#include "framework/scroll_bar.h"

#include <algorithm>

#include "framework/group.h"
#include "framework/text_backend.h"

namespace fw {

// Maps a value in a range to a thumb position, and mouse and key input back to a value. Input ends
// in setValue, which goes through setParams and the routine table to, by default,
// text::scrollBarSetParams; there the value is clamped, the bar redrawn and the owner told. A
// width of one column makes the bar vertical, which decides its drawing, hit testing and keys.
TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
  // A vertical bar follows its owner's right edge and stretches in height; a horizontal one
  // follows the bottom edge and stretches in width.
  growMode = vertical() ? (gfGrowLoX | gfGrowHiX | gfGrowHiY) : (gfGrowLoY | gfGrowHiX | gfGrowHiY);
}

const TPalette& TScrollBar::getPalette() const {
  static const TPalette p("\x04\x05\x05", 3);
  return p;
}

int TScrollBar::thumbPos() const {
  int len = (vertical() ? size.y : size.x) - 2;
  // Also keeps an empty range from causing a division by zero below.
  if (len <= 1 || maxVal <= minVal) return 1;
  // Scales the value onto cells 1 to len: a 12-cell bar has len 10, so 50 in 0 to 100 gives 1 +
  // 450 / 100 = 5.
  return 1 + static_cast<int>(static_cast<long>(value - minVal) * (len - 1) / (maxVal - minVal));
}

int TScrollBar::partAt(TPoint p) const {
  if (!getExtent().contains(p)) return -1;
  int pos = vertical() ? p.y : p.x;
  int len = vertical() ? size.y : size.x;
  if (pos == 0) return 0;
  if (pos == len - 1) return 1;
  int t = thumbPos();
  if (pos == t) return 4;
  return pos < t ? 2 : 3;
}

void TScrollBar::draw() { scrollDraw(); }

void TScrollBar::scrollDraw() {
  int len = vertical() ? size.y : size.x;
  uint8_t cPage = mapColor(1), cCtrl = mapColor(2);
  TDrawBuffer b;
  b.moveChar(0, 0xB1, cPage, len);
  b.moveChar(0, vertical() ? 0x1E : 0x11, cCtrl, 1);
  b.moveChar(len - 1, vertical() ? 0x1F : 0x10, cCtrl, 1);
  if (maxVal > minVal) b.moveChar(thumbPos(), 0xFE, cCtrl, 1);
  // The bar is laid out as a row in either case; when vertical, each cell of that row is written
  // on a line of its own.
  if (vertical()) {
    for (int y = 0; y < len; ++y) {
      TDrawBuffer c;
      c.data[0] = b.data[static_cast<size_t>(y)];
      writeLine(0, y, 1, 1, c);
    }
  } else {
    writeLine(0, 0, len, 1, b);
  }
}

void TScrollBar::setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep) {
  routines().scrollBarSetParams(*this, aValue, aMin, aMax, aPgStep, aArStep);
}

void TScrollBar::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  auto step = [&](int part) {
    switch (part) {
      case 0:
        return -arStep;
      case 1:
        return arStep;
      case 2:
        return -pgStep;
      case 3:
        return pgStep;
      default:
        return 0;
    }
  };
  if (event.what == evMouseDown) {
    // The owner hears of the click before the value changes.
    message(owner, evBroadcast, cmScrollBarClicked, this);
    int part = partAt(makeLocal(event.mouse.where));
    if (part == 4) {
      int len = (vertical() ? size.y : size.x) - 2;
      while (mouseEvent(event, evMouseMove | evMouseAuto)) {
        TPoint p = makeLocal(event.mouse.where);
        // The mouse may leave the bar while dragging, so the offset is held to the track. With len
        // 10 and a range of 0 to 100, offset 4 gives 44 and offset 9 gives 100.
        int pos = std::clamp((vertical() ? p.y : p.x) - 1, 0, std::max(0, len - 1));
        if (len > 1)
          setValue(minVal +
                   static_cast<int>(static_cast<long>(pos) * (maxVal - minVal) / (len - 1)));
      }
    } else if (part >= 0) {
      do {
        // Tested again on each repeat, so paging stops once the thumb reaches the mouse, and
        // pauses while the mouse is off the part first pressed.
        if (partAt(makeLocal(event.mouse.where)) == part) setValue(value + step(part));
      } while (mouseEvent(event, evMouseAuto));
    }
    clearEvent(event);
  } else if (event.what == evKeyDown && (state & sfVisible)) {
    int v = value;
    // Keys the bar does not use return with the event uncleared, leaving it for other views.
    uint16_t k = event.keyDown.keyCode;
    if (vertical()) {
      if (k == kbUp)
        v -= arStep;
      else if (k == kbDown)
        v += arStep;
      else if (k == kbPgUp)
        v -= pgStep;
      else if (k == kbPgDn)
        v += pgStep;
      else if (k == kbCtrlPgUp)
        v = minVal;
      else if (k == kbCtrlPgDn)
        v = maxVal;
      else
        return;
    } else {
      if (k == kbLeft)
        v -= arStep;
      else if (k == kbRight)
        v += arStep;
      else if (k == kbCtrlLeft)
        v -= pgStep;
      else if (k == kbCtrlRight)
        v += pgStep;
      else if (k == kbHome)
        v = minVal;
      else if (k == kbEnd)
        v = maxVal;
      else
        return;
    }
    // v may be out of range here; the default routine clamps it.
    setValue(v);
    clearEvent(event);
  }
}

namespace text {

void scrollBarSetParams(TScrollBar& s, int aValue, int aMin, int aMax, int aPgStep, int aArStep) {
  // A maximum below the minimum becomes the minimum, since std::clamp needs ordered bounds.
  aMax = std::max(aMax, aMin);
  aValue = std::clamp(aValue, aMin, aMax);
  // Must be compared before the fields are overwritten. A new range with the same value only
  // redraws, and new steps alone do neither.
  bool changed = aValue != s.value;
  bool redraw = changed || aMin != s.minVal || aMax != s.maxVal;
  s.value = aValue;
  s.minVal = aMin;
  s.maxVal = aMax;
  s.pgStep = aPgStep;
  s.arStep = aArStep;
  if (redraw) s.drawView();
  if (changed) message(s.owner, evBroadcast, cmScrollBarChanged, &s);
}

}  // namespace text

}  // namespace fw
