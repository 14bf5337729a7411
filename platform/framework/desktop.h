// TDeskTop, the group of windows between the menu bar and the status line,
// over its patterned TBackground; tiles, cascades and cycles its windows.
#pragma once

#include "framework/group.h"

namespace fw {

class TBackground : public TView {
 public:
  TBackground(const TRect& bounds, uint8_t pattern);
  void draw() override;
  const TPalette& getPalette() const override;
  uint8_t pattern;
};

class TDeskTop : public TGroup {
 public:
  explicit TDeskTop(const TRect& bounds);
  void handleEvent(TEvent& event) override;
  // Lay out the visible tileable windows inside `r`; nothing when none, and
  // nothing when they would not fit.
  void tile(const TRect& r);
  void cascade(const TRect& r);
  virtual void tileError() {}
  static constexpr uint8_t defaultBkgrnd = 0xB0;  // ░
  TBackground* background = nullptr;
};

}  // namespace fw
