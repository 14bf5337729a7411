// The library tests' headless runner.
#include "harness.h"

#include "pc/machine.h"
#include "text-window/console.h"

namespace text_window_test {
namespace {
// Runs a test body as a scripted program. The runner is handed the plain function Entry, so RunLib
// leaves the body here for Entry to call after resetting the library.
std::function<int()> g_body;
int Entry() {
  text_window::reset_library();
  return g_body();
}
}  // namespace

testing_support::RunResult RunLib(std::function<int()> body, std::string_view script) {
  g_body = std::move(body);
  return testing_support::run_script("work", &Entry, script);
}

std::string Cells(int x, int y, int len) {
  std::string out;
  // The page counts cells from 0, the callers from 1.
  for (int i = 0; i < len; ++i)
    out.push_back(static_cast<char>(pc::machine().text.get(x - 1 + i, y - 1).ch));
  return out;
}

int AttrOf(int x, int y) { return pc::machine().text.get(x - 1, y - 1).attr; }

}  // namespace text_window_test
