// The system-error box and the wait cursor.
#include "gw/sys_error.h"

#include "gw/event_driver.h"
#include "gw/msgbox.h"
#include "gw/primitives.h"

namespace gw {

// Asks the user about a critical error and animates the wait cursor. The cursor is driven by
// events: the cursor-on command starts timer ticks, each tick moves the hands if the cursor is
// shown, and the cursor-off command stops the ticks and resets the hands. The click flag is read
// at each tick, so a change takes effect from the next one.
bool WaitClick = true;

int GwSysError(int16_t errorCode, uint8_t drive) {
  std::string text = SysErrorText(errorCode, drive);
  SpeakerOn(880);
  DelayMs(50);
  SpeakerOn(440);
  DelayMs(20);
  SpeakerOn(660);
  DelayMs(50);
  SpeakerOff();
  // The retry button answers cmOK; every other answer counts as failing the operation.
  return MessageBox(text, mfError | mfGwRetry | mfGwCancel) == fw::cmOK ? 0 : 1;
}

namespace {
// 16 x 15, hot spot (7, 7): the mask keeps the screen where its bits are 1.
const uint8_t kMask[] = {16,   0,    15,   0,    0xF8, 0x33, 0xE0, 0x01, 0xC0, 0x01, 0x80, 0x03,
                         0x80, 0x03, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01, 0x00, 0x01,
                         0x80, 0x03, 0x80, 0x03, 0xC0, 0x07, 0xE0, 0x0F, 0xF8, 0x3F};
const uint8_t kFace[] = {16,   0,    15,   0,    0x00, 0x00, 0x00, 0x08, 0x07, 0xC4, 0x1F, 0xF0,
                         0x1F, 0xF0, 0x3F, 0xF8, 0x3F, 0xF8, 0x3F, 0xF8, 0x3F, 0xF8, 0x3F, 0xF8,
                         0x1F, 0xF0, 0x1F, 0xF0, 0x07, 0xC0, 0x00, 0x00, 0x00, 0x00};
// Lives for the whole run, like the built-in cursors.
TGwWaitCursor* theWaitCursor = nullptr;
}  // namespace

TGwWaitCursor::TGwWaitCursor() : TGwCursor(7, 7, kMask, kFace) {}

void TGwWaitCursor::drawHands(uint8_t color) {
  uint8_t op = GrGetWriteOp();
  GrSetWriteOp(opReplace);
  // A hand whose vector is (4, 0) ends at (104, 50) when the mouse is at (100, 50).
  for (int h : {hands.hand1, hands.hand2})
    GrLine(MouseWhere.x, MouseWhere.y, MouseWhere.x + HandVectors[h].x,
           MouseWhere.y + HandVectors[h].y, color);
  GrSetWriteOp(op);
}

void TGwWaitCursor::draw() {
  TGwCursor::draw();
  if (!MouseCursorHidden()) drawHands(0);
}

void TGwWaitCursor::handleEvent(fw::TEvent& event) {
  if (event.what == fw::evBroadcast && event.message.command == cmTimerTick) {
    EnterCritical();
    if (!MouseCursorHidden()) {
      // The old hands must be painted over before tick changes their indexes, or they would stay
      // on the face.
      drawHands(15);
      hands.tick();
      drawHands(0);
    }
    LeaveCritical();
    if (WaitClick) {
      SpeakerOn(8000);
      DelayMs(0);
      DelayMs(0);
      SpeakerOff();
    }
    clearEvent(event);
  } else if (event.what == fw::evCommand && event.message.command == cmCursorOn) {
    StartTimerTicks(this, 200);
  } else if (event.what == fw::evCommand && event.message.command == cmCursorOff) {
    StopTimerTicks();
    hands.reset();
  }
}

void InitWaitCursor() {
  // Later calls reuse the object and only point WaitCursor back at it.
  if (!theWaitCursor) theWaitCursor = new TGwWaitCursor();
  WaitCursor = theWaitCursor;
}

}  // namespace gw
