// Message boxes.
#include "framework/message_box.h"

#include <algorithm>
#include <vector>

#include "framework/button.h"
#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/program.h"
#include "framework/static_text.h"
#include "framework/texts.h"

namespace fw {

namespace {

// Builds a modal dialog from a text and an option word: the low two bits pick the title, higher
// bits pick the buttons. messageBox measures the wrapped text to size and centre a rectangle, then
// messageBoxRect fills the dialog, runs it on the desktop, or on the application when there is no
// desktop, and destroys it before returning the command.
std::string_view titleFor(uint16_t options) {
  switch (options & 0x03) {
    case mfError:
      return texts::errorTitle();
    case mfInformation:
      return texts::informationTitle();
    case mfConfirmation:
      return texts::confirmationTitle();
    default:
      return texts::warningTitle();
  }
}

constexpr int kButtonWidth = 12;

}  // namespace

uint16_t messageBoxRect(const TRect& r, std::string_view text, uint16_t options) {
  struct B {
    uint16_t flag, command;
    std::string_view (*title)();
  };
  // Table order is the order of the buttons on screen, and the first one chosen becomes the
  // default.
  static const B kButtons[] = {{mfYesButton, cmYes, texts::yesButton},
                               {mfNoButton, cmNo, texts::noButton},
                               {mfOKButton, cmOK, texts::okButton},
                               {mfCancelButton, cmCancel, texts::cancelButton}};
  auto* d = new TDialog(r, titleFor(options));
  TRect t(3, 2, d->size.x - 2, d->size.y - 3);
  d->insert(new TStaticText(t, text));
  std::vector<TButton*> buttons;
  for (const auto& b : kButtons)
    if (options & b.flag)
      buttons.push_back(new TButton(TRect(0, 0, kButtonWidth - 2, 2), b.title(), b.command,
                                    buttons.empty() ? bfDefault : bfNormal));
  // Each button has a 12-column slot and the last slot drops its gap: three buttons take 34
  // columns, so in a 40-wide dialog they start at column 3.
  int total = static_cast<int>(buttons.size()) * kButtonWidth - 2;
  int x = std::max(1, (d->size.x - total) / 2);
  for (auto* b : buttons) {
    b->moveTo(x, d->size.y - 3);
    d->insert(b);
    x += kButtonWidth;
  }
  d->selectNext(false);
  // Stays the answer when there is neither a desktop nor an application to run the dialog.
  uint16_t result = cmCancel;
  if (TProgram::deskTop)
    result = TProgram::deskTop->execView(d);
  else if (TProgram::application)
    result = TProgram::application->execView(d);
  destroy(d);
  return result;
}

uint16_t messageBox(std::string_view text, uint16_t options) {
  // 40 wide and as tall as the wrapped text needs, centred on the desktop.
  int width = 40;
  // The text view runs from column 3 to 2 short of the width, hence 5 less; change both together.
  int lines = static_cast<int>(layoutText(text, width - 5).size());
  // Five rows go to everything but text: 3 lines ask for 8 and get 9, and past 16 lines the rest
  // is not shown.
  int height = std::clamp(lines + 5, 9, 21);
  TRect r(0, 0, width, height);
  if (TProgram::deskTop) {
    TPoint s = TProgram::deskTop->size;
    r.move((s.x - width) / 2, (s.y - height) / 2);
  }
  return messageBoxRect(r, text, options);
}

}  // namespace fw
