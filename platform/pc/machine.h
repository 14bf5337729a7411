// The machine every program runs on: text page, framebuffer, keyboard, mouse,
// clock and speaker, with the front end that shows it and feeds it input.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "pc/clock.h"
#include "pc/framebuffer.h"
#include "pc/frontend.h"
#include "pc/keys.h"
#include "pc/mouse.h"
#include "pc/speaker.h"
#include "pc/text_page.h"

namespace pc {

// Thrown to end the program from anywhere with an exit status; run_program
// catches it. Programs must not swallow it (no catch (...) without rethrow).
struct ProgramExit {
  int status;
};

class Machine {
 public:
  explicit Machine(std::string program_name) : program_name_(std::move(program_name)) {}

  const std::string& program_name() const { return program_name_; }
  void set_front_end(FrontEnd* fe) { fe_ = fe; }
  FrontEnd* front_end() const { return fe_; }

  TextPage text;
  Framebuffer fb;
  Mouse mouse;
  Clock clock;
  Speaker speaker;

  // Video mode: 3 or 7 text; 4 CGA 320x200x4, 6 CGA 640x200x2, 0x10 EGA
  // 640x350x16, 0x12 VGA 640x480x16 (graphics modes come with platform/graph).
  int video_mode() const { return video_mode_; }
  bool graphics_mode() const { return video_mode_ != 3 && video_mode_ != 7; }
  void set_text_mode(int mode);
  void set_video_mode_raw(int mode) { video_mode_ = mode; }
  // BIOS data the programs read: display combination code (int 10h, 1A00h;
  // 8 = VGA colour), columns of the text mode, offset of the shown page.
  uint8_t display_code() const { return 8; }
  int bios_columns() const { return TextPage::kCols; }
  int page_start() const { return 0; }

  // Keyboard (BIOS int 16h).
  Key read_key();        // blocks; presents first
  bool key_available();  // polls the front end once
  std::optional<Key> peek_key();
  void flush_keys();
  uint8_t shift_flags() const { return shift_; }
  void set_shift_flags(uint8_t f) { shift_ = f; }
  void push_key(Key k) { keys_.push_back(k); }
  bool keys_queued() const { return !keys_.empty(); }

  // Waits until a key or mouse event is queued, or `timeout_ms` passes (-1: forever).
  void wait_input(int timeout_ms = -1);
  bool input_queued() const { return !keys_.empty() || !mouse.queue.empty(); }
  // What ends the wait in progress: a key for key reads and idle calls, a key
  // or a mouse event for wait_input. Mouse events nobody waits for stay queued.
  bool awaited_input_queued() const {
    return !keys_.empty() || (mouse_awaited_ && !mouse.queue.empty());
  }
  // Queues a mouse event; past kMouseQueueLimit the oldest are folded into
  // the mouse state, as a driver nobody reads keeps only where the mouse is.
  void push_mouse(MouseEvent ev);
  static constexpr size_t kMouseQueueLimit = 256;

  // Time.
  void delay(int ms);
  void idle();  // DOS idle call: lets time pass until input or a tick

  // Speaker.
  void sound(int hz);
  void nosound() { sound(0); }

  // Ctrl-Break seen (set by the front end, cleared by whoever handles it).
  bool break_pending = false;

  // The program ends with this status.
  [[noreturn]] void exit(int status);

 private:
  // Ends the program when the user closed the front end.
  void end_if_closed();

  std::string program_name_;
  FrontEnd* fe_ = nullptr;
  int video_mode_ = 3;
  std::deque<Key> keys_;
  uint8_t shift_ = 0;
  bool mouse_awaited_ = false;
};

// The machine of the running program.
Machine& machine();
void set_machine(Machine* m);
// The machine set, or null when none is.
Machine* current_machine();

// Ends the running program with `status` (throws ProgramExit).
[[noreturn]] void exit_program(int status);

}  // namespace pc
