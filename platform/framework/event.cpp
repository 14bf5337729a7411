// Event manager over the machine's keyboard, mouse queue and clock.
#include "framework/event.h"

#include <algorithm>

#include "framework/text_util.h"
#include "pc/keys.h"
#include "pc/machine.h"

namespace fw {
namespace {

// Turns the machine's mouse queue, keyboard and clock into TEvents. A single Manager, created on
// first use, carries the mouse state and timing from call to call; double clicks and auto-repeat
// are derived from it. Queued mouse actions go first, and a repeat is made only when the queue is
// empty and a button is held. waitForEvent reads the same autoNext, so a sleep ends in time for
// the next repeat.
struct Manager {
  MouseState mouse;
  uint64_t lastDownMs = 0;
  TPoint lastDownWhere{-1, -1};
  bool lastWasDouble = false;
  bool haveDown = false;
  uint64_t autoNext = 0;
};

Manager& mgr() {
  static Manager m;
  return m;
}

// Gray keys may come with 0xE0 for a character; letters of code page 866 use
// 0xE0 too, so only the scan codes of the gray block count as extended.
bool grayKey(const pc::Key& k) { return k.ch == 0xE0 && k.scan >= 0x47 && k.scan <= 0x53; }

}  // namespace

MouseState& mouseState() { return mgr().mouse; }

// Also forgets the position and held buttons, which live in the same structure.
void resetEventManager() { mgr() = Manager{}; }

void TEvent::getMouseEvent() {
  auto& m = pc::machine();
  auto& g = mgr();
  pc::MouseEvent me;
  what = evNothing;
  if (m.mouse.next(me)) {
    TPoint p{me.x, me.y};
    mouse = MouseEventType{};
    mouse.where = p;
    mouse.buttons = me.buttons;
    mouse.controlKeyState = me.shift;
    switch (me.kind) {
      case pc::MouseEvent::Down: {
        what = evMouseDown;
        // A press that completed a double click can't begin another: presses at 0, 200 and 400 ms
        // on one spot count as single, double, single.
        bool dbl = g.haveDown && !g.lastWasDouble && p == g.lastDownWhere &&
                   me.time_ms - g.lastDownMs <= static_cast<uint64_t>(kDoubleClickMs);
        mouse.doubleClick = dbl;
        g.lastWasDouble = dbl;
        g.haveDown = true;
        g.lastDownMs = me.time_ms;
        g.lastDownWhere = p;
        g.autoNext = m.clock.now_ms() + kRepeatDelayMs;
        break;
      }
      case pc::MouseEvent::Up:
        what = evMouseUp;
        break;
      case pc::MouseEvent::Move:
        // The queue entry is used up, but what stays evNothing.
        if (p == g.mouse.where && me.buttons == g.mouse.buttons) return;  // nothing new
        what = evMouseMove;
        break;
    }
    g.mouse.where = p;
    g.mouse.buttons = me.buttons;
    return;
  }
  if (g.mouse.buttons && m.clock.now_ms() >= g.autoNext) {
    what = evMouseAuto;
    mouse = MouseEventType{};
    mouse.where = g.mouse.where;
    mouse.buttons = g.mouse.buttons;
    // Counted from now, not from the missed due time, so a slow program gets no burst of overdue
    // repeats.
    g.autoNext = m.clock.now_ms() + kRepeatRateMs;
  }
}

void TEvent::getKeyEvent() {
  auto& m = pc::machine();
  what = evNothing;
  if (!m.key_available()) return;
  pc::Key k = m.read_key();
  if (k.brk) return;
  uint8_t ch = grayKey(k) ? 0 : k.ch;
  uint16_t code = static_cast<uint16_t>(k.scan << 8 | ch);
  bool shift = (k.shift & (pc::kLeftShift | pc::kRightShift)) != 0;
  if (ch == 0 && k.scan == pc::scan::kIns && shift) code = kbShiftIns;
  if (ch == 0 && k.scan == pc::scan::kDel && shift) code = kbShiftDel;
  if (code == 0x9200) code = kbCtrlIns;
  if (code == 0x9300) code = kbCtrlDel;
  what = evKeyDown;
  keyDown = KeyDownEvent{};
  keyDown.keyCode = code;
  // Taken from code after the remapping above, so all three fields agree.
  keyDown.charCode = static_cast<uint8_t>(code & 0xFF);
  keyDown.scanCode = static_cast<uint8_t>(code >> 8);
  keyDown.controlKeyState = k.shift;
}

void waitForEvent() {
  auto& m = pc::machine();
  auto& g = mgr();
  // Idle work (the clock) changes once a second: sleep until the next
  // second of the time of day, or the next mouse auto-repeat.
  pc::DateTime t = m.clock.now();
  // Wakes 5 ms after the second changes: at 30 hundredths this is 1000 - 300 + 5 = 705 ms. At 0
  // hundredths the cap turns 1005 into 1000.
  int timeout = std::min(kIdleWakeMs, 1000 - t.hundredths * 10 + 5);
  if (g.mouse.buttons) {
    uint64_t now = m.clock.now_ms();
    // An overdue repeat gives 0, which skips the wait altogether.
    int due = g.autoNext > now ? static_cast<int>(g.autoNext - now) : 0;
    if (due < timeout) timeout = due;
  }
  if (timeout > 0) m.wait_input(timeout);
}

// The scan code goes in the high byte with a zero character below: scan 0x1E gives 0x1E00.
uint16_t getAltCode(uint8_t c) {
  if (c == 0) return 0;
  auto k = pc::key_for_char(upperCase(c));
  if (!k || k->scan == 0) return 0;
  return static_cast<uint16_t>(k->scan << 8);
}

uint8_t getAltChar(uint16_t keyCode) {
  // A nonzero low byte means the key typed a character, so it is no Alt code.
  if (keyCode & 0xFF) return 0;
  uint8_t scan = static_cast<uint8_t>(keyCode >> 8);
  for (int c = 'A'; c <= 'Z'; ++c) {
    auto k = pc::key_for_char(static_cast<uint8_t>(c));
    if (k && k->scan == scan) return static_cast<uint8_t>(c);
  }
  return 0;
}

uint16_t ctrlToArrow(uint16_t keyCode) {
  // Only the character byte is compared; the scan code doesn't matter.
  switch (keyCode & 0xFF) {
    case 0x05:
      return kbUp;
    case 0x18:
      return kbDown;
    case 0x13:
      return kbLeft;
    case 0x04:
      return kbRight;
    case 0x12:
      return kbPgUp;
    case 0x03:
      return kbPgDn;
    default:
      return keyCode;
  }
}

}  // namespace fw
