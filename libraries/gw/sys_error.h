// The system-error box of the graphic layer (a critical error asks, with a
// three-tone signal, whether to retry) and the animated wait cursor, a clock
// face whose hands step on timer ticks.
#pragma once

#include <cstdint>

#include "gw/image.h"
#include "gw/wait_cursor_hands.h"

namespace gw {

// 0 retry the operation, 1 fail it.
int GwSysError(int16_t errorCode, uint8_t drive);

// Whether each step of the wait cursor clicks.
extern bool WaitClick;

class TGwWaitCursor : public TGwCursor {
 public:
  TGwWaitCursor();
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
  ClockHands hands;

 private:
  void drawHands(uint8_t color);
};

// Makes the single wait cursor and lets WaitCursor point at it.
void InitWaitCursor();

}  // namespace gw
