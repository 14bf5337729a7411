// Runs library code as a program under the headless front end, so a test can
// drive it with keys and read the screen it leaves.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "keyboard.h"
#include "pc/machine.h"
#include "screen_window.h"
#include "testing/script_run.h"

namespace wlib_test {

inline std::function<void()>& body() {
  static std::function<void()> f;
  return f;
}

inline testing_support::RunResult run(std::function<void()> f, std::string_view script = "") {
  body() = std::move(f);
  wlib::help_key = 0;
  wlib::help_hook = nullptr;
  wlib::window_discard_all();
  return testing_support::run_script(
      "wlib",
      [] {
        body()();
        wlib::window_close_all();
        return 0;
      },
      script);
}

// Characters of screen row y, columns [x, x + n).
inline std::string screen(int x, int y, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>(pc::machine().text.get(x + i, y).ch);
  return s;
}

inline int attr_at(int x, int y) { return pc::machine().text.get(x, y).attr; }

}  // namespace wlib_test
