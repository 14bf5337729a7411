// The terminal front end on a real pseudo-terminal: a forked child runs a
// program on it while the test types, reads what is drawn, and checks that
// the terminal comes back as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "pc/machine.h"
#include "pc/program.h"
#include "pc/terminal.h"

namespace {

int g_report = -1;  // the child's line to the test

void report(const std::string& s) {
  [[maybe_unused]] ssize_t w = write(g_report, s.data(), s.size());
}

// Reports every key read until 'q', and mouse events.
int key_reporter() {
  pc::Machine& m = pc::machine();
  for (;;) {
    m.wait_input();
    pc::MouseEvent ev;
    while (m.mouse.next(ev)) {
      char line[48];
      std::snprintf(line, sizeof line, "mouse %d %d,%d %d\n", int(ev.kind), ev.x, ev.y, ev.buttons);
      report(line);
    }
    if (!m.key_available()) continue;
    pc::Key k = m.read_key();
    char line[32];
    std::snprintf(line, sizeof line, "%04X %02X%s\n", k.code(), k.shift,
                  m.break_pending ? " break" : "");
    m.break_pending = false;
    report(line);
    if (k.ch == 'q') return 0;
  }
}

// Waits for a key with DOS idle calls and never reads the mouse; reports
// how often the loop turned.
int idler() {
  pc::Machine& m = pc::machine();
  int turns = 0;
  while (!m.key_available()) {
    m.idle();
    ++turns;
  }
  report(std::to_string(m.read_key().ch) + " after " + std::to_string(turns) + "\n");
  return 0;
}

// Prints on standard output, then waits for a key.
int printer() {
  std::printf("hello\n");
  pc::machine().read_key();
  return 4;
}

struct Child {
  pid_t pid = -1;
  int master = -1;
  int report = -1;
};

Child spawn(int cols, int rows, pc::ProgramEntry entry) {
  int p[2];
  EXPECT_EQ(pipe(p), 0);
  winsize ws{};
  ws.ws_col = static_cast<unsigned short>(cols);
  ws.ws_row = static_cast<unsigned short>(rows);
  Child c;
  c.pid = forkpty(&c.master, nullptr, nullptr, &ws);
  if (c.pid == 0) {
    close(p[0]);
    g_report = p[1];
    setenv("TERM", "xterm-256color", 1);
    unsetenv("COLORTERM");
    char name[] = "probe";
    char* argv[] = {name, nullptr};
    _exit(pc::run_program({"probe"}, entry, 1, argv));
  }
  close(p[1]);
  c.report = p[0];
  return c;
}

// Reads `fd` until `marker` has come (true) or `ms` pass without it.
bool read_until(int fd, std::string& got, const std::string& marker, int ms = 5000) {
  char buf[8192];
  while (got.find(marker) == std::string::npos) {
    pollfd pf{fd, POLLIN, 0};
    if (poll(&pf, 1, ms) <= 0) return false;
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return false;
    got.append(buf, static_cast<size_t>(n));
  }
  return true;
}

void send(int fd, const std::string& s) {
  ASSERT_EQ(write(fd, s.data(), s.size()), static_cast<ssize_t>(s.size()));
}

int finish(Child& c, std::string& out) {
  read_until(c.master, out, "\x1b[?1049l", 5000);
  int status = 0;
  waitpid(c.pid, &status, 0);
  return status;
}

void expect_restored(int master, const std::string& out) {
  EXPECT_NE(out.find("\x1b[?1049l"), std::string::npos);  // alternate screen left
  EXPECT_NE(out.find("\x1b[?1000l"), std::string::npos);  // mouse off
  EXPECT_NE(out.find("\x1b>"), std::string::npos);        // keypad back to numeric
  termios t{};
  ASSERT_EQ(tcgetattr(master, &t), 0);
  EXPECT_TRUE(t.c_lflag & ICANON);
  EXPECT_TRUE(t.c_lflag & ECHO);
  EXPECT_TRUE(t.c_lflag & ISIG);
}

}  // namespace

