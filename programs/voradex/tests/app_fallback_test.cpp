// Whole runs of the program without its resource file: the dialogs built in
// code answer the exit question, take a new model, show its messages and
// save a report.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "testing/script_run.h"

int voradex_main();

namespace voradex {
namespace {

namespace fs = std::filesystem;

testing_support::RunResult RunProgram(std::string_view script) {
  const char* snaps = std::getenv("VORADEX_SNAPS");
  return testing_support::run_script("voradex", &voradex_main, script,
                                     {pc::kDefaultVirtualStart, snaps ? snaps : ""});
}

TEST(Fallback, TheExitQuestionEndsTheProgramOnlyOnYes) {
  struct Case {
    const char* script;
    int status;
  } cases[] = {
      {"Alt-X snap:quit Enter", 0},
      {"F10 Enter Up Enter Enter", 0},                // Файл / Выход from the menu
      {"Alt-X Tab Enter Alt-X Esc snap:running", 3},  // Нет, then Esc
  };
  for (const auto& c : cases) {
    auto r = RunProgram(c.script);
    EXPECT_EQ(r.status, c.status) << c.script << r.err << r.script_error;
  }
}

TEST(Fallback, NewModelRefusesBadSizesAndKeepsWhatWasTyped) {
  // 5 samples and 9 factors: too many factors; then 1 factor: the grid of
  // 5 rows opens at the build command.
  auto r = RunProgram(R"(Alt-F3 snap:create "5" Tab "9" Enter snap:toomany Enter snap:again Tab )"
                      R"(Backspace "1" Enter F4 snap:grid Esc)");
  EXPECT_EQ(r.status, 3) << r.err << r.script_error;
  for (const char* name : {"create", "toomany", "again", "grid"})
    EXPECT_FALSE(r.snap(name).png.empty()) << name;
  EXPECT_NE(r.snap("create").png, r.snap("again").png);  // the typed counts stay
  EXPECT_NE(r.snap("toomany").png, r.snap("again").png);
  EXPECT_NE(r.snap("again").png, r.snap("grid").png);
}

TEST(Fallback, AReportIsSavedAndAppendedWithCrLf) {
  auto dir = fs::temp_directory_path() / ("voradex-fallback-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string file = (dir / "R.TXT").string();
  std::string script = R"(Alt-F3 "3" Tab "1" Enter F4 "2" Tab "1" Down "4" Tab "2" Tab "7" )"
                       R"(Tab "3" Enter Alt-S snap:save ")" +
                       file + R"(" Enter Alt-S Tab Tab Enter Esc Alt-X Enter)";
  auto r = RunProgram(script);
  EXPECT_EQ(r.status, 0) << r.err << r.script_error;
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(text.empty());
  std::string once = text.substr(0, text.size() / 2);
  EXPECT_EQ(text, once + once);  // created, then appended
  EXPECT_EQ(once.substr(once.size() - 2), "\r\n");
  EXPECT_EQ(once.find('\n'), once.find('\r') + 1);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace voradex
