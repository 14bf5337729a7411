// Machine: the BIOS-level keyboard, time and speaker services over the front end.
#include "pc/machine.h"

namespace pc {
namespace {
Machine* g_machine = nullptr;
}

Machine& machine() { return *g_machine; }
void set_machine(Machine* m) { g_machine = m; }
Machine* current_machine() { return g_machine; }

void exit_program(int status) { throw ProgramExit{status}; }

void Machine::exit(int status) { throw ProgramExit{status}; }

void Machine::end_if_closed() {
  if (fe_->closed()) throw ProgramExit{0};
}

void Machine::set_text_mode(int mode) {
  video_mode_ = (mode == 7) ? 7 : 3;
  text.set_mode(video_mode_);
}

Key Machine::read_key() {
  while (keys_.empty()) {
    // A BIOS key read leaves the mouse to its driver: events that queue
    // meanwhile only move its state, or the wait would return at once forever.
    MouseEvent ev;
    while (mouse.next(ev)) {
    }
    fe_->wait_input(*this, -1);
    end_if_closed();
  }
  Key k = keys_.front();
  keys_.pop_front();
  shift_ = static_cast<uint8_t>((shift_ & 0xF0) | (k.shift & 0x0F));
  return k;
}

bool Machine::key_available() {
  if (keys_.empty()) {
    fe_->poll_input(*this);
    end_if_closed();
  }
  return !keys_.empty();
}

std::optional<Key> Machine::peek_key() {
  if (!key_available()) return std::nullopt;
  return keys_.front();
}

void Machine::flush_keys() { keys_.clear(); }

void Machine::wait_input(int timeout_ms) {
  if (input_queued()) return;
  mouse_awaited_ = true;
  struct Reset {  // the program may end from inside the wait
    bool& flag;
    ~Reset() { flag = false; }
  } reset{mouse_awaited_};
  fe_->wait_input(*this, timeout_ms);
  end_if_closed();
}

void Machine::push_mouse(MouseEvent ev) {
  ev.time_ms = clock.now_ms();
  mouse.queue.push_back(ev);
  MouseEvent old;
  while (mouse.queue.size() > kMouseQueueLimit) mouse.next(old);
}

void Machine::delay(int ms) {
  if (ms <= 0) return;
  fe_->delay(*this, ms);
  end_if_closed();
}

void Machine::idle() {
  // Only keys end the idle call: a program idling for keys must not wake
  // for mouse events it never reads.
  if (!keys_.empty()) return;
  fe_->poll_input(*this);
  end_if_closed();
  if (keys_.empty()) fe_->wait_input(*this, 55);
  end_if_closed();
}

void Machine::sound(int hz) {
  if (hz == speaker.hz) return;
  speaker.hz = hz;
  speaker.log.push_back({clock.now_ms(), hz});
  fe_->sound(*this, hz);
  end_if_closed();
}

}  // namespace pc