TEST(TerminalPty, KeysArriveAsBiosPairsAndTheTerminalIsRestored) {
  Child c = spawn(100, 30, key_reporter);
  std::string out;
  ASSERT_TRUE(read_until(c.master, out, "\x1b[?25h"));  // the first frame is complete
  EXPECT_NE(out.find("\x1b[?1049h"), std::string::npos);
  send(c.master, "aн\x1bOP\x1b[17;2~\x1b[3;2~\x1bOk\x1bOM");
  std::string keys;
  ASSERT_TRUE(read_until(c.report, keys, "E00D 00\n"));
  EXPECT_EQ(keys, "1E61 00\n15AD 00\n3B00 00\n5900 02\n5300 02\n4E2B 00\nE00D 00\n");
  // Ctrl-C and Ctrl-\ are keys that also flag a break.
  for (const char* k : {"\x03", "\x1c"}) {
    keys.clear();
    send(c.master, k);
    ASSERT_TRUE(read_until(c.report, keys, "\n"));
    EXPECT_EQ(keys, *k == 3 ? "2E03 04 break\n" : "0000 04 break\n");
  }
  // Mouse reports in cells; the page's edge bounds them.
  keys.clear();
  send(c.master, "\x1b[<0;5;3M\x1b[<0;95;28m");
  ASSERT_TRUE(read_until(c.report, keys, "mouse 2"));
  EXPECT_EQ(keys, "mouse 1 4,2 1\nmouse 2 79,24 0\n");
  keys.clear();
  send(c.master, "\x1b");  // a lone Esc, told apart by nothing coming after it
  ASSERT_TRUE(read_until(c.report, keys, "\n"));
  EXPECT_EQ(keys, "011B 00\n");
  keys.clear();
  send(c.master, "q");
  ASSERT_TRUE(read_until(c.report, keys, "\n"));
  EXPECT_EQ(keys, "1071 00\n");
  int status = finish(c, out);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  expect_restored(c.master, out);
}

TEST(TerminalPty, AnUnreadClickLeavesAnIdleLoopAsleepAndListening) {
  Child c = spawn(80, 25, idler);
  std::string out;
  ASSERT_TRUE(read_until(c.master, out, "\x1b[?25h"));
  send(c.master, "\x1b[<0;5;3M\x1b[<0;5;3m");
  usleep(300 * 1000);
  send(c.master, "q");
  std::string got;
  ASSERT_TRUE(read_until(c.report, got, "\n"));
  ASSERT_EQ(got.rfind("113 after ", 0), 0u) << got;
  // A tick's sleep per turn: a few dozen turns at most, not a spin.
  EXPECT_LT(std::stoi(got.substr(10)), 40) << got;
  int status = finish(c, out);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(TerminalPty, OutputLandsInThePageNotOnTheTerminal) {
  Child c = spawn(80, 25, printer);
  std::string out;
  ASSERT_TRUE(read_until(c.master, out, "hello"));
  ASSERT_TRUE(read_until(c.master, out, "\x1b[?25h"));
  EXPECT_EQ(out.find("hello\n"), std::string::npos);
  EXPECT_EQ(out.find("hello\r"), std::string::npos);
  send(c.master, "x");
  int status = finish(c, out);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 4) << status;
  expect_restored(c.master, out);
}

TEST(TerminalPty, SmallTerminalShowsANoticeUntilResized) {
  Child c = spawn(60, 20, key_reporter);
  std::string out;
  ASSERT_TRUE(read_until(c.master, out, "80x25"));
  EXPECT_EQ(out.find("\x1b[?25h"), std::string::npos);
  winsize ws{};
  ws.ws_col = 90;
  ws.ws_row = 30;
  ASSERT_EQ(ioctl(c.master, TIOCSWINSZ, &ws), 0);  // the child gets SIGWINCH
  out.clear();
  ASSERT_TRUE(read_until(c.master, out, "\x1b[?25h"));
  EXPECT_NE(out.find("\x1b[2J"), std::string::npos);
  send(c.master, "q");
  finish(c, out);
  expect_restored(c.master, out);
}

TEST(TerminalPty, SignalsRestoreTheTerminalThenTakeTheirCourse) {
  for (int sig : {SIGTERM, SIGHUP, SIGSEGV}) {
    Child c = spawn(80, 25, key_reporter);
    std::string out;
    ASSERT_TRUE(read_until(c.master, out, "\x1b[?25h")) << sig;
    kill(c.pid, sig);
    int status = finish(c, out);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig << " " << status;
    expect_restored(c.master, out);
  }
}

TEST(TerminalPty, NoTerminalNoFrontEnd) {
  pid_t pid = fork();
  if (pid == 0) {
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    pc::Machine m("probe");
    std::string why;
    bool made = pc::make_terminal_front_end(m, why) != nullptr;
    _exit(!made && why.find("not a terminal") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
