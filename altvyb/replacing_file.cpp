// Writing through a temporary and a rename.
#include "replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace altvyb {

// Calls go open, then write as often as needed, then commit; ok_ carries a failed write to commit,
// which then skips the rename. tmp_ is set while a temporary awaits removal.
ReplacingFile::~ReplacingFile() {
  if (fd_ >= 0) close(fd_);
  if (!tmp_.empty()) unlink(tmp_.c_str());
}

bool ReplacingFile::open(const std::string& path) {
  if (path.empty()) return false;
  path_ = path;
  std::string tmp = path + ".XXXXXX";
  fd_ = mkstemp(tmp.data());
  if (fd_ < 0) return false;
  tmp_ = tmp;
  // mkstemp creates a private file, so it is given the usual mode here; umask can be read only by
  // setting it.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd_, 0666 & ~mask);
  ok_ = true;
  return true;
}

bool ReplacingFile::write(std::span<const char> bytes) {
  size_t done = 0;
  while (ok_ && done < bytes.size()) {
    ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n <= 0)
      ok_ = false;
    else
      done += static_cast<size_t>(n);
  }
  return ok_;
}

bool ReplacingFile::commit() {
  if (fd_ < 0) return false;
  bool ok = ok_ && fsync(fd_) == 0;
  // close comes first in the expression so that it runs even after a failed write or fsync.
  ok = close(fd_) == 0 && ok;
  fd_ = -1;
  if (!ok || std::rename(tmp_.c_str(), path_.c_str()) != 0) return false;
  tmp_.clear();
  return true;
}

}  // namespace altvyb
