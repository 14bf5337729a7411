// Scroller.
#include "framework/scroller.h"

#include <algorithm>

#include "framework/group.h"
#include "framework/text_backend.h"

namespace fw {

// Keeps a view's offset into a larger area equal to the values of up to two scroll bars, either of
// which may be null. The bars hold the position: a change in one comes back as a broadcast to
// handleEvent, and scrollDraw copies the values into delta. Bar ranges depend on the view's size,
// so changeBounds sets the limit again.
TScroller::TScroller(const TRect& bounds, TScrollBar* h, TScrollBar* v)
    : TView(bounds), hScrollBar(h), vScrollBar(v) {
  options |= ofSelectable;
  eventMask |= evBroadcast;
}

void TScroller::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what == evBroadcast && event.message.command == cmScrollBarChanged &&
      (event.message.infoPtr == hScrollBar || event.message.infoPtr == vScrollBar))
    scrollDraw();
}

void TScroller::scrollDraw() {
  TPoint d{hScrollBar ? hScrollBar->value : 0, vScrollBar ? vScrollBar->value : 0};
  // Keeps scrollTo from drawing again for a move its bars' broadcasts have already shown.
  if (d != delta) {
    delta = d;
    drawView();
  }
}

void TScroller::scrollTo(int x, int y) {
  if (hScrollBar) hScrollBar->setValue(x);
  if (vScrollBar) vScrollBar->setValue(y);
  scrollDraw();
}

void TScroller::setLimit(int x, int y) {
  limit = {x, y};
  // The range ends where the last page fills the view: 100 columns in a view of 30 give 0 to 70,
  // with a page step of 29.
  if (hScrollBar)
    hScrollBar->setParams(hScrollBar->value, 0, std::max(0, x - size.x), size.x - 1, 1);
  if (vScrollBar)
    vScrollBar->setParams(vScrollBar->value, 0, std::max(0, y - size.y), size.y - 1, 1);
}

void TScroller::changeBounds(const TRect& bounds) {
  setBounds(bounds);
  setLimit(limit.x, limit.y);
  drawView();
}

void TScroller::showSBar(TScrollBar* s) {
  if (!s) return;
  if (getState(sfActive | sfSelected))
    s->show();
  else
    s->hide();
}

void TScroller::setState(uint16_t aState, bool enable) {
  routines().scrollerSetState(*this, aState, enable);
}

namespace text {

void scrollerSetState(TScroller& s, uint16_t aState, bool enable) {
  s.TView::setState(aState, enable);
  if (aState & (sfActive | sfSelected)) {
    s.showSBar(s.hScrollBar);
    s.showSBar(s.vScrollBar);
  }
}

}  // namespace text

}  // namespace fw
