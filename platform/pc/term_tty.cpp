// The terminal device and its restoration. The restore path used from
// signal handlers only calls async-signal-safe functions (write, tcsetattr,
// dup2) on state saved beforehand.
#include "pc/term_tty.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace pc::term {
namespace {

// Takes over the terminal, and gives it back through one shared path whether the program returns,
// exits or dies from a handled signal. open() checks the descriptors, saves the settings in
// globals, installs the handlers and only then switches to raw mode and the alternate screen.
// emergency_restore() undoes this from those globals, with g_active making sure that it acts once
// per open(). Since the state is global, one Tty can be active at a time. Resizes travel
// separately, through a flag and a pipe that poll() can watch.
constexpr const char kEnter[] =
    "\x1b[?1049h"             // alternate screen
    "\x1b[?7l"                // no autowrap: the last column never scrolls
    "\x1b="                   // application keypad
    "\x1b[?1000h\x1b[?1002h"  // mouse buttons and drags
    "\x1b[?1006h";            // SGR mouse reports
// Also resets colours, cursor shape and cursor visibility, which kEnter leaves alone but the
// renderer changes. The alternate screen is left last.
constexpr const char kLeave[] =
    "\x1b[0m\x1b[?1006l\x1b[?1002l\x1b[?1000l\x1b>\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1049l";

// What the restore needs, kept where a signal handler can reach it.
volatile sig_atomic_t g_active = 0;
int g_in_fd = 0;
int g_out_fd = -1;
struct termios g_saved;
// Pairs of {from, to} for dup2(); a negative from marks an unused slot.
int g_fd_restore[2][2] = {{-1, -1}, {-1, -1}};
int g_wake[2] = {-1, -1};
volatile sig_atomic_t g_resized = 0;
bool g_atexit_registered = false;

constexpr int kFatalSignals[] = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT, SIGSEGV,
                                 SIGABRT, SIGBUS,  SIGFPE, SIGILL};
struct sigaction g_old_actions[sizeof kFatalSignals / sizeof kFatalSignals[0]];
struct sigaction g_old_winch;

// Continues after short writes and interruptions; any other error drops the remaining bytes.
void write_all(int fd, const char* p, size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
}

// Async-signal-safe: puts the terminal and the redirected descriptors back.
void emergency_restore() {
  if (!g_active) return;
  // Cleared first, so that a signal arriving during the restore, or the exit handler after it,
  // does not start it again.
  g_active = 0;
  for (auto& r : g_fd_restore)
    if (r[0] >= 0) dup2(r[0], r[1]);
  write_all(g_out_fd, kLeave, sizeof kLeave - 1);
  // TCSAFLUSH discards unread input, so leftover key or mouse bytes do not reach the next reader.
  tcsetattr(g_in_fd, TCSAFLUSH, &g_saved);
}

void on_fatal(int sig) {
  int saved_errno = errno;
  emergency_restore();
  // The default action now: ends the process (or dumps core) as it would have.
  signal(sig, SIG_DFL);
  // The signal is blocked while its own handler runs, so it stays pending and takes its default
  // action when the handler returns.
  raise(sig);
  errno = saved_errno;
}

void on_winch(int) {
  int saved_errno = errno;
  // Set before the pipe write, so whoever the byte wakes finds the flag. A full pipe loses
  // nothing, as unread bytes already wake the reader.
  g_resized = 1;
  char b = 1;
  if (g_wake[1] >= 0) [[maybe_unused]]
    ssize_t r = ::write(g_wake[1], &b, 1);
  errno = saved_errno;
}

void at_exit() { emergency_restore(); }

}  // namespace

