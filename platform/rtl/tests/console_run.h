// Runs a piece of console code as a program under the headless front end, so
// a test can drive it with a key script and read the screen it leaves.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "pc/machine.h"
#include "testing/script_run.h"

namespace rtl_test {

inline std::function<int()>& body() {
  static std::function<int()> f;
  return f;
}

inline testing_support::RunResult run(std::function<int()> f, std::string_view script = "") {
  body() = std::move(f);
  return testing_support::run_script(
      "console", [] { return body()(); }, script);
}

// Text of row `y` (0-based) of the live page, columns [x, x + n).
inline std::string cells(int x, int y, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>(pc::machine().text.get(x + i, y).ch);
  return s;
}

inline uint8_t attr_at(int x, int y) { return pc::machine().text.get(x, y).attr; }

}  // namespace rtl_test
