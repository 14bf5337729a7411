// Dialog.
#include "framework/dialog.h"

#include "framework/palettes.h"

namespace fw {

// Turns the closing keys and commands of a dialog into its result. Esc is sent on as a cmCancel
// command and Enter as a cmDefault broadcast, each as a new event in place of the key. An
// answering command ends the dialog only while it is modal; otherwise the event stays uncleared.
TDialog::TDialog(const TRect& bounds, std::string_view aTitle)
    : TWindow(bounds, aTitle, wnNoNumber) {
  growMode = 0;
  flags = wfMove | wfClose;
}

const TPalette& TDialog::getPalette() const { return dialogPalette(); }

void TDialog::handleEvent(TEvent& event) {
  TWindow::handleEvent(event);
  switch (event.what) {
    case evKeyDown:
      switch (event.keyDown.keyCode) {
        case kbEsc:
          putMessage(event, evCommand, cmCancel);
          clearEvent(event);
          break;
        case kbEnter:
          putMessage(event, evBroadcast, cmDefault);
          clearEvent(event);
          break;
        default:
          break;
      }
      break;
    case evCommand:
      switch (event.message.command) {
        case cmOK:
        case cmCancel:
        case cmYes:
        case cmNo:
          if (state & sfModal) {
            endModal(event.message.command);
            clearEvent(event);
          }
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

bool TDialog::valid(uint16_t command) {
  // Cancelling never asks the controls, so unacceptable input cannot keep the dialog open.
  if (command == cmCancel) return true;
  return TGroup::valid(command);
}

}  // namespace fw
