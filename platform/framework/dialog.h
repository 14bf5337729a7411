// TDialog: a grey window of controls. Esc cancels, Enter presses the
// default button, Tab and Shift-Tab move between controls; a modal dialog
// ends on OK, Cancel, Yes and No.
#pragma once

#include "framework/window.h"

namespace fw {

class TDialog : public TWindow {
 public:
  TDialog(const TRect& bounds, std::string_view title);
  void handleEvent(TEvent& event) override;
  const TPalette& getPalette() const override;
  bool valid(uint16_t command) override;
};

}  // namespace fw
