// The graphic mouse cursor, the drawing bracket, timer broadcasts, speaker.
#include "gw/event_driver.h"

#include <algorithm>
#include <vector>

#include "framework/event.h"
#include "framework/routines.h"
#include "framework/view.h"
#include "gw/image.h"
#include "gw/patcher.h"
#include "gw/primitives.h"
#include "pc/machine.h"

namespace gw {

// Keeps a graphic mouse cursor on the screen by saving the pixels under it, and sends timer
// broadcasts to one view. The state is shared in one Driver: hideCount above 0 means hidden, and
// drawNesting counts open drawing brackets, during which hiding and showing do nothing.
// InitGraphicMouse patches the framework's hideMouse and showMouse routines to lead here, but
// without a cursor the patches stay suspended until SetMouseCursor gets one.
int ButtonCount = 0;
fw::TPoint MouseWhere;

namespace {

struct Driver {
  TGwCursor* cursor = nullptr;
  std::vector<uint8_t> buf;
  // Where the pixels in buf were taken; they go back here even if MouseWhere has changed since.
  fw::TRect saveRect;
  // Starts hidden, so that the first ShowGraphicCursor brings the count to 0 and draws.
  int hideCount = 1;
  int drawNesting = 0;
  bool mouseMoved = false;
  int critical = 0;
  int presentOverride = -1;
  bool installed = false;
  fw::TRect range;
  fw::TView* tickTarget = nullptr;
  uint16_t tickInterval = 0;
  uint32_t lastTick = 0;
};

Driver& drv() {
  static Driver d;
  return d;
}

int floor8(int v) { return v & ~7; }
int ceil8(int v) { return (v + 7) & ~7; }

}  // namespace

void EnterCritical() { ++drv().critical; }
void LeaveCritical() {
  if (drv().critical > 0) --drv().critical;
}

// Rectangles end one past the last pixel while the clip includes its corners, hence the 1 taken
// off here and added again in GetScreenClip.
void SetScreenClip(const fw::TRect& r) { GrSetClip(r.a.x, r.a.y, r.b.x - 1, r.b.y - 1); }
void GetScreenClip(fw::TRect& r) {
  GrGetClip(r.a.x, r.a.y, r.b.x, r.b.y);
  r.b.x += 1;
  r.b.y += 1;
}
void FullScreenClip() { GrSetClip(0, 0, GrGetMaxX(), GrGetMaxY()); }

void GetCursorRect(fw::TRect& r) {
  auto& d = drv();
  if (d.cursor) {
    r.a = MouseWhere - d.cursor->origin;
    r.b = r.a + d.cursor->size;
  } else {
    r = fw::TRect(MouseWhere.x - 16, MouseWhere.y - 16, MouseWhere.x + 17, MouseWhere.y + 17);
  }
  // The sides are widened to multiples of 8: 13 to 29 becomes 8 to 32.
  r.a.x = floor8(r.a.x);
  r.b.x = ceil8(r.b.x);
}

void BeginDraw(const fw::TRect& r) {
  auto& d = drv();
  EnterCritical();
  if (ButtonCount == 0) {
  } else if (!d.cursor) {
    fw::routines().hideMouse();
  } else {
    if (d.drawNesting == 0) {
      d.mouseMoved = false;
      fw::TRect c;
      GetCursorRect(c);
      c.intersect(r);
      // Hiding must come before drawNesting is raised, as HideGraphicCursor returns at once inside
      // a bracket. Inner brackets do not test their rectangles, so the outer one has to cover
      // them.
      if (!c.isEmpty()) HideGraphicCursor();
    }
    ++d.drawNesting;
  }
  LeaveCritical();
}

void EndDraw() {
  auto& d = drv();
  EnterCritical();
  if (ButtonCount == 0) {
  } else if (!d.cursor) {
    fw::routines().showMouse();
  } else if (d.drawNesting > 0) {
    if (--d.drawNesting == 0) {
      // A mouse move inside the bracket changed MouseWhere but not the screen. A cursor left
      // showing is therefore taken from its old place before it is drawn at the new one.
      if (d.mouseMoved && d.hideCount == 0) HideGraphicCursor();
      ShowGraphicCursor();
      d.mouseMoved = false;
    }
  }
  LeaveCritical();
}

void HideGraphicCursor() {
  auto& d = drv();
  if (d.drawNesting > 0) return;
  // Further hides just count; the step from 0 to 1 puts the saved pixels back. Clip and write mode
  // are restored afterwards, so that drawing in progress goes on unchanged.
  if (d.hideCount++ == 0 && !d.buf.empty() && d.cursor) {
    uint8_t op = GrGetWriteOp();
    int x1, y1, x2, y2;
    GrGetClip(x1, y1, x2, y2);
    GrSetWriteOp(opReplace);
    FullScreenClip();
    GrPutImage(d.saveRect.a.x, d.saveRect.a.y, d.buf.data());
    GrSetClip(x1, y1, x2, y2);
    GrSetWriteOp(op);
  }
}

void ShowGraphicCursor() {
  auto& d = drv();
  if (d.drawNesting > 0 || d.hideCount == 0) return;
  // Draws when the count falls back to 0. The pixels are read before the cursor is drawn, or the
  // buffer would hold the cursor itself.
  if (--d.hideCount == 0 && d.cursor && !d.buf.empty()) {
    GetCursorRect(d.saveRect);
    uint8_t op = GrGetWriteOp();
    int x1, y1, x2, y2;
    GrGetClip(x1, y1, x2, y2);
    GrSetWriteOp(opReplace);
    FullScreenClip();
    GrGetImage(d.saveRect.a.x, d.saveRect.a.y, d.saveRect.b.x - 1, d.saveRect.b.y - 1,
               d.buf.data());
    d.cursor->draw();
    GrSetClip(x1, y1, x2, y2);
    GrSetWriteOp(op);
  }
}

bool MouseCursorHidden() { return drv().hideCount > 0 || drv().drawNesting > 0; }
TGwCursor* GetMouseCursor() { return drv().cursor; }
int CursorBufferSize() { return static_cast<int>(drv().buf.size()); }

void SetMouseCursor(TGwCursor* c) {
  auto& d = drv();
  if (c && !TGwCursor::alive(c)) return;  // a cursor that no longer exists
  EnterCritical();
  if (c == d.cursor || ButtonCount == 0) {
    LeaveCritical();
    return;
  }
  // Hidden while buf still holds the pixels under the old cursor, because a resize below clears
  // them.
  fw::routines().hideMouse();
  if (c) {
    // Leaves room for the rectangle widened to multiples of 8: a cursor 10 pixels wide at x = 7
    // takes columns 0 to 23, the 24 reckoned here.
    int need = GrImageSize(1, 1, floor8(c->size.x) + 16, floor8(c->size.y) + 16);
    int have = static_cast<int>(d.buf.size());
    if (have == 0) {
      have = need;
    } else if (have < need || have > 2 * need) {
      // The size changes by doubling or by a single halving: with 1500 bytes needed, 1000 grows to
      // 2000 and 4000 shrinks to 2000.
      if (have > 2 * need) have /= 2;
      while (have < need) have *= 2;
    }
    if (have != static_cast<int>(d.buf.size())) d.buf.assign(have, 0);
  }
  TGwCursor* prev = d.cursor;
  if (prev) fw::message(prev, fw::evCommand, cmCursorOff, nullptr);
  auto& r = fw::routines();
  if (c && !prev && !d.buf.empty()) {
    ResumePatch(&r.hideMouse);
    ResumePatch(&r.showMouse);
    // The count restarts at 1 so that showMouse below reaches 0 and draws the new cursor.
    d.hideCount = 1;
  }
  if (!c) {
    SuspendPatch(&r.hideMouse);
    SuspendPatch(&r.showMouse);
  }
  d.cursor = c;
  if (c) fw::message(c, fw::evCommand, cmCursorOn, nullptr);
  fw::routines().showMouse();
  LeaveCritical();
}

void SetMousePresentForTests(int present) { drv().presentOverride = present; }

void InitGraphicMouse() {
  auto& d = drv();
  auto& m = pc::machine();
  CalibrateDelay();
  if (d.presentOverride >= 0)
    ButtonCount = d.presentOverride ? 2 : 0;
  else
    ButtonCount = m.mouse.present && !m.clock.is_virtual() ? 2 : 0;
  ResetMouseRange();
  if (ButtonCount) {
    auto& r = fw::routines();
    PatchCode(&r.hideMouse, &HideGraphicCursor);
    PatchCode(&r.showMouse, &ShowGraphicCursor);
    d.installed = true;
    // With no cursor yet the patches wait, suspended, and the pointer starts in mid-screen: a
    // maximum of 639 gives 319.
    if (!d.cursor) {
      SuspendPatch(&r.hideMouse);
      SuspendPatch(&r.showMouse);
      MouseWhere = {GrGetMaxX() / 2, GrGetMaxY() / 2};
    }
    SetMousePos(MouseWhere.x, MouseWhere.y);
    fw::routines().showMouse();
  }
}

void DoneGraphicMouse() {
  auto& d = drv();
  StopTimerTicks();
  if (d.cursor) {
    // Comes before the pointer is dropped, since HideGraphicCursor restores nothing without a
    // cursor.
    HideGraphicCursor();
    d.cursor = nullptr;
  }
  d.hideCount = 1;
  d.drawNesting = 0;
  d.installed = false;
  d.buf.clear();
}

// Clamps to the range, whose far edge is exclusive: x = 700 in a range of 0 to 640 gives 639. The
// max keeps the bounds in order for std::clamp when the range is empty.
void MouseHandler(bool moved, fw::TPoint where) {
  auto& d = drv();
  where.x = std::clamp(where.x, d.range.a.x, std::max(d.range.a.x, d.range.b.x - 1));
  where.y = std::clamp(where.y, d.range.a.y, std::max(d.range.a.y, d.range.b.y - 1));
  if (moved) {
    d.mouseMoved = true;
    HideGraphicCursor();
  }
  MouseWhere = where;
  if (moved) ShowGraphicCursor();
}

void SetMouseRange(int x1, int y1, int x2, int y2) {
  drv().range = fw::TRect(x1, y1, x2 + 1, y2 + 1);
}

void ResetMouseRange() { drv().range = fw::TRect(0, 0, GrGetMaxX() + 1, GrGetMaxY() + 1); }

void SetMousePos(int x, int y) {
  if (!ButtonCount) return;
  auto& m = pc::machine();
  m.mouse.x = x;
  m.mouse.y = y;
}

void StartTimerTicks(fw::TView* target, uint16_t ms) {
  auto& d = drv();
  EnterCritical();
  d.tickTarget = target;
  // Rounds to ticks of about 55 ms: 100 ms gives 2, while 26 ms or less gives 0, on which
  // TimerPoll sends nothing.
  d.tickInterval = static_cast<uint16_t>((ms + 28) / 55);
  d.lastTick = ReadBiosTicks();
  LeaveCritical();
}

void StopTimerTicks() { drv().tickTarget = nullptr; }
uint16_t TimerInterval() { return drv().tickInterval; }

void TimerPoll() {
  auto& d = drv();
  if (!d.tickTarget || d.tickInterval == 0) return;
  uint32_t now = ReadBiosTicks();
  // A count that went backwards (midnight) counts as elapsed.
  if (now < d.lastTick || now - d.lastTick >= d.tickInterval) {
    // Set before the handler runs, so that a poll made from within it does not send the same
    // broadcast again. Intervals missed in between are not made up.
    d.lastTick = now;
    fw::TEvent e;
    e.what = fw::evBroadcast;
    e.message.command = cmTimerTick;
    e.message.infoLong = static_cast<int32_t>(now);
    d.tickTarget->handleEvent(e);
  }
}

uint32_t ReadBiosTicks() { return pc::machine().clock.ticks(); }

// 0 is ignored rather than taken as silence; SpeakerOff ends a tone.
void SpeakerOn(uint16_t hz) {
  if (hz == 0) return;
  // The timer's divisor is a 16-bit count: tones below 19 Hz sound at its lowest, 18 Hz.
  pc::machine().sound(hz < 19 ? 18 : hz);
}

void SpeakerOff() { pc::machine().sound(0); }
void CalibrateDelay() {}
void DelayMs(uint16_t ms) {
  if (ms) pc::machine().delay(ms);
}

}  // namespace gw
