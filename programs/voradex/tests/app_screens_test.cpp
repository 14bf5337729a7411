// The program's own screens in headless runs: the data grid typed into and
// accepted, the build report's window and its closing, the value dialog.
#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/constants.h"
#include "gw/application.h"
#include "testing/script_run.h"
#include "voradex/app_model_app.h"
#include "voradex/commands.h"
#include "voradex/model_build.h"

namespace voradex {
namespace {

// Runs the grid, report and value dialogs of a TModelApp from a typed script. GridMain calls
// BuildModel and UseModel in turn and copies the outcome into these globals before shutDown,
// because app is local to it; the test body reads them after the run.
double gA1 = 0;
bool gBuilt = false;
std::string gParam;

int GridMain() {
  gw::RegisterGwTypes();
  TModelApp app("");
  ResetModel(app.Session().Record(), {1, 3});
  app.Session().BuildModel();
  gA1 = app.Session().Record().Coefficients[1];
  gBuilt = fw::TView::commandEnabled(kCmCheckAdequacy);
  app.Session().UseModel();
  gParam = app.Session().Record().ParamTexts[1];
  app.shutDown();
  return 0;
}

TEST(Screens, TheGridTakesTheDataAndTheReportWindowCloses) {
  auto r = testing_support::run_script(
      "voradex", &GridMain,
      R"("2" Tab "1" Down "4" Tab "2" Tab "7" Tab "3" snap:grid Enter snap:report Down Down )"
      R"(snap:scrolled Esc "4" snap:value Enter snap:use Esc)",
      {pc::kDefaultVirtualStart, std::getenv("VORADEX_SNAPS") ? std::getenv("VORADEX_SNAPS") : ""});
  EXPECT_EQ(r.status, 0) << r.err << r.script_error;
  for (const char* name : {"grid", "report", "scrolled", "value", "use"})
    EXPECT_FALSE(r.snap(name).png.empty()) << name;
  EXPECT_NE(r.snap("report").png, r.snap("scrolled").png);
  // The typed rows are y = 2, 4, 7 on x = 1, 2, 3. The means are 13/3 and 2, so the least-squares
  // slope is (7 - 2) / 2 = 2.5.
  EXPECT_DOUBLE_EQ(gA1, 2.5);
  EXPECT_TRUE(gBuilt);
  EXPECT_EQ(gParam, "4");
}

}  // namespace
}  // namespace voradex
