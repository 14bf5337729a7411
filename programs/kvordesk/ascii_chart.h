// TAsciiChart: the ASCII table window, the character grid over its report line.
#pragma once

#include "framework/window.h"

namespace kvordesk {

class TAsciiChart : public fw::TWindow {
 public:
  TAsciiChart();
};

}  // namespace kvordesk
