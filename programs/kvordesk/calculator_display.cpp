// The calculator's display line.
#include "calculator_display.h"

#include "framework/button.h"

namespace kvordesk {

using namespace fw;

// Turns key presses and button broadcasts into single characters for the CalcState it owns and
// paints the resulting line. Both paths go through calcKey, which redraws after each key, and both
// clear the event once it is used.
TCalcDisplay::TCalcDisplay(const TRect& bounds) : TView(bounds) {
  options |= ofSelectable;
  // Assigned rather than added, so the view takes keyboard and broadcast events only.
  eventMask = evKeyboard | evBroadcast;
  clear();
}

const TPalette& TCalcDisplay::getPalette() const {
  static const TPalette p("\x13", 1);  // the owner's input-line colour
  return p;
}

void TCalcDisplay::draw() {
  const uint8_t color = mapColor(1);
  TDrawBuffer b;
  b.moveChar(0, ' ', color, size.x);
  b.moveStr(0, calc.displayLine(size.x), color);
  writeLine(0, 0, size.x, 1, b);
}

void TCalcDisplay::calcKey(unsigned char key) {
  calc.calcKey(key);
  drawView();
}

void TCalcDisplay::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what == evKeyDown) {
    calcKey(event.keyDown.charCode);
    clearEvent(event);
  } else if (event.what == evBroadcast && event.message.command == cmCalcButton &&
             event.message.infoPtr) {
    const auto* button = static_cast<const TButton*>(event.message.infoPtr);
    // An untitled button yields key 0, which the register ignores.
    calcKey(button->title.empty() ? 0 : static_cast<unsigned char>(button->title[0]));
    clearEvent(event);
  }
}

}  // namespace kvordesk
