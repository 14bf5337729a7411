// TScroller: a view onto a larger area, scrolled by its bars.
#pragma once

#include "framework/scroll_bar.h"

namespace fw {

class TScroller : public TView {
 public:
  TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);
  void handleEvent(TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  void changeBounds(const TRect& bounds) override;
  void scrollTo(int x, int y);
  void setLimit(int x, int y);
  virtual void scrollDraw();
  void showSBar(TScrollBar* s);

  TPoint delta, limit;
  TScrollBar* hScrollBar;
  TScrollBar* vScrollBar;
};

}  // namespace fw
