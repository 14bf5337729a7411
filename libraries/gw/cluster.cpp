// Graphic check boxes and radio buttons.
#include "gw/cluster.h"

#include <algorithm>

#include "framework/event.h"
#include "framework/group.h"
#include "framework/text_util.h"
#include "gw/font.h"
#include "gw/view_services.h"

namespace gw {

using fw::TPoint;
using fw::TRect;

namespace {
// Draws groups of check boxes or radio buttons and turns mouse and key input into selection and
// value changes. Every drawing or hit test starts from layout, which is worked out afresh from the
// view's size, font and titles. handleEvent moves sel, tells the subclass through movedTo and
// press, and redraws just the items concerned. While it runs, drawLock is raised, which makes
// setState and the drawing code leave out work that would repeat or flicker.
int TitleLength(const std::string& s) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return c != '~'; }));
}
}  // namespace

TGwCluster::TGwCluster(const TRect& bounds, std::vector<std::string> items)
    : fw::TCluster(bounds, std::move(items)) {}

const fw::TPalette& TGwCluster::getPalette() const {
  static const fw::TPalette p("\x2A\x2B\x2C\x2D\x09\x0A", 6);
  return p;
}

// The longest title, not counting tildes, sets the width of all columns. With a font height of 14
// and a longest title of 10 characters, a column is 10 * 8 + 14 + 10 = 104 pixels wide. Without a
// font the height is taken as 14.
ClusterLayout TGwCluster::layout() {
  TGwFont* f = GetViewFont(this);
  int maxLen = 0;
  for (const std::string& s : strings) maxLen = std::max(maxLen, TitleLength(s));
  return ClusterLayout(size, f ? f->getHeight() : 14, maxLen, static_cast<int>(strings.size()));
}

TRect TGwCluster::getItemRect(int item) { return layout().itemRect(item); }

// For h = 14 and an item starting at x = 3, the title area starts at 23 and the square runs from 6
// to 20, leaving 3 pixels on either side.
TRect TGwCluster::glyphSquare(const TRect& r) {
  int h = layout().h;
  int title = r.a.x + h + 6;
  return TRect(title - h - 3, r.a.y, title - 3, r.b.y);
}

void TGwCluster::draw() {
  ClusterLayout l = layout();
  uint8_t c1 = static_cast<uint8_t>(getColor(1));
  DrawViewHLine(0, 0, size.x, static_cast<uint8_t>(getColor(6)), *this);
  DrawViewVLine(0, 0, size.y, static_cast<uint8_t>(getColor(6)), *this);
  DrawViewHLine(0, size.y - 1, size.x, static_cast<uint8_t>(getColor(5)), *this);
  DrawViewVLine(size.x - 1, 0, size.y, static_cast<uint8_t>(getColor(5)), *this);
  // Only the space around the item cells is filled here, as the cells paint themselves below. Two
  // columns of 104 pixels give gridW = 211, so the right strip starts at x = 211.
  int gridW = 3 + l.w * l.cols, gridH = 3 + l.h * l.rows;
  FillViewRect(TRect(1, 1, size.x - 1, 3), c1, *this);
  FillViewRect(TRect(1, 3, 3, size.y - 1), c1, *this);
  if (gridW < size.x - 1) FillViewRect(TRect(gridW, 3, size.x - 1, size.y - 1), c1, *this);
  if (gridH < size.y - 1) FillViewRect(TRect(3, gridH, gridW, size.y - 1), c1, *this);
  // Cells past the last title are filled with the background, otherwise the last column would keep
  // old pixels.
  for (int i = 0; i < l.rows * l.cols; ++i) {
    TRect r = l.itemRect(i);
    if (i < static_cast<int>(strings.size()))
      drawItem(r, i, false);
    else
      FillViewRect(r, c1, *this);
  }
}

