// Whole runs that save a model under a typed name and load it and another
// model file back through the file dialogs (typed or picked from the list),
// in the current directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "pc/host_files.h"
#include "testing/scratch_dir.h"
#include "testing/script_run.h"

int voradex_main();

namespace voradex {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ModelFiles : public ::testing::Test {
 protected:
  testing_support::RunResult Run(std::string_view script) {
    const char* snaps = std::getenv("VORADEX_SNAPS");
    return testing_support::run_script("voradex", &voradex_main, script,
                                       {pc::kDefaultVirtualStart, snaps ? snaps : ""});
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }
  fs::path dir_ = fs::temp_directory_path() / ("voradex-files-" + std::to_string(::getpid()));
  testing_support::ScratchDir scratch_{dir_};
};

TEST_F(ModelFiles, ASavedModelIsListedAndLoadsLikeAnotherFile) {
  auto r = Run(R"(wait:100 Alt-F3 "3" Tab "1" Enter Alt-F2 "m2.MDL" Enter wait:7000)");
  EXPECT_EQ(r.status, 3) << r.err << r.script_error;
  // The file is in the current directory under its own name, not the DOS path.
  ASSERT_EQ(Names(), std::vector<std::string>{"M2.MDL"});
  EXPECT_EQ(fs::file_size(dir_ / "M2.MDL"), 967u);
  fs::copy_file(dir_ / "M2.MDL", dir_ / "good.MDL");

  // Typed in another case, with and without the extension, and picked from
  // the list: each load gives a model that Save As writes again.
  struct Case {
    const char* load;
    const char* copy;
  } cases[] = {
      {R"("M2.mdl" Enter)", "one"},
      {R"("GOOD" Enter)", "two"},
      // Enter on the wildcard puts the list in front with its first entry
      // (good.mdl) in the line; Down picks the next.
      {R"(Enter Enter)", "three"},
      {R"(Enter Down Enter)", "four"},
  };
  for (const Case& c : cases) {
    r = Run(std::string("wait:100 F3 ") + c.load + " wait:5000 Alt-F2 \"" + c.copy +
            "\" Enter wait:7000");
    EXPECT_EQ(r.status, 3) << c.load << r.err << r.script_error;
    std::string copy = pc::files::find_entry(dir_.string(), std::string(c.copy) + ".mdl");
    ASSERT_FALSE(copy.empty()) << c.load;
    EXPECT_EQ(Slurp(dir_ / copy), Slurp(dir_ / "M2.MDL")) << c.load;
  }
}

TEST_F(ModelFiles, ALongNameIsSavedAsDosCutsItAndLoadsBack) {
  // Saved under the 8.3 name DOS would create, so the list shows it and the
  // long name typed again finds it.
  auto r = Run(R"(wait:100 Alt-F3 "3" Tab "1" Enter Alt-F2 "toolongname12" Enter wait:7000)");
  EXPECT_EQ(r.status, 3) << r.err << r.script_error;
  ASSERT_EQ(Names(), std::vector<std::string>{"TOOLONGN.MDL"});
  r = Run(R"(wait:100 F3 "toolongname12" Enter wait:5000 Alt-F2 "copy" Enter wait:7000)");
  EXPECT_EQ(r.status, 3) << r.err << r.script_error;
  EXPECT_EQ(Slurp(dir_ / "COPY.MDL"), Slurp(dir_ / "TOOLONGN.MDL"));
}

}  // namespace
}  // namespace voradex
