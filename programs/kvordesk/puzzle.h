// TPuzzleWindow: the window of the 15-puzzle.
#pragma once

#include "framework/window.h"

namespace kvordesk {

class TPuzzleWindow : public fw::TWindow {
 public:
  TPuzzleWindow();
};

}  // namespace kvordesk
