// A file written whole beside its destination and renamed over it, so that
// a failed write leaves the old file as it was.
#pragma once

#include <span>
#include <string>

namespace altvyb {

class ReplacingFile {
 public:
  ReplacingFile() = default;
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;
  // Removes the temporary unless committed.
  ~ReplacingFile();

  // Creates the temporary beside `path`; false when that is not possible.
  bool open(const std::string& path);
  bool write(std::span<const char> bytes);
  // Flushes, closes and renames over the destination; false on any failure.
  bool commit();

 private:
  std::string path_, tmp_;
  int fd_ = -1;
  bool ok_ = false;
};

}  // namespace altvyb
