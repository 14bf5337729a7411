// The event driver of graphics mode: the graphic mouse cursor drawn over the
// screen with the pixels under it saved, the drawing bracket that keeps it
// from being painted over, the timer broadcast to one view, speaker tones
// and delays. The mouse and the tick are handled at the event loop's poll
// points, so the critical sections only count.
#pragma once

#include <cstdint>

#include "framework/geometry.h"

namespace fw {
class TView;
}

namespace gw {

class TGwCursor;

inline constexpr uint16_t cmRestoreCursor = 1000, cmTimerTick = 1010, cmCursorOn = 1011,
                          cmCursorOff = 1012;

extern int ButtonCount;  // 0: no mouse, no graphic cursor is ever drawn
extern fw::TPoint MouseWhere;

void EnterCritical();
void LeaveCritical();

void SetScreenClip(const fw::TRect& r);
void GetScreenClip(fw::TRect& r);
void FullScreenClip();

void BeginDraw(const fw::TRect& r);
void EndDraw();
// A drawing bracket for a scope.
struct DrawBracket {
  explicit DrawBracket(const fw::TRect& r) { BeginDraw(r); }
  ~DrawBracket() { EndDraw(); }
  DrawBracket(const DrawBracket&) = delete;
  DrawBracket& operator=(const DrawBracket&) = delete;
};

void GetCursorRect(fw::TRect& r);
void HideGraphicCursor();
void ShowGraphicCursor();
bool MouseCursorHidden();
TGwCursor* GetMouseCursor();
void SetMouseCursor(TGwCursor* c);
int CursorBufferSize();

// Whether a mouse driver is there: the machine's mouse, except under the
// headless front end, whose snapshots show no pointer. Tests may decide.
void SetMousePresentForTests(int present);  // -1: from the machine again
void InitGraphicMouse();
void DoneGraphicMouse();
// The mouse was seen at `where` (pixels) by the event loop; `moved` when it moved.
void MouseHandler(bool moved, fw::TPoint where);
void SetMouseRange(int x1, int y1, int x2, int y2);
void ResetMouseRange();
void SetMousePos(int x, int y);

void StartTimerTicks(fw::TView* target, uint16_t ms);
void StopTimerTicks();
uint16_t TimerInterval();
// Called at the event loop's poll points: the due broadcast, if any.
void TimerPoll();
uint32_t ReadBiosTicks();

void SpeakerOn(uint16_t hz);
void SpeakerOff();
void CalibrateDelay();
void DelayMs(uint16_t ms);

}  // namespace gw
