// Mouse state and its queue of button and motion events. Positions are text
// cells in text modes and pixels in graphics modes.
#pragma once

#include <cstdint>
#include <deque>

namespace pc {

struct MouseEvent {
  enum Kind : uint8_t { Move, Down, Up } kind = Move;
  int x = 0, y = 0;
  uint8_t buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle: state after the event
  uint8_t shift = 0;    // keyboard shift flags at the time
  uint64_t time_ms = 0;
};

struct Mouse {
  bool present = true;
  bool shown = false;  // the cursor as the program asked for it
  int x = 0, y = 0;
  uint8_t buttons = 0;
  std::deque<MouseEvent> queue;

  // Takes the next event and updates the state to it.
  bool next(MouseEvent& ev) {
    if (queue.empty()) return false;
    ev = queue.front();
    queue.pop_front();
    x = ev.x;
    y = ev.y;
    buttons = ev.buttons;
    return true;
  }
};

}  // namespace pc