void TGwCluster::drawItem(const TRect& r, int item, bool pressed) {
  int h = layout().h;
  uint8_t c1 = static_cast<uint8_t>(getColor(1));
  // During event handling the cell already has its background, so the fill is left out and only
  // the parts that change are painted.
  if (!drawLock) FillViewRect(r, c1, *this);
  TRect title(r.a.x + h + 6, r.a.y, r.b.x, r.b.y);
  bool selected = state & fw::sfSelected;
  // Painting the outline in the background colour erases the focus box of an item that has just
  // lost the selection; with drawLock raised no fill would do it.
  if (item != sel && selected) DrawViewRect(title, false, c1, *this);
  TRect text = title;
  text.grow(-2, -2);
  uint16_t pair = getColor(0x0302);
  WriteViewCText(text, strings[static_cast<size_t>(item)], (state & fw::sfDisabled) ? 1 : 0, pair,
                 pair, *this);
  // The focus box swaps its light and dark edges while the item is pressed.
  if (item == sel && selected) {
    uint8_t a = static_cast<uint8_t>(getColor(pressed ? 6 : 5)),
            b = static_cast<uint8_t>(getColor(pressed ? 5 : 6));
    int w = title.b.x - title.a.x, ht = title.b.y - title.a.y;
    DrawViewHLine(title.a.x, title.a.y, w, a, *this);
    DrawViewVLine(title.a.x, title.a.y, ht, a, *this);
    DrawViewHLine(title.a.x, title.b.y - 1, w, b, *this);
    DrawViewVLine(title.b.x - 1, title.a.y, ht, b, *this);
  }
  drawGlyph(glyphSquare(r), item, pressed);
}

void TGwCluster::drawGlyph(const TRect&, int, bool) {}

// Redraws the selected item only when sfSelected really changed. When select is called from
// handleEvent, drawLock is nonzero and the redraw is left to redrawPair.
void TGwCluster::setState(uint16_t aState, bool enable) {
  bool was = state & fw::sfSelected;
  fw::TView::setState(aState, enable);
  bool now = state & fw::sfSelected;
  if (was != now && !drawLock && sel >= 0 && sel < static_cast<int>(strings.size()) && exposed())
    drawItemAt(sel, false);
}

void TGwCluster::handleEvent(fw::TEvent& event) {
  fw::TView::handleEvent(event);
  // Every path below must reach the decrement at the end. An early return would leave drawLock
  // raised, and later state changes would no longer redraw the item.
  ++drawLock;
  int oldSel = sel;
  // Takes the focus box off the previous item, then draws the new one. Setting oldSel at the end
  // keeps a second call from redrawing the old item again.
  auto redrawPair = [&](bool pressed) {
    if (oldSel != sel && oldSel >= 0 && oldSel < static_cast<int>(strings.size()))
      drawItemAt(oldSel, false);
    drawItemAt(sel, pressed);
    oldSel = sel;
  };
  ClusterLayout l = layout();
  if (event.what == fw::evMouseDown) {
    int i = l.itemAt(makeLocal(event.mouse.where));
    if (i != -1) {
      sel = i;
      movedTo(sel);
      bool pressed = true;
      if ((options & fw::ofSelectable) && !(state & fw::sfSelected)) select();
      redrawPair(pressed);
      // Follows the mouse until mouseEvent returns false, and redraws only when the pointer enters
      // or leaves the item.
      while (mouseEvent(event, fw::evMouseMove)) {
        bool now = l.itemAt(makeLocal(event.mouse.where)) == sel;
        if (now != pressed) {
          pressed = now;
          drawItemAt(sel, pressed);
        }
      }
      // Letting go outside the item skips press, so a check box is not toggled. A radio button has
      // already taken its value in movedTo when the mouse went down.
      if (l.itemAt(makeLocal(event.mouse.where)) == sel) press(sel);
      drawItemAt(sel, false);
    }
    clearEvent(event);
  } else if (event.what == fw::evKeyDown) {
    uint16_t key = fw::ctrlToArrow(event.keyDown.keyCode);
    bool focused = state & fw::sfFocused;
    if (focused &&
        (key == fw::kbUp || key == fw::kbDown || key == fw::kbLeft || key == fw::kbRight)) {
      sel = l.move(key, sel);
      movedTo(sel);
      redrawPair(false);
      clearEvent(event);
    } else {
      // A hot letter without Alt counts only when the cluster has the focus or the owner is in its
      // post-process phase, so that letters typed into another view reach that view first.
      bool plain = (owner && owner->phase == fw::TGroup::phPostProcess) || focused;
      int hit = -1;
      for (size_t i = 0; i < strings.size() && hit < 0; ++i)
        if (fw::hotKeyPressed(strings[i], event.keyDown.keyCode, event.keyDown.charCode, plain))
          hit = static_cast<int>(i);
      if (hit >= 0) {
        sel = hit;
        if (!(state & fw::sfSelected)) select();
        press(sel);
        movedTo(sel);
        redrawPair(false);
        clearEvent(event);
      } else if (focused && event.keyDown.charCode == ' ') {
        press(sel);
        redrawPair(false);
        clearEvent(event);
      }
    }
  }
  --drawLock;
}

