// TReport: the line under the ASCII table naming the focused character as
// text, in decimal and in hexadecimal.
#pragma once

#include <cstdint>

#include "framework/view.h"

namespace kvordesk {

class TReport : public fw::TView {
 public:
  explicit TReport(const fw::TRect& bounds);
  void draw() override;
  void handleEvent(fw::TEvent& event) override;

  int32_t asciiChar = 0;
};

}  // namespace kvordesk
