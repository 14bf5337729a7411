// The help window in whole runs: references selected with Tab and
// Shift+Tab (wrapping and scrolling), followed with Enter, closed with Esc;
// a missing help file gives its message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "gw/application.h"
#include "testing/script_run.h"
#include "voradex/app_model_app.h"
#include "voradex/help_compiler.h"

namespace voradex {
namespace {

namespace fs = std::filesystem;

// Runs the application on a directory chosen by the test and compares screen snapshots taken along
// a key script. HelpMain is passed as a function without arguments, so RunIn hands it the
// directory through gDir, which must be set before the run starts. One test writes a compiled help
// file into its TempDir, the other leaves the directory empty.
std::string gDir;

int HelpMain() {
  gw::RegisterGwTypes();
  TModelApp app(gDir);
  app.run();
  app.shutDown();
  return 0;
}

testing_support::RunResult RunIn(const fs::path& dir, std::string_view script) {
  gDir = dir.string() + "/";
  const char* snaps = std::getenv("VORADEX_SNAPS");
  return testing_support::run_script("voradex", &HelpMain, script,
                                     {pc::kDefaultVirtualStart, snaps ? snaps : ""});
}

// The process id keeps simultaneous runs apart, and the destructor removes the directory even when
// an ASSERT leaves the test early.
struct TempDir {
  fs::path path = fs::temp_directory_path() / ("voradex-help-" + std::to_string(::getpid()));
  TempDir() { fs::create_directories(path); }
  ~TempDir() { fs::remove_all(path); }
};

TEST(HelpWindow, ReferencesAreWalkedFollowedAndTheWindowCloses) {
  std::string source = "@1 Начало\n|{Первая|2} и {Вторая|2}\n";
  // Thirty plain lines push the third reference out of view, so reaching it has to scroll.
  for (int i = 0; i < 30; ++i) source += "|строка " + std::to_string(i) + "\n";
  source += "|{Последняя|2}\n\n@2 Цель\nРаздел без ссылок.\n";
  HelpCompileResult help = CompileHelp(source);
  ASSERT_TRUE(help.Errors.empty());
  TempDir dir;
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // program opens it.
  std::ofstream(dir.path / "VORADEX.HLP", std::ios::binary) << help.Bytes;
  // The first of three references is selected on opening: two Tabs reach the last, a third wraps
  // to the first and Shift-Tab wraps back. Enter then opens topic 2, where Tab has nothing to
  // select.
  auto r = RunIn(dir.path,
                 "snap:before F1 snap:open Tab snap:second Tab snap:last Tab snap:first "
                 "Shift-Tab snap:wrapped Enter snap:target Tab Shift-Tab snap:noRefs "
                 "Esc snap:closed Alt-X Enter");
  EXPECT_EQ(r.status, 0) << r.err << r.script_error;
  auto png = [&](const char* name) { return r.snap(name).png; };
  EXPECT_NE(png("open"), png("before"));
  EXPECT_NE(png("second"), png("open"));
  EXPECT_NE(png("last"), png("second"));  // scrolled down to the last one
  EXPECT_EQ(png("first"), png("open"));   // wrapped and scrolled back
  EXPECT_EQ(png("wrapped"), png("last"));
  EXPECT_NE(png("target"), png("last"));
  EXPECT_EQ(png("noRefs"), png("target"));
  EXPECT_EQ(png("closed"), png("before"));
}

TEST(HelpWindow, AMissingHelpFileIsReported) {
  TempDir dir;
  auto r = RunIn(dir.path, "snap:before F1 snap:message Enter snap:closed Alt-X Enter");
  EXPECT_EQ(r.status, 0) << r.err << r.script_error;
  EXPECT_NE(r.snap("message").png, r.snap("before").png);
  EXPECT_EQ(r.snap("closed").png, r.snap("before").png);
}

}  // namespace
}  // namespace voradex
