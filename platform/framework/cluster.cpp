// Radio buttons and check boxes.
#include "framework/cluster.h"

#include <algorithm>

#include "framework/group.h"
#include "framework/text_util.h"

namespace fw {

// Draws a list of marked items in columns and handles their selection by mouse, arrows, Space and
// hot letters. The base class keeps the current item in sel and the 16-bit value, while the
// derived classes decide through mark(), press() and movedTo() what the value means. Layout goes
// through row() and column() for both drawing and hit testing, so the two stay in agreement.
TCluster::TCluster(const TRect& bounds, std::vector<std::string> items)
    : TView(bounds), strings(std::move(items)) {
  options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  state |= sfCursorVis;
}

namespace {
std::vector<std::string> takeItems(TSItem* p) {
  std::vector<std::string> v;
  while (p) {
    v.push_back(p->value);
    // The link must be read before its node is deleted.
    TSItem* n = p->next;
    delete p;
    p = n;
  }
  return v;
}
}  // namespace

TCluster::TCluster(const TRect& bounds, TSItem* items) : TCluster(bounds, takeItems(items)) {}

const TPalette& TCluster::getPalette() const {
  static const TPalette p("\x10\x11\x12\x12\x1F", 5);
  return p;
}

void TCluster::getData(void* rec) {
  auto* b = static_cast<uint8_t*>(rec);
  // The low byte goes first whatever the machine's byte order: 0x0102 is stored as 02 01, and
  // setData() reads it back the same way.
  b[0] = static_cast<uint8_t>(value & 0xFF);
  b[1] = static_cast<uint8_t>(value >> 8);
}

void TCluster::setData(const void* rec) {
  auto* b = static_cast<const uint8_t*>(rec);
  value = static_cast<uint16_t>(b[0] | b[1] << 8);
  drawView();
}

int TCluster::column(int item) const {
  int h = std::max(1, size.y);
  int col = item / h;
  int x = 0;
  // Each column is as wide as its widest item plus the marker and a gap.
  for (int c = 0; c < col; ++c) {
    int w = 0;
    for (int i = c * h; i < (c + 1) * h && i < static_cast<int>(strings.size()); ++i)
      w = std::max(w, cstrLen(strings[static_cast<size_t>(i)]));
    // An item takes 5 cells of marker and its text, and one more separates the columns. With
    // height 2 and text widths 3, 5 and 4, item 2 starts at x = 5 + 6 = 11.
    x += w + 6;
  }
  return x;
}

int TCluster::findSel(TPoint p) const {
  if (!getExtent().contains(p)) return -1;
  int n = static_cast<int>(strings.size());
  int best = -1;
  // Later items lie in columns further right, so the last match is the nearest column starting at
  // or left of the point. Blank space right of a text therefore still belongs to that item.
  for (int i = 0; i < n; ++i)
    if (row(i) == p.y && column(i) <= p.x) best = i;
  return best;
}

void TCluster::drawBox(std::string_view icon, uint8_t marker) {
  uint16_t cNorm = getColor(0x0301), cSel = getColor(0x0402), cDis = getColor(0x0505);
  bool focused = (state & sfFocused) != 0;
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer b;
    b.moveChar(0, ' ', static_cast<uint8_t>(cNorm & 0xFF), size.x);
    for (int i = 0; i < static_cast<int>(strings.size()); ++i) {
      if (row(i) != y) continue;
      uint16_t c = (state & sfDisabled) ? cDis : (focused && i == sel ? cSel : cNorm);
      int x = column(i);
      int w = cstrLen(strings[static_cast<size_t>(i)]) + 5;
      b.moveChar(x, ' ', static_cast<uint8_t>(c & 0xFF), w);
      b.moveStr(x, icon, static_cast<uint8_t>(c & 0xFF));
      // Offset 2 is the blank between the brackets of the icon; the cursor is put there as well.
      if (mark(i)) b.putChar(x + 2, marker);
      b.moveCStr(x + 5, strings[static_cast<size_t>(i)], c);
    }
    writeLine(0, y, size.x, 1, b);
  }
  setCursor(column(sel) + 2, row(sel));
}

void TCluster::setState(uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  if (aState == sfSelected || aState == sfFocused) drawView();
}

void TCluster::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  int n = static_cast<int>(strings.size());
  // With no items the modulo steps below would divide by zero.
  if (n == 0) return;
  if (event.what == evMouseDown) {
    int i = findSel(makeLocal(event.mouse.where));
    while (mouseEvent(event, evMouseMove | evMouseAuto)) {
    }
    int j = findSel(makeLocal(event.mouse.where));
    // A click counts only if the button goes down and up on the same item.
    if (i >= 0 && i == j) {
      sel = i;
      press(i);
      drawView();
    }
    clearEvent(event);
    return;
  }
  if (event.what != evKeyDown) return;
  uint16_t k = event.keyDown.keyCode;
  if ((state & sfFocused) && owner && owner->phase == TGroup::phFocused) {
    int h = std::max(1, size.y);
    int s = sel;
    switch (k) {
      case kbUp:
        // Adding n - 1 steps back without going negative: from item 0 of 5 it gives 4.
        s = (sel + n - 1) % n;
        break;
      case kbDown:
        s = (sel + 1) % n;
        break;
      case kbLeft:
        s = sel - h >= 0 ? sel - h : (sel + n - 1) % n;
        break;
      case kbRight:
        // Moves one column over, or to the next item when there is none. With 5 items and height
        // 2, Right goes from 1 to 3, from 3 to 4 and from 4 to 0.
        s = sel + h < n ? sel + h : (sel + 1) % n;
        break;
      default:
        if (event.keyDown.charCode == ' ') {
          press(sel);
          drawView();
          clearEvent(event);
        }
        s = -1;
    }
    if (s >= 0) {
      sel = s;
      // Radio buttons mark the item they move to, whereas check boxes keep their value until Space
      // or a hot letter.
      movedTo(sel);
      drawView();
      clearEvent(event);
      return;
    }
    // Space has been handled and cleared by now; other keys go on to the hot letters.
    if (event.what == evNothing) return;
  }
  // Hot letters: Alt with it anywhere, the bare letter after the focused view.
  bool plain = owner && (owner->phase == TGroup::phPostProcess ||
                         ((state & sfFocused) && owner->phase == TGroup::phFocused));
  for (int i = 0; i < n; ++i) {
    if (hotKeyPressed(strings[static_cast<size_t>(i)], k, event.keyDown.charCode, plain)) {
      // A matching letter on a disabled cluster ends the search but leaves the event uncleared.
      if (!(state & sfDisabled) && (options & ofSelectable)) {
        focus();
        sel = i;
        press(i);
        drawView();
        clearEvent(event);
      }
      return;
    }
  }
}

void TRadioButtons::draw() { drawBox(" ( ) ", 0x07); }
void TCheckBoxes::draw() { drawBox(" [ ] ", 'X'); }

}  // namespace fw
