// What a front end does for the machine: show its state and feed it input.
// Terminal, window and headless front ends implement it.
#pragma once

#include <cstdint>

namespace pc {

class Machine;

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Called when the program blocks for input: present, then wait until a key
  // or mouse event is queued or `timeout_ms` passes (-1: no timeout).
  virtual void wait_input(Machine& m, int timeout_ms) = 0;
  // A non-blocking look for input (key-available tests, idle loops).
  virtual void poll_input(Machine& m) = 0;
  // The program pauses: present, then let `ms` pass.
  virtual void delay(Machine& m, int ms) = 0;
  // The speaker changed.
  virtual void sound(Machine&, int /*hz*/) {}
  // The program ends with `status`: last frame, restore what was borrowed.
  virtual void finish(Machine& m, int status) = 0;
  // Graphics modes can be seen (a terminal shows only text).
  virtual bool shows_graphics() const { return true; }
  // The user closed the front end (a window's close button, or the window
  // destroyed from outside): the machine then ends the program with status 0.
  // Front ends return to the machine for that rather than throw from inside.
  virtual bool closed() const { return false; }
};

}  // namespace pc
