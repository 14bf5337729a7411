// The progress dialog on the desktop: its step text and gauge while a model
// file is read, the status line's hint, and the desktop as it was after it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "gw/application.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "testing/script_run.h"
#include "voradex/app_model_app.h"
#include "voradex/app_progress_dialog.h"

namespace voradex {
namespace {

using namespace pc::literals;

int ProgressMain() {
  gw::RegisterGwTypes();
  TModelApp app("");
  pc::machine().read_key();  // snap:before
  {
    GwProgress progress("Загрузка модели"_cp, 0, 16, 1);
    progress.SetStep("Характеристики модели ..."_cp);
    progress.Advance(4);
    app.idle();
    pc::machine().read_key();  // snap:quarter
    progress.SetStep("Статистические данные модели ..."_cp);
    progress.Advance(20);
    pc::machine().read_key();  // snap:full
  }
  app.idle();
  pc::machine().read_key();  // snap:after
  app.shutDown();
  return 0;
}

TEST(Progress, TheDialogShowsItsStepsAndLeavesTheDesktopAsItWas) {
  const char* snaps = std::getenv("VORADEX_SNAPS");
  auto r = testing_support::run_script(
      "voradex", &ProgressMain,
      "snap:before Enter snap:quarter Enter snap:full Enter snap:after Enter",
      {pc::kDefaultVirtualStart, snaps ? snaps : ""});
  EXPECT_EQ(r.status, 0) << r.err << r.script_error;
  EXPECT_NE(r.snap("quarter").png, r.snap("before").png);
  EXPECT_NE(r.snap("full").png, r.snap("quarter").png);
  EXPECT_EQ(r.snap("after").png, r.snap("before").png);
}

}  // namespace
}  // namespace voradex
