// The terminal device: raw mode, the alternate screen, the keypad and mouse
// modes, and putting it all back on every way out (normal return, exit,
// uncaught exceptions, fatal and terminating signals).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pc::term {

class Tty {
 public:
  // Takes over the terminal on standard input and output; null with the
  // reason in `why` when either is not a terminal.
  static std::unique_ptr<Tty> open(std::string& why);
  ~Tty();
  Tty(const Tty&) = delete;
  Tty& operator=(const Tty&) = delete;

  // Puts the terminal back as it was; safe to call more than once.
  void restore();

  int in_fd() const { return in_fd_; }
  int out_fd() const { return out_fd_; }
  // Readable after the terminal was resized; take_resize() empties it.
  int wake_fd() const;
  bool take_resize();
  void size(int& cols, int& rows) const;

  void write(std::string_view bytes);

  // Descriptors the emergency restore also puts back (dup2(from, to)), for
  // redirections made while the screen is ours.
  static void set_fd_restore(int from1, int to1, int from2, int to2);

 private:
  Tty() = default;
  int in_fd_ = 0;
  int out_fd_ = -1;
};

}  // namespace pc::term
