// The graphic list viewer.
#include "gw/list_viewer.h"

#include <algorithm>

#include "framework/event.h"
#include "framework/group.h"
#include "gw/dialog_stream.h"
#include "gw/font.h"
#include "gw/view_services.h"

namespace gw {

using fw::TPoint;
using fw::TRect;

namespace {
// Draws the graphic list and turns mouse, key and scroll bar events into focus changes. Most paths
// ask geometry() for the layout, whose row height is the view font's, or 14 without a font. Events
// reach GwListViewerHandleEvent, which clamps the wanted item and calls focusItem; that moves the
// scroll bar and the top item and repaints as little as it can. Drawing depends on topItem,
// focused and range, so these must be up to date before a redraw.
int FontHeight(const fw::TView* v) {
  TGwFont* f = GetViewFont(v);
  return f ? f->getHeight() : 14;
}

}  // namespace

// numCols is raised to at least 1 before geometry() divides by it, and the height is cut to whole
// rows before the steps are worked out. A one-row, one-column list would get a page step of 0,
// hence the lower bound of 1.
TGwListViewer::TGwListViewer(const TRect& bounds, int aNumCols, fw::TScrollBar* h,
                             fw::TScrollBar* v)
    : fw::TListViewer(bounds, h, v), numCols(std::max(1, aNumCols)) {
  int ih = FontHeight(this);
  size.y = ListHeight(size.y, ih);
  ListSteps s = ListScrollSteps(geometry());
  if (vScrollBar) vScrollBar->setStep(std::max(1, s.vPage), std::max(1, s.vArrow));
  if (hScrollBar) hScrollBar->setStep(std::max(1, s.hPage), s.hArrow);
}

void TGwListViewer::store(TStream& s) const { TStoredView(*this).store(s); }

const fw::TPalette& TGwListViewer::getPalette() const {
  // As drawItem uses them: 1 background, 2 normal text, 3 selected text, 4 and 5 background and
  // text of the focused item.
  static const fw::TPalette p("\x36\x37\x38\x39\x3A", 5);
  return p;
}

// Only the height from getItemSize is used; the cell width comes from the view's width and
// numCols, so an override that changes s.x does not move the columns.
ListGeometry TGwListViewer::geometry() {
  TPoint s;
  getItemSize(s);
  return ListGeometry{size, numCols, s.y};
}

void TGwListViewer::getItemSize(TPoint& s) {
  s.x = size.x / numCols;
  s.y = FontHeight(this);
}

void TGwListViewer::drawItem(const TRect& r, int item, int indent) {
  uint8_t bg = static_cast<uint8_t>(getColor(1));
  uint8_t fg = static_cast<uint8_t>(getColor(isSelected(item) ? 3 : 2));
  // Both bits must be set; with only one of them the focused item is drawn like the others and the
  // caret is not moved.
  bool active = (state & (fw::sfSelected | fw::sfActive)) == (fw::sfSelected | fw::sfActive);
  if (active && item == focused && range > 0) {
    bg = static_cast<uint8_t>(getColor(4));
    fg = static_cast<uint8_t>(getColor(5));
    setCursor(r.a.x, r.a.y);
  }
  if (item != focused) indent = 1;
  std::string text = item < range ? getText(item, 80 - indent) : std::string();
  if (indent > 1) text = indent < static_cast<int>(text.size()) ? text.substr(indent) : "";
  FillViewRect(r, bg, *this);
  TRect t = r;
  t.a.x += 3;
  t.b.x -= 3;
  WriteViewText(t, text, (state & fw::sfDisabled) ? 1 : 0, fg, fg, *this);
}

void TGwListViewer::drawItemAt(int item) {
  ListGeometry g = geometry();
  if (item < topItem || item >= topItem + g.perPage()) return;
  int indent = hScrollBar ? hScrollBar->value : 0;
  if (item < range)
    drawItem(g.itemRect(item, topItem), item, indent);
  else
    FillViewRect(g.itemRect(item, topItem), static_cast<uint8_t>(getColor(1)), *this);
}

void TGwListViewer::draw() {
  ListGeometry g = geometry();
  int indent = hScrollBar ? hScrollBar->value : 0;
  for (int i = topItem; i < topItem + g.perPage(); ++i) {
    TRect r = g.itemRect(i, topItem);
    if (i < range)
      drawItem(r, i, indent);
    else
      FillViewRect(r, static_cast<uint8_t>(getColor(1)), *this);
  }
  // Clears the strip below the last whole row: a height of 100 with 14-pixel rows uses 98 and
  // leaves 2.
  int used = g.rows() * g.itemH;
  if (used < size.y)
    FillViewRect(TRect(0, used, size.x, size.y), static_cast<uint8_t>(getColor(1)), *this);
}

void TGwListViewer::focusItem(int item) {
  int old = focused, oldTop = topItem;
  // Set before the bar is moved, so that a scroll bar broadcast coming back to the event handler
  // finds this item already focused and goes no further.
  focused = item;
  if (vScrollBar) vScrollBar->setValue(item);
  topItem = ListTopFor(item, topItem, geometry());
  // With the top unchanged only the old and new items differ; otherwise every cell shows another
  // item.
  if (topItem == oldTop) {
    drawItemAt(old);
    drawItemAt(item);
  } else {
    drawView();
  }
}

void GwListViewerHandleEvent(fw::TListViewer& lv, fw::TEvent& event) {
  auto* l = dynamic_cast<TGwListViewer*>(&lv);
  if (!l) {
    // A list viewer of another class keeps the framework's own handling.
    fw::defaultRoutines().listViewerHandleEvent(lv, event);
    return;
  }
  l->fw::TView::handleEvent(event);
  ListGeometry g = l->geometry();
  auto focus = [&](int n, bool always = false) {
    if (l->range <= 0) return;
    n = std::clamp(n, 0, l->range - 1);
    if (n != l->focused || always) l->focusItem(n);
  };
  if (event.what == fw::evMouseDown) {
    int autos = 0;
    // The double click is noted now because mouseEvent below replaces the contents of event.
    bool dbl = event.mouse.doubleClick, pressed = true;
    do {
      TPoint p = l->makeLocal(event.mouse.where);
      if (l->getExtent().contains(p)) {
        // The item pressed is focused even when it was already: its owner
        // hears of it (a file list puts the name into its line).
        focus(g.itemAt(p, l->topItem, l->range), pressed);
        // After the first hit, dragging within the same item no longer focuses it again.
        pressed = false;
      } else if (event.what == fw::evMouseAuto && ++autos % 4 == 0) {
        int r = std::max(1, g.rows());
        if (l->numCols == 1) {
          if (p.y < 0) focus(l->focused - 1);
          if (p.y >= l->size.y) focus(l->focused + 1);
        } else {
          if (p.x < 0) focus(l->focused - r);
          if (p.x >= l->size.x) focus(l->focused + r);
          // Above or below the view the focus goes to the first or last row of its column: with 5
          // rows, item 7 moves to 5 or 9.
          if (p.y < 0) focus(l->focused - l->focused % r);
          if (p.y >= l->size.y) focus(l->focused - l->focused % r + r - 1);
        }
      }
    } while (l->mouseEvent(event, fw::evMouseMove | fw::evMouseAuto));
    if (dbl && l->range > 0) l->selectItem(l->focused);
    l->clearEvent(event);
  } else if (event.what == fw::evKeyDown) {
    uint16_t key = fw::ctrlToArrow(event.keyDown.keyCode);
    if (event.keyDown.charCode == ' ' && key == fw::kbSpace) {
      if (l->focused < l->range) l->selectItem(l->focused);
      l->clearEvent(event);
      return;
    }
    int n = ListKeyFocus(key, l->focused, l->topItem, g, l->range);
    // On an empty list Ctrl+PgDn also yields -1, as range - 1, yet it is a list key and must still
    // be cleared.
    if (n == -1 && key != fw::kbCtrlPgDn) return;
    focus(n);
    l->clearEvent(event);
  } else if (event.what == fw::evBroadcast) {
    // The sender is compared too, since bars of other views broadcast the same command.
    if (event.message.command == fw::cmScrollBarChanged && l->vScrollBar &&
        event.message.infoPtr == l->vScrollBar) {
      focus(l->vScrollBar->value);
      l->clearEvent(event);
    } else if (event.message.command == fw::cmScrollBarChanged && l->hScrollBar &&
               event.message.infoPtr == l->hScrollBar) {
      l->drawView();
      l->clearEvent(event);
    } else {
      fw::defaultRoutines().listViewerHandleEvent(lv, event);
    }
  }
}

void GwListViewerSetState(fw::TListViewer& lv, uint16_t aState, bool enable) {
  lv.fw::TView::setState(aState, enable);
  auto* l = dynamic_cast<TGwListViewer*>(&lv);
  // drawItem picks the focused item's colours from these two states, so that item alone needs
  // repainting.
  if ((aState & (fw::sfSelected | fw::sfActive)) && lv.exposed()) {
    if (l)
      l->drawItemAt(l->focused);
    else
      lv.drawView();
  }
  // XOR of the focus text and background colours: applied to the background it gives the text
  // colour. A call that combines sfFocused with other bits leaves CaretColor alone.
  if (aState == fw::sfFocused) CaretColor = enable ? ((lv.getColor(5) ^ lv.getColor(4)) & 0xFF) : 7;
}

}  // namespace gw
