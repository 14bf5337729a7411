// ScratchDir.
#include "testing/scratch_dir.h"

namespace testing_support {

namespace fs = std::filesystem;

ScratchDir::ScratchDir(fs::path path) : path_(std::move(path)), old_(fs::current_path()) {
  // What an earlier run left under the same name is not this test's.
  fs::remove_all(path_);
  fs::create_directories(path_);
  fs::current_path(path_);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  fs::current_path(old_, ec);
  fs::remove_all(path_, ec);
}

}  // namespace testing_support
