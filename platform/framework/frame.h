// TFrame: the border of a window with its title, number, close and zoom
// icons and resize corner; lines around framed subviews join it.
#pragma once

#include "framework/view.h"

namespace fw {

class TFrame : public TView {
 public:
  explicit TFrame(const TRect& bounds);
  void draw() override;
  void handleEvent(TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  const TPalette& getPalette() const override;
};

}  // namespace fw
