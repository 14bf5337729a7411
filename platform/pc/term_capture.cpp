// Output capture: a reader thread empties the pipe as it fills, so a program
// that writes much between two frames never blocks on a full pipe.
#include "pc/term_capture.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "pc/term_tty.h"

namespace pc::term {

// Swaps standard output and error for one pipe and collects what arrives there. start() launches a
// thread running drain(), which moves bytes into got_; take() empties the pipe itself as well and
// hands got_ over, with mu_ keeping the two in order. stop() restores the descriptors, wakes the
// thread through a second pipe and joins it.
std::unique_ptr<OutputCapture> OutputCapture::start(std::string& why) {
  std::unique_ptr<OutputCapture> c(new OutputCapture);
  int p[2];
  // Text buffered before the switch must reach the old output, not the pipe.
  std::fflush(stdout);
  std::fflush(stderr);
  if (pipe2(p, O_CLOEXEC) != 0 || pipe2(c->stop_, O_CLOEXEC) != 0) {
    why = std::string("cannot capture the program's output: ") + std::strerror(errno);
    return nullptr;
  }
  c->saved_out_ = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  c->saved_err_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  c->pipe_r_ = p[0];
  // Without this, a read of an empty pipe would block while holding mu_, in take() and in drain()
  // alike.
  fcntl(p[0], F_SETFL, O_NONBLOCK);
  if (c->saved_out_ < 0 || c->saved_err_ < 0 || dup2(p[1], STDOUT_FILENO) < 0 ||
      dup2(p[1], STDERR_FILENO) < 0) {
    why = std::string("cannot capture the program's output: ") + std::strerror(errno);
    close(p[1]);
    c->stop();
    return nullptr;
  }
  close(p[1]);
  Tty::set_fd_restore(c->saved_out_, STDOUT_FILENO, c->saved_err_, STDERR_FILENO);
  c->reader_ = std::thread([raw = c.get()] { raw->drain(); });
  return c;
}

OutputCapture::~OutputCapture() { stop(); }

void OutputCapture::drain() {
  char buf[4096];
  for (;;) {
    pollfd fds[2] = {{pipe_r_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[0].revents & (POLLIN | POLLHUP)) {
      std::lock_guard<std::mutex> lock(mu_);
      ssize_t n = read(pipe_r_, buf, sizeof buf);
      if (n > 0) {
        got_.append(buf, static_cast<size_t>(n));
        // Goes back to poll before looking at the stop pipe, so output still waiting is read
        // before a stop is heeded.
        continue;
      }
      if (n == 0) return;  // every writer is gone
      // EAGAIN means take() emptied the pipe between the poll and the read.
      if (errno != EINTR && errno != EAGAIN) return;
    }
    if (fds[1].revents) return;
  }
}

std::string OutputCapture::take() {
  std::cout.flush();
  std::fflush(stdout);
  std::fflush(stderr);
  // Reads under the lock, as the reader does, so nothing just flushed is missed
  // and the order is kept.
  std::lock_guard<std::mutex> lock(mu_);
  char buf[4096];
  ssize_t n;
  while (pipe_r_ >= 0 && (n = read(pipe_r_, buf, sizeof buf)) > 0)
    got_.append(buf, static_cast<size_t>(n));
  std::string out;
  out.swap(got_);
  return out;
}

void OutputCapture::stop() {
  if (saved_out_ >= 0 || saved_err_ >= 0) {
    // Flushed while descriptors 1 and 2 still lead to the pipe, so captured text does not spill
    // onto the terminal.
    std::cout.flush();
    std::fflush(stdout);
    std::fflush(stderr);
    Tty::set_fd_restore(-1, -1, -1, -1);
    if (saved_out_ >= 0) dup2(saved_out_, STDOUT_FILENO);
    if (saved_err_ >= 0) dup2(saved_err_, STDERR_FILENO);
  }
  if (reader_.joinable()) {
    char b = 1;
    [[maybe_unused]] ssize_t r = write(stop_[1], &b, 1);
    reader_.join();
  }
  // Closed only after the join, since the reader uses these descriptors. Setting them to -1 makes
  // a second stop(), as from the destructor, do nothing.
  for (int* fd : {&saved_out_, &saved_err_, &pipe_r_, &stop_[0], &stop_[1]}) {
    if (*fd >= 0) close(*fd);
    *fd = -1;
  }
}

}  // namespace pc::term
