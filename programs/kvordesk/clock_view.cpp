// The menu-line clock.
#include "clock_view.h"

#include <cstdio>
#include <cstring>

#include "pc/machine.h"

namespace kvordesk {

// Shows the time as eight characters, reading the clock only in update, which has to be called
// repeatedly. It redraws when the text differs from lastTime; both buffers start blank, so the
// first call draws.
TClockView::TClockView(const fw::TRect& bounds) : TView(bounds) {
  std::memcpy(lastTime, "        ", 9);
  std::memcpy(curTime, "        ", 9);
}

void TClockView::draw() {
  fw::TDrawBuffer b;
  uint8_t c = mapColor(2);
  b.moveChar(0, ' ', c, size.x);
  b.moveStr(0, curTime, c);
  writeLine(0, 0, size.x, 1, b);
}

void TClockView::update() {
  // The hh:mm:ss of the calendar time text.
  pc::DateTime t = pc::machine().clock.now();
  char s[16];
  // The remainders hold each field to two digits, giving the eight characters copied next.
  std::snprintf(s, sizeof s, "%02d:%02d:%02d", t.hour % 100, t.minute % 100, t.second % 100);
  std::memcpy(curTime, s, 8);
  curTime[8] = 0;
  if (std::memcmp(lastTime, curTime, 8) != 0) {
    drawView();
    std::memcpy(lastTime, curTime, 9);
  }
}

}  // namespace kvordesk
