// TCalculator: the four-function calculator, a modeless dialog of twenty
// buttons over a display line.
#pragma once

#include "framework/dialog.h"

namespace kvordesk {

class TCalculator : public fw::TDialog {
 public:
  TCalculator();
};

}  // namespace kvordesk
