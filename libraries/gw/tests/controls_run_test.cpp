// A scripted run of the controls desktop: what a press, a menu, a drop-down
// and the dialogs leave on the screen, told by comparing snapshots.
#include <gtest/gtest.h>

#include <string>

#include "testing/script_run.h"

int gw_controls_main();

namespace {

// Each step, then a snapshot; `same` when it must equal the first screen.
struct Step {
  const char* what;
  const char* keys;
  const char* snap;
  bool same;
};

// The status line's "F2" cell lies at (0..112, 334..349) on the screen.
const Step kSteps[] = {
    {"a status press released off the line sends nothing",
     "mousedown:40,342\nmousemove:40,300\nmouseup:40,300\n", "b", true},
    {"a closed menu box puts back what was under it", "F10\nDown\nEsc\nEsc\n", "c", true},
    {"the file dialog refuses a bad name", "F3\n\"a+b\"\nEnter\n", "bad_name", false},
    {"closing it leaves the desktop as it was", "Enter\nEsc\n", "d", true},
    {"the change-directory dialog refuses a missing directory", "F4\n\"nowhere\"\nEnter\n",
     "bad_dir", false},
    {"closing it leaves the desktop as it was", "Enter\nEsc\n", "e", true},
    {"the history list drops down under the line", "Down\n", "history", false},
    {"Esc closes it and keeps the line", "Esc\n", "f", true},
    {"a click on a status item sends its command", "click:40,342\n", "message", false},
    {"the message box closes", "Enter\n", "g", true},
};

TEST(ControlsRun, ScreensBeforeAndAfter) {
  std::string script = "snap:a\n";
  for (const Step& s : kSteps) script += std::string(s.keys) + "snap:" + s.snap + "\n";
  script += "Alt-X\n";
  auto r = testing_support::run_script("gw_controls", &gw_controls_main, script);
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_FALSE(r.snap("a").png.empty());
  for (const Step& s : kSteps) {
    ASSERT_FALSE(r.snap(s.snap).png.empty()) << s.what;
    EXPECT_EQ(r.snap(s.snap).png == r.snap("a").png, s.same) << s.what;
  }
}

}  // namespace
