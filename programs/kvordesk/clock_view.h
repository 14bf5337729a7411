// TClockView: the time of day in the last columns of the menu line,
// redrawn only when the second changes.
#pragma once

#include "framework/view.h"

namespace kvordesk {

class TClockView : public fw::TView {
 public:
  explicit TClockView(const fw::TRect& bounds);
  void draw() override;
  void update();

  char lastTime[9];
  char curTime[9];
};

}  // namespace kvordesk
