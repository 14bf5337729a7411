// TListViewer: a scrolling list of `range` items drawn from getText, with a
// focused item moved by keys and mouse; Enter or a double click selects it.
#pragma once

#include <string>

#include "framework/scroll_bar.h"

namespace fw {

class TListViewer : public TView {
 public:
  TListViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);
  void draw() override;
  void handleEvent(TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  const TPalette& getPalette() const override;
  virtual std::string getText(int item, int maxLen);
  virtual bool isSelected(int item) { return item == focused; }
  virtual void selectItem(int item);
  void focusItem(int item);
  void focusItemNum(int item);
  void setRange(int aRange);

  TScrollBar* hScrollBar;
  TScrollBar* vScrollBar;
  int topItem = 0, focused = 0, range = 0;
};

}  // namespace fw
