// Headless front end.
//
// Tokens are played only where the program looks for input. At a blocking
// wait: snapshots are taken, a wait token advances the clock, and the next key
// or mouse action is delivered. At a poll (key-available test) keys are
// delivered too, but snapshots and the end of the script count only when the
// program is pacing itself with delays (the clock moved since its last poll),
// so a computation that polls now and then is never cut short.
#include "pc/headless.h"

#include "pc/machine.h"

namespace pc {

HeadlessFrontEnd::HeadlessFrontEnd(Script script, std::string snapshot_dir, std::ostream& err)
    : script_(std::move(script)), dir_(std::move(snapshot_dir)), err_(err) {}

void HeadlessFrontEnd::snap(Machine& m, const std::string& name) {
  Snapshot s = take_snapshot(m, name);
  if (!dir_.empty() && !write_snapshot(s, dir_))
    err_ << m.program_name() << ": cannot write snapshot " << name << " in " << dir_ << "\n";
  for (auto& old : snapshots_)
    if (old.name == name) {
      old = std::move(s);
      return;
    }
  snapshots_.push_back(std::move(s));
}

void HeadlessFrontEnd::deliver_mouse(Machine& m, const ScriptMouse& a) {
  auto ev = [&](MouseEvent::Kind k, uint8_t buttons) {
    MouseEvent e;
    e.kind = k;
    e.x = a.x;
    e.y = a.y;
    e.buttons = buttons;
    e.shift = m.shift_flags();
    m.push_mouse(e);
  };
  switch (a.action) {
    case ScriptMouse::Move:
      ev(MouseEvent::Move, m.mouse.queue.empty() ? m.mouse.buttons : m.mouse.queue.back().buttons);
      break;
    case ScriptMouse::Down:
      ev(MouseEvent::Down, 1);
      break;
    case ScriptMouse::Up:
      ev(MouseEvent::Up, 0);
      break;
    case ScriptMouse::Click:
      ev(MouseEvent::Move, 0);
      ev(MouseEvent::Down, 1);
      ev(MouseEvent::Up, 0);
      break;
    case ScriptMouse::DoubleClick:
      ev(MouseEvent::Move, 0);
      for (int i = 0; i < 2; ++i) {
        ev(MouseEvent::Down, 1);
        ev(MouseEvent::Up, 0);
      }
      break;
  }
}

// Plays tokens from the head of the script until one delivers input.
HeadlessFrontEnd::Head HeadlessFrontEnd::feed(Machine& m, bool at_poll, int timeout_ms) {
  bool paced = at_poll && last_poll_ms_ != UINT64_MAX && m.clock.now_ms() != last_poll_ms_;
  if (at_poll) last_poll_ms_ = m.clock.now_ms();
  while (next_ < script_.tokens.size()) {
    const ScriptToken& t = script_.tokens[next_];
    if (auto* w = std::get_if<ScriptWait>(&t)) {
      uint64_t now = m.clock.now_ms();
      if (!in_wait_) {
        in_wait_ = true;
        wait_until_ = now + w->ms;
      }
      if (now < wait_until_) {
        if (at_poll) return Head::Blocked;  // the program's own delays move the clock
        uint64_t step = wait_until_ - now;
        if (timeout_ms >= 0 && static_cast<uint64_t>(timeout_ms) < step) {
          m.clock.advance(static_cast<uint64_t>(timeout_ms));
          return Head::Blocked;
        }
        m.clock.advance(step);
      }
      in_wait_ = false;
      ++next_;
      if (timeout_ms >= 0 && !at_poll) return Head::Blocked;  // the timeout is what woke it
      continue;
    }
    if (auto* s = std::get_if<ScriptSnap>(&t)) {
      if (at_poll && !paced) return Head::Blocked;
      snap(m, s->name);
      ++next_;
      continue;
    }
    if (auto* k = std::get_if<ScriptKey>(&t)) {
      if (k->key.brk) m.break_pending = true;
      m.push_key(k->key);
    } else if (auto* a = std::get_if<ScriptMouse>(&t)) {
      deliver_mouse(m, *a);
    }
    ++next_;
    return Head::Delivered;
  }
  if (exhausted_at_ == UINT64_MAX) exhausted_at_ = m.clock.now_ms();
  return Head::Empty;
}

void HeadlessFrontEnd::script_ended(Machine& m) {
  err_ << "script ended\n";
  throw ProgramExit{3};
  (void)m;
}

void HeadlessFrontEnd::wait_input(Machine& m, int timeout_ms) {
  if (m.awaited_input_queued()) return;
  Head h = feed(m, false, timeout_ms);
  if (h == Head::Empty) script_ended(m);
}

void HeadlessFrontEnd::poll_input(Machine& m) {
  if (m.input_queued()) return;
  bool paced = last_poll_ms_ != UINT64_MAX && m.clock.now_ms() != last_poll_ms_;
  Head h = feed(m, true, 0);
  if (h == Head::Empty && paced && m.clock.now_ms() >= exhausted_at_ + kPollGraceMs)
    script_ended(m);
}

void HeadlessFrontEnd::delay(Machine& m, int ms) { m.clock.advance(static_cast<uint64_t>(ms)); }

void HeadlessFrontEnd::finish(Machine& m, int) { snap(m, "end"); }

}  // namespace pc
