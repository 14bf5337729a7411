// The terminal front end: shows the text page in the terminal and turns its
// input into BIOS keys and mouse events. Waiting blocks in poll().
#include "pc/terminal.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "pc/machine.h"
#include "pc/term_capture.h"
#include "pc/term_input.h"
#include "pc/term_render.h"
#include "pc/term_tty.h"

namespace pc {
namespace {

// How long bytes after an Esc may take to be part of one key's sequence.
constexpr int kEscTimeoutMs = 40;
// Polls for keys show the page at most this often.
constexpr uint64_t kPollPresentMs = 20;
// Beeps ring the terminal bell at most this often.
constexpr uint64_t kBellGapMs = 1000;

class TerminalFrontEnd : public FrontEnd {
 public:
  TerminalFrontEnd(std::unique_ptr<term::Tty> tty, std::unique_ptr<term::OutputCapture> cap)
      : tty_(std::move(tty)),
        capture_(std::move(cap)),
        renderer_(term::color_mode_from_env(std::getenv("COLORTERM"), std::getenv("TERM"))) {}
  ~TerminalFrontEnd() override { restore(); }

  void wait_input(Machine& m, int timeout_ms) override {
    present(m);
    if (m.awaited_input_queued()) return;
    pump(m, timeout_ms, true);
  }

  void poll_input(Machine& m) override {
    uint64_t now = m.clock.now_ms();
    if (now - last_present_ms_ >= kPollPresentMs) present(m);
    // A computation may poll for keys at every step: look at the terminal
    // at most once a millisecond.
    if (now == last_look_ms_) return;
    last_look_ms_ = now;
    pump(m, 0, true);
  }

  void delay(Machine& m, int ms) override {
    present(m);
    pump(m, ms, false);
  }

  void sound(Machine& m, int hz) override {
    if (hz <= 0) return;
    uint64_t now = m.clock.now_ms();
    if (last_bell_ms_ != UINT64_MAX && now - last_bell_ms_ < kBellGapMs) return;
    last_bell_ms_ = now;
    tty_->write("\a");
  }

  bool shows_graphics() const override { return false; }
  void finish(Machine& m, int) override {
    present(m);
    restore();
  }

 private:
  void restore() {
    if (capture_) capture_->stop();
    if (tty_) tty_->restore();
  }

  void present(Machine& m) {
    last_present_ms_ = m.clock.now_ms();
    if (capture_) {
      bool bell = false;
      // Written as a DOS text stream would be: a line feed starts a new line.
      for (char c : capture_->take()) {
        if (c == '\n' && prev_out_ != '\r') m.text.teletype('\r');
        bell |= m.text.teletype(static_cast<uint8_t>(c));
        prev_out_ = c;
      }
      if (bell) tty_->write("\a");
    }
    if (tty_->take_resize() || cols_ < 0) {
      tty_->size(cols_, rows_);
      renderer_.invalidate();
      notice_.clear();
    }
    std::string notice;
    if (cols_ < TextPage::kCols || rows_ < TextPage::kRows)
      notice = "The screen needs a terminal of 80x25; this one is " + std::to_string(cols_) + "x" +
               std::to_string(rows_) + ".";
    else if (m.graphics_mode())
      notice = "This screen is in a graphics mode, which a terminal cannot show.";
    if (!notice.empty()) {
      if (notice != notice_) tty_->write(term::plain_notice(notice));
      notice_ = notice;
      renderer_.invalidate();
      return;
    }
    notice_.clear();
    std::string out = renderer_.render(m.text);
    if (!out.empty()) tty_->write(out);
  }

