// A directory of a test's own: made (empty) when the object is, the current
// directory while it lives, and removed with everything in it afterwards.
#pragma once

#include <filesystem>

namespace testing_support {

class ScratchDir {
 public:
  explicit ScratchDir(std::filesystem::path path);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_, old_;
};

}  // namespace testing_support