std::unique_ptr<Tty> Tty::open(std::string& why) {
  if (!isatty(STDIN_FILENO)) {
    why = "standard input is not a terminal (use --frontend=headless with a script)";
    return nullptr;
  }
  if (!isatty(STDOUT_FILENO)) {
    why = "standard output is not a terminal (use --frontend=headless with a script)";
    return nullptr;
  }
  const char* term = std::getenv("TERM");
  if (!term || !*term || std::strcmp(term, "dumb") == 0) {
    why = "the terminal cannot show the screen (TERM is not set or is dumb)";
    return nullptr;
  }
  if (g_active) {
    why = "the terminal is already in use";
    return nullptr;
  }
  struct termios t;
  if (tcgetattr(STDIN_FILENO, &t) != 0) {
    why = std::string("cannot read the terminal settings: ") + std::strerror(errno);
    return nullptr;
  }
  std::unique_ptr<Tty> tty(new Tty);
  tty->in_fd_ = STDIN_FILENO;
  // A private copy numbered 3 or higher keeps drawing possible while descriptor 1 is redirected.
  // The nonblocking pipe lets take_resize() drain until empty and keeps the signal handler from
  // blocking.
  tty->out_fd_ = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  if (tty->out_fd_ < 0 || pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
    why = std::string("cannot set up the terminal: ") + std::strerror(errno);
    if (tty->out_fd_ >= 0) close(tty->out_fd_);
    return nullptr;
  }

  // Filled in before the handlers are installed, because they read these globals.
  g_saved = t;
  g_in_fd = tty->in_fd_;
  g_out_fd = tty->out_fd_;
  g_fd_restore[0][0] = g_fd_restore[1][0] = -1;

  struct termios raw = t;
  raw.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  // No ISIG: Ctrl-C and Ctrl-\ arrive as keys, as on the PC.
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 0;  // reads after poll() never block
  raw.c_cc[VTIME] = 0;

  struct sigaction sa {};
  sa.sa_handler = on_fatal;
  sigemptyset(&sa.sa_mask);
  for (size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i)
    sigaction(kFatalSignals[i], &sa, &g_old_actions[i]);
  struct sigaction sw {};
  sw.sa_handler = on_winch;
  sigemptyset(&sw.sa_mask);
  sw.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &sw, &g_old_winch);
  // An exit handler cannot be removed, so it is registered once and does nothing while g_active is
  // 0.
  if (!g_atexit_registered) {
    std::atexit(at_exit);
    g_atexit_registered = true;
  }

  tcsetattr(tty->in_fd_, TCSANOW, &raw);  // keys typed ahead are kept
  // Set before kEnter is written, so a signal in the middle of that write still triggers the
  // restore.
  g_active = 1;
  write_all(tty->out_fd_, kEnter, sizeof kEnter - 1);
  return tty;
}

Tty::~Tty() {
  // Must precede the close: the restore writes kLeave to this same descriptor.
  restore();
  if (out_fd_ >= 0) close(out_fd_);
}

void Tty::restore() {
  if (!g_active) return;
  emergency_restore();
  for (size_t i = 0; i < sizeof kFatalSignals / sizeof kFatalSignals[0]; ++i)
    sigaction(kFatalSignals[i], &g_old_actions[i], nullptr);
  // The old SIGWINCH action returns before the pipe closes, so on_winch() cannot write to a closed
  // descriptor.
  sigaction(SIGWINCH, &g_old_winch, nullptr);
  for (int& fd : g_wake) {
    if (fd >= 0) close(fd);
    fd = -1;
  }
}

int Tty::wake_fd() const { return g_wake[0]; }

// Several resizes merge into one true result. Draining before testing the flag means a resize in
// between leaves a byte behind, which costs at most an extra wake-up.
bool Tty::take_resize() {
  char buf[64];
  while (g_wake[0] >= 0 && ::read(g_wake[0], buf, sizeof buf) > 0) {
  }
  if (!g_resized) return false;
  g_resized = 0;
  return true;
}

void Tty::size(int& cols, int& rows) const {
  struct winsize ws {};
  if (ioctl(out_fd_, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    cols = ws.ws_col;
    rows = ws.ws_row;
  } else {
    // Used when the query fails or reports zero; it is just large enough for the text page.
    cols = 80;
    rows = 25;
  }
}

void Tty::write(std::string_view bytes) {
  if (g_active) write_all(out_fd_, bytes.data(), bytes.size());
}

// Call after open(), which empties both slots.
void Tty::set_fd_restore(int from1, int to1, int from2, int to2) {
  g_fd_restore[0][0] = from1;
  g_fd_restore[0][1] = to1;
  g_fd_restore[1][0] = from2;
  g_fd_restore[1][1] = to2;
}

}  // namespace pc::term
