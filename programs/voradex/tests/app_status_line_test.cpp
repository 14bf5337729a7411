// The status line's help context through a run: the items of an open menu,
// the help window in front, and back to the desktop.
#include "voradex/app_status_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "gw/application.h"
#include "testing/script_run.h"
#include "voradex/app_model_app.h"

namespace voradex {
namespace {

std::vector<uint16_t> gSeen;

class WatchedApp : public TModelApp {
 public:
  using TModelApp::TModelApp;
  void idle() override {
    TModelApp::idle();
    auto* line = dynamic_cast<TModelStatusLine*>(statusLine);
    if (line && (gSeen.empty() || gSeen.back() != line->Context()))
      gSeen.push_back(line->Context());
  }
};

int WatchedMain() {
  gw::RegisterGwTypes();
  WatchedApp app("");
  app.run();
  app.shutDown();
  return 0;
}

TEST(StatusLine, FollowsTheMenuItemsAndTheViewInFront) {
  struct Case {
    const char* script;
    std::vector<uint16_t> seen;
  } cases[] = {
      // Файл: Создать, Загрузить; Модель: Построение; closed.
      {"F10 wait:50 Down wait:50 Down wait:50 Right wait:50 Esc wait:50 Esc wait:50",
       {100, 101, 102, 111, 0}},
      // The new-model dialog, then the grid of the build command.
      {"Alt-F3 \"3\" Tab \"1\" Enter wait:100 F4 wait:100 Esc wait:100", {0, 1111, 0}},
  };
  const char* snaps = std::getenv("VORADEX_SNAPS");
  for (const auto& c : cases) {
    gSeen.clear();
    auto r = testing_support::run_script("voradex", &WatchedMain, c.script,
                                         {pc::kDefaultVirtualStart, snaps ? snaps : ""});
    EXPECT_EQ(r.status, 3) << r.err << r.script_error;
    EXPECT_EQ(gSeen, c.seen) << c.script;
  }
}

}  // namespace
}  // namespace voradex
