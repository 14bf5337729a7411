// ptybench: runs a program on a pseudo-terminal and measures the time from
// exec to its first complete frame (the frame ends by showing the cursor) and
// the bytes it writes for single keystrokes.
//
//   ptybench PROGRAM [RUNS] [KEYS]
//
// KEYS: characters sent one at a time; or, when it holds a space, key names
// (Enter Esc F10 Up Down Left Right, or a character) where those before a
// "|" only bring the program to the screen measured.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double now_ms() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Reads until `quiet_ms` pass without output; returns what came.
std::string read_quiet(int fd, int quiet_ms) {
  std::string got;
  char buf[8192];
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, quiet_ms) <= 0) return got;
    ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) return got;
    got.append(buf, static_cast<size_t>(n));
  }
}

// A key name as an xterm sends it.
std::string key_bytes(const std::string& name) {
  if (name == "Enter") return "\r";
  if (name == "Esc") return "\x1b";
  if (name == "F10") return "\x1b[21~";
  if (name == "Up") return "\x1b[A";
  if (name == "Down") return "\x1b[B";
  if (name == "Right") return "\x1b[C";
  if (name == "Left") return "\x1b[D";
  return name;
}

// The keys to bring the program to its screen, and the keys measured.
void split_keys(const std::string& spec, std::vector<std::string>& setup,
                std::vector<std::string>& measured) {
  if (spec.find(' ') == std::string::npos) {
    for (char c : spec) measured.push_back(std::string(1, c));
    return;
  }
  bool after_bar = spec.find('|') == std::string::npos;
  size_t i = 0;
  while (i < spec.size()) {
    size_t j = spec.find(' ', i);
    if (j == std::string::npos) j = spec.size();
    std::string tok = spec.substr(i, j - i);
    i = j + 1;
    if (tok.empty()) continue;
    if (tok == "|") {
      after_bar = true;
      continue;
    }
    (after_bar ? measured : setup).push_back(key_bytes(tok));
  }
}

// Esc ends the benchmark programs; others are told to stop.
void end_child(pid_t pid, int master) {
  [[maybe_unused]] ssize_t w = write(master, "\x1b", 1);
  int status;
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid, &status, WNOHANG) == pid) return;
    read_quiet(master, 10);
  }
  kill(pid, SIGTERM);
  waitpid(pid, &status, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: ptybench PROGRAM [RUNS] [KEYS]\n");
    return 2;
  }
  int runs = argc > 2 ? std::atoi(argv[2]) : 20;
  std::vector<std::string> setup, keys;
  split_keys(argc > 3 ? argv[3] : "xyxy", setup, keys);
  const std::string end_of_frame = "\x1b[?25h";
  std::vector<double> first;
  std::vector<size_t> per_key;
  for (int r = 0; r < runs; ++r) {
    winsize ws{};
    ws.ws_col = 100;
    ws.ws_row = 30;
    int master;
    double t0 = now_ms();
    pid_t pid = forkpty(&master, nullptr, nullptr, &ws);
    if (pid < 0) {
      std::perror("forkpty");
      return 1;
    }
    if (pid == 0) {
      char* child_argv[] = {argv[1], nullptr};
      execv(argv[1], child_argv);
      _exit(127);
    }
    std::string got;
    char buf[8192];
    while (got.find(end_of_frame) == std::string::npos && now_ms() - t0 < 5000) {
      pollfd p{master, POLLIN, 0};
      if (poll(&p, 1, 5000) <= 0) break;
      ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;
      got.append(buf, static_cast<size_t>(n));
    }
    first.push_back(now_ms() - t0);
    read_quiet(master, 50);
    if (r == 0) {
      for (const std::string& k : setup) {
        [[maybe_unused]] ssize_t w = write(master, k.data(), k.size());
        read_quiet(master, 300);
      }
      for (const std::string& k : keys) {
        [[maybe_unused]] ssize_t w = write(master, k.data(), k.size());
        per_key.push_back(read_quiet(master, 100).size());
      }
    }
    end_child(pid, master);
    close(master);
  }
  std::sort(first.begin(), first.end());
  std::printf("first frame: median %.2f ms, min %.2f ms, max %.2f ms over %zu runs\n",
              first[first.size() / 2], first.front(), first.back(), first.size());
  std::printf("bytes per keystroke:");
  for (size_t b : per_key) std::printf(" %zu", b);
  std::printf("\n");
  return 0;
}
