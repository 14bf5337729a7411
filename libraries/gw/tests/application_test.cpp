// The graphic application's own commands and hooks: cascade and tile in
// pixels, an outside program run with graphics shut down around it, the
// system-error box and the heap-error chain installed while it lives.
#include "gw/application.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/desktop.h"
#include "framework/sys_hooks.h"
#include "framework/window.h"
#include "gw/event_driver.h"
#include "gw/primitives.h"
#include "gw/resource_file.h"
#include "gw/sys_error.h"
#include "pc/machine.h"

namespace {

using fw::TRect;

// Counts what the application asks of its driver hooks, in order.
class HookedApp : public gw::TGwApplication {
 public:
  HookedApp() : gw::TGwApplication(13, nullptr, nullptr, &desk) {}
  void doneGraphDriver() override { calls += "done "; }
  void initGraphDriver() override { calls += "init "; }
  void writeShellMsg() override { calls += "msg(" + std::to_string(gw::GrGetMode()) + ") "; }
  std::string calls;

 private:
  // The whole screen below nothing, so that window places read plainly.
  static fw::TDeskTop* desk(TRect r) { return new fw::TDeskTop(TRect(0, 0, r.b.x, 320)); }
};

class Application : public ::testing::Test {
 protected:
  pc::Machine m{"gw"};
  // An empty resource file, so that the application does not read the
  // test program's own file for one.
  gw::TGwResourceFile empty{gw::TStream()};
  void SetUp() override {
    pc::set_machine(&m);
    gw::SetDisplayCodeForTests(0x1A, 8);
    gw::SetMousePresentForTests(0);
    gw::ResourceFile = &empty;
  }
  void TearDown() override {
    gw::ResourceFile = nullptr;
    gw::SetMousePresentForTests(-1);
    pc::set_machine(nullptr);
  }
  static void command(gw::TGwApplication& app, uint16_t c) {
    fw::TEvent e;
    e.what = fw::evCommand;
    e.message.command = c;
    e.message.infoPtr = nullptr;
    app.handleEvent(e);
    EXPECT_EQ(e.what, fw::evNothing) << c;
  }
  static std::vector<fw::TWindow*> windows(HookedApp& app, int n) {
    std::vector<fw::TWindow*> out;
    for (int i = 0; i < n; ++i) {
      auto* w = new fw::TWindow(TRect(10 * i, 10 * i, 200 + 10 * i, 150 + 10 * i), "W", i + 1);
      w->options |= fw::ofTileable;
      app.deskTop->insert(w);
      out.push_back(w);
    }
    return out;
  }
};

TEST_F(Application, CascadeAndTileInPixels) {
  HookedApp app;
  std::vector<fw::TWindow*> w = windows(app, 3);  // w[2] in front
  command(app, fw::cmCascade);
  EXPECT_EQ(w[0]->getBounds(), TRect(0, 0, 640, 320));
  // A window keeps its left edge on a multiple of 8 and its width.
  EXPECT_EQ(w[1]->getBounds(), TRect(8, 20, 644, 320));
  EXPECT_EQ(w[2]->getBounds(), TRect(8, 40, 640, 320));
  command(app, fw::cmTile);
  // Three windows: one column of three rows; position 0 is the back-most.
  EXPECT_EQ(w[0]->getBounds(), TRect(0, 0, 640, 106));
  EXPECT_EQ(w[1]->getBounds(), TRect(0, 106, 640, 213));
  EXPECT_EQ(w[2]->getBounds(), TRect(0, 213, 640, 320));
  app.shutDown();
}

TEST_F(Application, CascadeThatDoesNotFitMovesNothing) {
  class Tight : public fw::TDeskTop {
   public:
    using fw::TDeskTop::TDeskTop;
    void tileError() override { ++errors; }
    int errors = 0;
  };
  HookedApp app;
  std::vector<fw::TWindow*> w = windows(app, 3);
  auto* desk = new Tight(TRect(0, 0, 40, 300));
  app.insert(desk);
  for (fw::TWindow* v : w) {
    app.deskTop->remove(v);
    desk->insert(v);
  }
  fw::TDeskTop* keep = app.deskTop;
  app.deskTop = desk;
  command(app, fw::cmCascade);
  EXPECT_EQ(desk->errors, 1);
  EXPECT_EQ(w[2]->getBounds(), TRect(20, 20, 220, 170));
  app.deskTop = keep;
  app.shutDown();
}

TEST_F(Application, AnOutsideProgramRunsWithGraphicsShutDown) {
  HookedApp app;
  ASSERT_EQ(gw::GrGetMode(), 3);
  // Headless, nothing can run: the steps around it still happen, in order,
  // the text screen shown while the line is written.
  app.execProgram("/bin/true", "");
  EXPECT_EQ(app.calls, "done msg(0) init ");
  EXPECT_EQ(gw::GrGetMode(), 3);
  EXPECT_EQ(fw::sysErrorFunc, &gw::GwSysError);
  app.calls.clear();
  ::setenv("COMSPEC", "/no/such/shell", 1);
  command(app, fw::cmDosShell);
  ::unsetenv("COMSPEC");
  EXPECT_EQ(app.calls, "done msg(0) init ");
  app.shutDown();
}

int before(size_t) { return 1; }
int again(size_t) { return 2; }

TEST_F(Application, SystemErrorBoxAndHeapChainWhileItLives) {
  fw::heapError = &before;
  {
    HookedApp app;
    EXPECT_EQ(fw::sysErrorFunc, &gw::GwSysError);
    EXPECT_EQ(fw::heapError, &gw::GwHeapError);
    EXPECT_EQ(gw::GwHeapError(0), 1);
    // The resource file answers after the one before.
    const auto maxAvail = gw::MaxAvail;
    gw::MaxAvail = [] { return size_t{50}; };
    EXPECT_EQ(gw::GwHeapError(100), 1);
    gw::MaxAvail = [] { return size_t{500}; };
    EXPECT_EQ(gw::GwHeapError(100), 2);
    gw::MaxAvail = maxAvail;
    gw::ResourceFile = nullptr;
    EXPECT_EQ(gw::GwHeapError(100), 1);
    gw::ResourceFile = &empty;
    app.shutDown();
  }
  EXPECT_EQ(fw::sysErrorFunc, &fw::DefaultSysError);
  EXPECT_EQ(fw::heapError, &before);
  fw::heapError = &again;
  {
    HookedApp app;
    EXPECT_EQ(gw::GwHeapError(100), 2);  // the one before said "again"
    app.shutDown();
  }
  fw::heapError = nullptr;
}

}  // namespace
