// List viewer.
#include "framework/list_viewer.h"

#include <algorithm>

#include "framework/group.h"
#include "framework/text_backend.h"

namespace fw {

TListViewer::TListViewer(const TRect& bounds, TScrollBar* h, TScrollBar* v)
    : TView(bounds), hScrollBar(h), vScrollBar(v) {
  options |= ofFirstClick | ofSelectable;
  eventMask |= evBroadcast;
  if (vScrollBar) vScrollBar->setParams(0, 0, 0, std::max(1, size.y - 1), 1);
}

const TPalette& TListViewer::getPalette() const {
  static const TPalette p("\x1A\x1A\x1B\x1C\x1D", 5);
  return p;
}

std::string TListViewer::getText(int, int) { return {}; }

void TListViewer::selectItem(int item) {
  message(owner, evBroadcast, cmListItemSelected, this);
  (void)item;
}

void TListViewer::setRange(int aRange) {
  range = std::max(0, aRange);
  if (focused >= range) focused = range > 0 ? range - 1 : 0;
  if (vScrollBar)
    vScrollBar->setParams(focused, 0, std::max(0, range - 1), std::max(1, size.y - 1), 1);
  drawView();
}

void TListViewer::focusItem(int item) {
  focused = item;
  if (item < topItem) topItem = item;
  if (item >= topItem + size.y) topItem = item - size.y + 1;
  if (vScrollBar) vScrollBar->setValue(item);
  drawView();
}

void TListViewer::focusItemNum(int item) {
  if (range == 0) return;
  focusItem(std::clamp(item, 0, range - 1));
}

void TListViewer::draw() {
  bool active = (state & (sfSelected | sfActive)) == (sfSelected | sfActive);
  uint8_t cNormal = mapColor(active ? 1 : 2), cFocused = mapColor(3), cSelected = mapColor(4);
  for (int i = 0; i < size.y; ++i) {
    int item = topItem + i;
    TDrawBuffer b;
    uint8_t c = cNormal;
    if (item < range) {
      if (active && item == focused)
        c = cFocused;
      else if (isSelected(item))
        c = cSelected;
    }
    b.moveChar(0, ' ', c, size.x);
    if (item < range)
      b.moveStr(
          1, getText(item, size.x - 1).substr(0, static_cast<size_t>(std::max(0, size.x - 1))), 0);
    writeLine(0, i, size.x, 1, b);
  }
  if (active && focused >= topItem && focused < topItem + size.y) setCursor(1, focused - topItem);
}

void TListViewer::handleEvent(TEvent& event) { routines().listViewerHandleEvent(*this, event); }

void TListViewer::setState(uint16_t aState, bool enable) {
  routines().listViewerSetState(*this, aState, enable);
}

namespace text {

void listViewerHandleEvent(TListViewer& l, TEvent& event) {
  l.TView::handleEvent(event);
  if (event.what == evMouseDown) {
    do {
      TPoint p = l.makeLocal(event.mouse.where);
      if (l.getExtent().contains(p)) l.focusItemNum(l.topItem + p.y);
    } while (l.mouseEvent(event, evMouseMove | evMouseAuto));
    if (event.mouse.doubleClick && l.range > 0) l.selectItem(l.focused);
    l.clearEvent(event);
  } else if (event.what == evKeyDown) {
    int n = l.focused;
    switch (event.keyDown.keyCode) {
      case kbUp:
        n -= 1;
        break;
      case kbDown:
        n += 1;
        break;
      case kbPgUp:
        n -= l.size.y;
        break;
      case kbPgDn:
        n += l.size.y;
        break;
      case kbHome:
        n = l.topItem;
        break;
      case kbEnd:
        n = l.topItem + l.size.y - 1;
        break;
      case kbCtrlPgUp:
        n = 0;
        break;
      case kbCtrlPgDn:
        n = l.range - 1;
        break;
      default:
        if (event.keyDown.charCode == ' ' && l.range > 0) {
          l.selectItem(l.focused);
          l.clearEvent(event);
        }
        return;
    }
    l.focusItemNum(n);
    l.clearEvent(event);
  } else if (event.what == evBroadcast && event.message.command == cmScrollBarChanged &&
             event.message.infoPtr == l.vScrollBar && l.vScrollBar) {
    if (l.vScrollBar->value != l.focused) l.focusItemNum(l.vScrollBar->value);
  }
}

void listViewerSetState(TListViewer& l, uint16_t aState, bool enable) {
  l.TView::setState(aState, enable);
  if (aState & (sfSelected | sfActive)) {
    if (l.vScrollBar) {
      if (l.getState(sfActive))
        l.vScrollBar->show();
      else
        l.vScrollBar->hide();
    }
    l.drawView();
  }
}

}  // namespace text

}  // namespace fw
