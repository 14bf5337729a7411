// Reading and safely replacing whole files.
#include "framework/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace fw {

// Reads a whole file into memory and replaces a whole file on disk. readFile gathers the bytes in
// a local string and hands them over only at end of file, so a failed read leaves the caller's
// string alone. writeFileReplacing fills a temporary through writeAll, flushes it and renames it
// over the target.
bool readFile(const std::string& path, std::string& bytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return false;
  }
  std::string out;
  char buf[65536];
  while (true) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  bytes = std::move(out);
  return true;
}

// write() may take fewer bytes than asked, so the written part is cut off the front and the rest
// tried again: 4 of 10 written leaves 6.
static bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

SaveResult writeFileReplacing(const std::string& path, std::string_view bytes) {
  std::string target = path;
  // Save through a link into the file it names.
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    target = real;
    std::free(real);
  }
  struct stat st {};
  bool existed = ::stat(target.c_str(), &st) == 0;
  if (existed && S_ISDIR(st.st_mode)) return SaveResult::CreateError;
  auto slash = target.rfind('/');
  std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  // rename() cannot cross file systems, so the temporary sits beside the target: "/a/b.txt" gives
  // the template "/a/.b.txt.XXXXXX".
  std::string tmpl = dir + (slash == std::string::npos ? "/" : "") + "." + base + ".XXXXXX";
  std::vector<char> name(tmpl.begin(), tmpl.end());
  name.push_back(0);
  int fd = ::mkstemp(name.data());
  if (fd < 0) return SaveResult::CreateError;
  mode_t mode;
  if (existed) {
    mode = st.st_mode & 07777;
  } else {
    // The mask can only be read by setting it, so it is put back at once; a mask of 022 gives mode
    // 0644.
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd, mode) != 0) {
    // The old file's permissions are kept when the system allows it.
  }
  bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
  // close() stands first so that it runs even after a failed write.
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(name.data(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(name.data());
    return SaveResult::WriteError;
  }
  return SaveResult::Ok;
}

}  // namespace fw