void TGwRadioButtons::setData(const void* rec) {
  fw::TCluster::setData(rec);
  // Puts the focus box on the chosen button, as value and sel are the same item number for radio
  // buttons.
  sel = value;
}

void TGwRadioButtons::drawGlyph(const TRect& square, int item, bool pressed) {
  TRect r = square;
  r.grow(-1, -1);
  // The shorter side sets the radii, so the glyph stays round in an uneven rectangle. A 14 pixel
  // square shrinks to 12, giving an outer radius of 6, an inner disc of 5 and a mark of 3.
  int side = std::min(r.b.x - r.a.x, r.b.y - r.a.y);
  int rx = side / 2, ry = side / 2;
  TPoint c{r.a.x + rx - 1, r.a.y + ry - 1};
  uint8_t c4 = static_cast<uint8_t>(getColor(4)), c1 = static_cast<uint8_t>(getColor(1));
  // The outer ring looks the same pressed or not, so it is skipped during event handling; only the
  // inside is repainted.
  if (!drawLock) DrawViewEllipse(c, rx, ry, false, c4, *this);
  if (pressed) {
    DrawViewEllipse(c, rx - 1, ry - 1, false, c4, *this);
    DrawViewEllipse(c, rx - 2, ry - 2, true, c1, *this);
  } else {
    DrawViewEllipse(c, rx - 1, ry - 1, true, c1, *this);
    if (mark(item)) DrawViewEllipse(c, rx - 3, ry - 3, true, c4, *this);
  }
}

void TGwCheckBoxes::drawGlyph(const TRect& square, int item, bool pressed) {
  TRect r = square;
  r.grow(-1, -1);
  int side = std::min(r.b.x - r.a.x, r.b.y - r.a.y);
  r.b = TPoint{r.a.x + side, r.a.y + side};
  uint8_t c4 = static_cast<uint8_t>(getColor(4)), c1 = static_cast<uint8_t>(getColor(1));
  if (!drawLock) DrawViewRect(r, false, c4, *this);
  r.grow(-1, -1);
  if (pressed) {
    DrawViewRect(r, true, c4, *this);
    TRect in = r;
    in.grow(-1, -1);
    DrawViewRect(in, true, c1, *this);
  } else {
    // Filling the inside first removes an earlier cross or pressed frame before the mark is drawn.
    DrawViewRect(r, true, c1, *this);
    if (mark(item)) {
      DrawViewLine(r.a.x, r.a.y, r.b.x - 2, r.b.y - 2, c4, *this);
      DrawViewLine(r.b.x - 2, r.a.y, r.a.x, r.b.y - 2, c4, *this);
    }
  }
}

}  // namespace gw