  void deliver(Machine& m, const term::Input& in) {
    if (const Key* k = std::get_if<Key>(&in)) {
      if (k->brk || (k->ch == 0x03 && k->scan == 0x2E)) m.break_pending = true;
      uint8_t flags = static_cast<uint8_t>((m.shift_flags() & 0xF0) | (k->shift & 0x0F));
      if (k->scan == scan::kIns && k->extended() && !(k->shift & (kCtrl | kAlt)))
        flags ^= kInsertOn;
      m.set_shift_flags(flags);
      m.push_key(*k);
      return;
    }
    const auto& r = std::get<term::MouseReport>(in);
    MouseEvent ev;
    ev.kind = r.kind;
    ev.x = std::clamp(r.col, 0, TextPage::kCols - 1);
    ev.y = std::clamp(r.row, 0, TextPage::kRows - 1);
    ev.buttons = r.buttons;
    ev.shift = r.shift;
    m.push_mouse(ev);
  }

  void decode(Machine& m) {
    while (auto in = decoder_.next()) deliver(m, *in);
    if (decoder_.pending()) {
      if (pending_since_ == UINT64_MAX) pending_since_ = m.clock.now_ms();
    } else {
      pending_since_ = UINT64_MAX;
    }
  }

  // Reads input until `timeout_ms` passes (-1: no limit) or, when
  // `until_input`, the input the machine waits for is queued. Looks at the
  // terminal at least once (a poll has a timeout of 0). Blocks in poll();
  // never spins.
  void pump(Machine& m, int timeout_ms, bool until_input) {
    uint64_t start = m.clock.now_ms();
    for (bool looked = false;; looked = true) {
      uint64_t now = m.clock.now_ms();
      if (pending_since_ != UINT64_MAX && now >= pending_since_ + kEscTimeoutMs) {
        decoder_.timeout();
        decode(m);
      }
      if (until_input && m.awaited_input_queued()) return;
      int wait = -1;
      if (timeout_ms >= 0) {
        uint64_t end = start + static_cast<uint64_t>(timeout_ms);
        if (now >= end && looked) return;
        wait = now >= end ? 0 : static_cast<int>(end - now);
      }
      if (pending_since_ != UINT64_MAX) {
        int esc = static_cast<int>(pending_since_ + kEscTimeoutMs -
                                   std::min(now, pending_since_ + kEscTimeoutMs));
        wait = wait < 0 ? esc : std::min(wait, esc);
      }
      pollfd fds[2] = {{tty_->in_fd(), POLLIN, 0}, {tty_->wake_fd(), POLLIN, 0}};
      int n = ::poll(fds, 2, wait);
      if (n < 0 && errno != EINTR) return;
      if (n <= 0) continue;
      if (fds[1].revents) present(m);  // resized: redraw at once
      if (fds[0].revents & POLLIN) {
        char buf[4096];
        ssize_t got = ::read(tty_->in_fd(), buf, sizeof buf);
        if (got > 0) {
          decoder_.feed(std::string_view(buf, static_cast<size_t>(got)));
          decode(m);
          continue;
        }
      }
      // Raw reads return 0 when nothing is there; only a hang-up ends us.
      if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) hangup(m);
    }
  }

  // The terminal went away: nobody is left to answer the program.
  [[noreturn]] void hangup(Machine& m) {
    restore();
    m.exit(1);
  }

  std::unique_ptr<term::Tty> tty_;
  std::unique_ptr<term::OutputCapture> capture_;
  term::Renderer renderer_;
  term::InputDecoder decoder_;
  int cols_ = -1, rows_ = -1;
  std::string notice_;
  char prev_out_ = 0;
  uint64_t last_present_ms_ = 0;
  uint64_t last_look_ms_ = UINT64_MAX;
  uint64_t last_bell_ms_ = UINT64_MAX;
  uint64_t pending_since_ = UINT64_MAX;
};

}  // namespace

std::unique_ptr<FrontEnd> make_terminal_front_end(Machine&, std::string& why) {
  auto tty = term::Tty::open(why);
  if (!tty) return nullptr;
  auto cap = term::OutputCapture::start(why);
  if (!cap) return nullptr;
  return std::make_unique<TerminalFrontEnd>(std::move(tty), std::move(cap));
}

}  // namespace pc
