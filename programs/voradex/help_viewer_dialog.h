// THelpDialog: the help window, a movable framed window over one help pane
// between its scroll bars.
#pragma once

#include "gw/dialog.h"
#include "help_viewer_pane.h"

namespace voradex {

class THelpDialog : public gw::TGwDialog {
 public:
  THelpDialog(const fw::TRect& bounds, THelpBook& book, uint16_t context);
  virtual THelpPane* InitViewer(fw::TRect bounds, THelpBook& book, uint16_t context);
  void handleEvent(fw::TEvent& event) override;

  THelpPane* viewer = nullptr;
};

// The window of command 141: 600 x 300, frame border 2, opened at `context`.
THelpDialog* MakeHelpDialog(THelpBook& book, uint16_t context);

}  // namespace voradex
