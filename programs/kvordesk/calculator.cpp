// The calculator dialog and the layout of its keypad.
#include "calculator.h"

#include <string_view>

#include "calculator_display.h"
#include "framework/button.h"
#include "pc/cp866.h"

namespace kvordesk {

using namespace fw;
using namespace pc::literals;

// Lays out twenty buttons in four columns and five rows and adds the display that does the work.
// Every button broadcasts the same command, and the display takes the first character of its title
// as the key, so the strings in keyChar are input codes as well as labels.
TCalculator::TCalculator() : TDialog(TRect(5, 3, 29, 18), "Калькулятор"_cp) {
  options |= ofFirstClick;
  static constexpr std::string_view keyChar[20] = {"C", "\x1B", "%", "\xF1", "7", "8", "9",
                                                   "/", "4",    "5", "6",    "*", "1", "2",
                                                   "3", "-",    "0", ".",    "=", "+"};
  for (int i = 0; i < 20; ++i) {
    // Button 5, "8", lands at x = 1 * 5 + 2 = 7 and y = 1 * 2 + 4 = 6.
    const int x = (i % 4) * 5 + 2;
    const int y = (i / 4) * 2 + 4;
    auto* b =
        new TButton(TRect(x, y, x + 5, y + 2), keyChar[i], cmCalcButton, bfNormal | bfBroadcast);
    // Buttons that cannot be selected leave the focus, and with it the keyboard, to the display.
    b->options &= static_cast<uint16_t>(~ofSelectable);
    insert(b);
  }
  insert(new TCalcDisplay(TRect(3, 2, 21, 3)));
}

}  // namespace kvordesk
