// Output capture: while the terminal shows the page, whatever the program
// writes to standard output or error goes into a pipe, to be typed into the
// page rather than onto the terminal behind it.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace pc::term {

class OutputCapture {
 public:
  // Redirects descriptors 1 and 2; null with `why` when that fails.
  static std::unique_ptr<OutputCapture> start(std::string& why);
  ~OutputCapture();
  OutputCapture(const OutputCapture&) = delete;
  OutputCapture& operator=(const OutputCapture&) = delete;

  // Bytes written since the last call (standard streams are flushed first).
  std::string take();
  // Puts descriptors 1 and 2 back; safe to call more than once.
  void stop();

 private:
  OutputCapture() = default;
  void drain();

  int saved_out_ = -1, saved_err_ = -1;
  int pipe_r_ = -1;
  int stop_[2] = {-1, -1};
  std::mutex mu_;
  std::string got_;
  std::thread reader_;
};

}  // namespace pc::term
