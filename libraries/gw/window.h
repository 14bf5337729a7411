// The framework's window under the layer's stream type: a plain window
// stored with its frame and subviews.
#pragma once

#include "framework/window.h"

namespace gw {

class TGwWindow : public fw::TWindow {
 public:
  using fw::TWindow::TWindow;
};

}  // namespace gw
