// ptybench: runs a program on a pseudo-terminal and measures the time from
// exec to its first complete frame (the frame ends by showing the cursor) and
// the bytes it writes for single keystrokes.
//
//   ptybench PROGRAM [RUNS] [KEYS]   (KEYS: characters sent one at a time)
#include <poll.h>
#include <pty.h>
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: ptybench PROGRAM [RUNS] [KEYS]\n");
    return 2;
  }
  int runs = argc > 2 ? std::atoi(argv[2]) : 20;
  std::string keys = argc > 3 ? argv[3] : "xyxy";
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
    while (got.find(end_of_frame) == std::string::npos) {
      pollfd p{master, POLLIN, 0};
      if (poll(&p, 1, 5000) <= 0) break;
      ssize_t n = read(master, buf, sizeof buf);
      if (n <= 0) break;
      got.append(buf, static_cast<size_t>(n));
    }
    first.push_back(now_ms() - t0);
    read_quiet(master, 50);
    if (r == 0) {
      for (char k : keys) {
        [[maybe_unused]] ssize_t w = write(master, &k, 1);
        per_key.push_back(read_quiet(master, 100).size());
      }
    }
    [[maybe_unused]] ssize_t w = write(master, "\x1b", 1);
    int status;
    waitpid(pid, &status, 0);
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
