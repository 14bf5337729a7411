// Events and the event manager: keys and mouse actions read from the machine,
// with mouse auto-repeat and double clicks made from the mouse's state, and
// the wait for the next input that keeps an idle program from spinning.
#pragma once

#include <cstdint>

#include "framework/constants.h"
#include "framework/geometry.h"

namespace fw {

struct MouseEventType {
  TPoint where;  // global, in view units
  uint8_t buttons = 0;
  bool doubleClick = false;
  uint8_t controlKeyState = 0;
};

struct KeyDownEvent {
  uint16_t keyCode = 0;
  uint8_t charCode = 0;
  uint8_t scanCode = 0;
  uint8_t controlKeyState = 0;
};

struct MessageEvent {
  uint16_t command = 0;
  union {
    void* infoPtr;
    int32_t infoLong;
    uint16_t infoWord;
    int16_t infoInt;
  };
};

struct TEvent {
  uint16_t what = evNothing;
  union {
    MouseEventType mouse;
    KeyDownEvent keyDown;
    MessageEvent message;
  };
  TEvent() : mouse{} { message.infoPtr = nullptr; }
  // Fill from the machine's mouse or keyboard; evNothing when none is waiting.
  void getMouseEvent();
  void getKeyEvent();
};

// The mouse as last seen (global position, buttons held).
struct MouseState {
  TPoint where;
  uint8_t buttons = 0;
};
MouseState& mouseState();

// Timing of the synthesised mouse events, in milliseconds.
inline constexpr int kDoubleClickMs = 400, kRepeatDelayMs = 400, kRepeatRateMs = 100;
// The longest sleep of an idle program: it wakes this often to run idle work.
inline constexpr int kIdleWakeMs = 1000;

// Sleeps until input arrives or the next synthesised event or idle wake is due.
void waitForEvent();

// Forgets the double-click and auto-repeat history (a new program starts).
void resetEventManager();

// The key code of Alt with the key that types cp866 character `c`; 0 when none.
uint16_t getAltCode(uint8_t c);
// The character of an Alt key code, upper case; 0 when none.
uint8_t getAltChar(uint16_t keyCode);
// Ctrl-E, Ctrl-X, Ctrl-S, Ctrl-D, Ctrl-R and Ctrl-C (the WordStar set) as Up,
// Down, Left, Right, PgUp and PgDn; any other key code as it is.
uint16_t ctrlToArrow(uint16_t keyCode);

}  // namespace fw
