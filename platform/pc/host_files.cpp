// Host file lookup, reads and replacing saves.
#include "pc/host_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "pc/cp866.h"

namespace pc::files {

// Maps a capital to its small letter by the offset its block needs: 80h..8Fh move by 20h, but
// 90h..9Fh move by 50h because the small letters are split in two runs, so Р (90h) becomes E0h.
// From F0h to F7h capitals are even and each small letter follows its capital.
unsigned char fold_case(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0x80 && c <= 0x8F) return static_cast<unsigned char>(c + 0x20);               // А..П
  if (c >= 0x90 && c <= 0x9F) return static_cast<unsigned char>(c + 0x50);               // Р..Я
  if (c >= 0xF0 && c <= 0xF7 && (c & 1) == 0) return static_cast<unsigned char>(c + 1);  // Ё Є Ї Ў
  return c;
}

std::string shown_name(std::string_view host) {
  std::string out;
  // The loop has no step of its own; decode_utf8 moves i past each character it reads.
  for (std::size_t i = 0; i < host.size();) {
    char32_t u = cp866::decode_utf8(host, i);
    // DEL is the byte host_name gives it, not the PC glyph's code point.
    int c = u < 0x20 ? -1 : u == 0x7F ? 0x7F : cp866::from_unicode(u);
    out += c < 0 ? '?' : static_cast<char>(c);
  }
  return out;
}

std::string host_name(std::string_view cp866) {
  std::string out;
  for (unsigned char c : cp866) cp866::append_utf8(out, c < 0x80 ? c : cp866::kToUnicode[c]);
  return out;
}

// Compares in code page 866, after shown_name, so a host character that shows as '?' equals a '?'
// in the name. Names of different lengths never match.
bool same_name(std::string_view host, std::string_view name) {
  std::string shown = shown_name(host);
  return std::equal(shown.begin(), shown.end(), name.begin(), name.end(), [](char a, char b) {
    return fold_case(static_cast<unsigned char>(a)) == fold_case(static_cast<unsigned char>(b));
  });
}

bool has_wildcard(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

bool wildcard_match(std::string_view p, std::string_view s) {
  // A name without a dot drops the pattern's final ".*": "readme.*" is then matched as "readme",
  // and "*.*" as "*".
  if (p.size() >= 2 && p.substr(p.size() - 2) == ".*" && s.find('.') == std::string_view::npos)
    p.remove_suffix(2);
  // Iterative matching with one backtrack point for the last '*'.
  std::size_t i = 0, j = 0, star = std::string_view::npos, mark = 0;
  auto same = [](char a, char b) {
    return fold_case(static_cast<unsigned char>(a)) == fold_case(static_cast<unsigned char>(b));
  };
  while (j < s.size()) {
    // A '*' in the pattern is kept out of the literal comparison, or a '*' in the name would use
    // it up as an ordinary character.
    if (i < p.size() && (p[i] == '?' || (p[i] != '*' && same(p[i], s[j])))) {
      ++i, ++j;
    } else if (i < p.size() && p[i] == '*') {
      star = i++;
      mark = j;
    } else if (star != std::string_view::npos) {
      // On a mismatch the last '*' takes one more character and matching restarts behind it. With
      // "*ab" and "aab", 'b' fails against the second 'a', mark goes to 1, and "ab" then fits.
      i = star + 1;
      j = ++mark;
    } else {
      return false;
    }
  }
  while (i < p.size() && p[i] == '*') ++i;
  return i == p.size();
}

namespace {

std::string join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

bool exists(const std::string& path) {
  // lstat looks at the link itself, so a symbolic link whose target is gone still counts as an
  // existing name.
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::string find_entry(const std::string& dir, std::string_view name) {
  std::string exact = host_name(name);
  if (exists(join(dir.empty() ? "." : dir, exact))) return exact;
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return {};
  std::string found;
  while (dirent* e = ::readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    // Keeping the smallest name makes the choice independent of the order in which readdir lists
    // the variants.
    if (same_name(n, name) && (found.empty() || n < found)) found = n;
  }
  ::closedir(d);
  return found;
}

std::string resolve(const std::string& path) {
  std::string out = !path.empty() && path[0] == '/' ? "/" : "";
  std::size_t i = 0;
  bool first = true;
  // The last part sets i to size + 1, which ends the loop. Empty parts are skipped, so "a//b/"
  // comes out as "a/b".
  while (i <= path.size()) {
    std::size_t slash = path.find('/', i);
    if (slash == std::string::npos) slash = path.size();
    std::string part = path.substr(i, slash - i);
    i = slash + 1;
    if (part.empty()) continue;
    std::string dir = out.empty() ? "." : out;
    std::string found;
    if (part != "." && part != "..") {
      // The exact name is tried first. The case search runs only if the part survives the trip to
      // code page 866 and back, since otherwise the name searched for would differ from the one
      // given.
      if (exists(join(dir, part)))
        found = part;
      else if (std::string cp = cp866::from_utf8(part); host_name(cp) == part)
        found = find_entry(dir, cp);
    }
    // An unmatched part stays as given, which lets a save name a file that does not exist yet.
    if (found.empty()) found = part;
    out = first && out.empty() ? found : join(out, found);
    first = false;
  }
  return out.empty() ? path : out;
}

// Follows links through stat and tests only the owner's write bit, not whether this process may
// write. A missing file or a directory gives false.
bool is_read_only(const std::string& path) {
  struct stat st {};
  return ::stat(resolve(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode) &&
         (st.st_mode & S_IWUSR) == 0;
}

// Fills `bytes` only on Ok; on any other status the caller's string is left as it was.
ReadStatus read_file(const std::string& path, std::string& bytes, std::size_t limit) {
  // Not blocking: a named pipe or a device must not hold the program up.
  int fd = ::open(resolve(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) return ReadStatus::Missing;
    if (errno == EISDIR) return ReadStatus::Directory;
    return ReadStatus::Unreadable;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return ReadStatus::ReadFailed;
  }
  if (S_ISDIR(st.st_mode)) {
    ::close(fd);
    return ReadStatus::Directory;
  }
  if (!S_ISREG(st.st_mode)) {  // no DOS file: a pipe, a socket, a device
    ::close(fd);
    return ReadStatus::Unreadable;
  }
  std::string out;
  char buf[65536];
  while (out.size() < limit) {
    // A read may return less than asked, so the loop goes on until the limit or the end of the
    // file; min keeps the last piece within the limit.
    ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - out.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return ReadStatus::ReadFailed;
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  bytes = std::move(out);
  return ReadStatus::Ok;
}

namespace {

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as a failure too, or a write that makes no progress would loop forever.
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The file a save writes: a symbolic link is followed to what it names,
// even when that does not exist yet.
std::string link_target(std::string path) {
  // The hop limit ends a ring of links; the path reached by then is returned.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    // Some file systems report size 0 for a link, hence the fallback length.
    std::vector<char> buf(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    ssize_t n = ::readlink(path.c_str(), buf.data(), buf.size());
    if (n < 0) return path;
    std::string to(buf.data(), static_cast<std::size_t>(n));
    if (to.empty() || to[0] != '/') {
      std::size_t slash = path.rfind('/');
      // A relative target counts from the link's own directory: "saves/a" pointing to "b" gives
      // "saves/b".
      to = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + to;
    }
    path = resolve(to);
  }
  return path;
}

// Rewrites the file itself; on a failure the old bytes go back.
SaveStatus save_in_place(const std::string& target, std::string_view bytes) {
  std::string old;
  // The old bytes must be in memory before the first write, as they are the only copy to put back.
  // If they cannot be read, the file is not touched.
  if (read_file(target, old) != ReadStatus::Ok) return SaveStatus::CannotCreate;
  // Opened without O_TRUNC, so the old contents stay until put overwrites them.
  int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return SaveStatus::CannotCreate;
  auto put = [fd](std::string_view b) {
    // Seeks to the start because a second call follows a partial write. Truncating after the write
    // cuts off the tail when the new contents are shorter.
    return ::lseek(fd, 0, SEEK_SET) == 0 && write_all(fd, b) &&
           ::ftruncate(fd, static_cast<off_t>(b.size())) == 0 && ::fsync(fd) == 0;
  };
  bool ok = put(bytes);
  if (!ok) put(old);
  ok = ::close(fd) == 0 && ok;
  return ok ? SaveStatus::Ok : SaveStatus::WriteFailed;
}

}  // namespace

SaveStatus save_file(const std::string& path, std::string_view bytes) {
  if (path.empty()) return SaveStatus::CannotCreate;
  std::string target = link_target(resolve(path));
  struct stat st {};
  bool existed = ::stat(target.c_str(), &st) == 0;
  if (existed && !S_ISREG(st.st_mode)) return SaveStatus::CannotCreate;
  // This must be tested here: rename needs write permission on the directory, not on the file, and
  // would replace a read-only file without complaint.
  if (existed && (st.st_mode & S_IWUSR) == 0) return SaveStatus::ReadOnly;
  // Someone else's file we may not write is as closed to us as on DOS.
  if (existed && ::access(target.c_str(), W_OK) != 0 && errno == EACCES)
    return SaveStatus::ReadOnly;
  // A rename would give only this name the new file and leave the other hard links on the old one.
  if (existed && st.st_nlink > 1) return save_in_place(target, bytes);

  std::size_t slash = target.rfind('/');
  std::string dir = slash == std::string::npos ? "./" : target.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  // The temporary sits in the target's own directory so that rename stays within one file system.
  std::string tmpl = dir + "." + base + ".XXXXXX";
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) {
    if (existed && ::access(target.c_str(), W_OK) == 0) return save_in_place(target, bytes);
    return SaveStatus::CannotCreate;
  }
  mode_t mode;
  if (existed) {
    mode = st.st_mode & 07777;
    // Keeps the owner where the system lets us (it does for root).
    if (::fchown(fd, st.st_uid, st.st_gid) != 0) mode &= 0777;
  } else {
    // umask can be read only by setting it, so it is put back at once. With a mask of 022 a new
    // file gets 0644, where mkstemp alone would leave 0600.
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  bool ok = ::fchmod(fd, mode) == 0;
  // The data is flushed before the rename, so the target's name does not pass to contents still
  // unwritten.
  ok = write_all(fd, bytes) && ::fsync(fd) == 0 && ok;
  // close stands first in the expression so that it runs even after an earlier failure.
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = ::rename(tmpl.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(tmpl.c_str());
    return SaveStatus::WriteFailed;
  }
  // Flushes the directory so that the rename itself lasts. The result is ignored, as the new file
  // is already in place.
  if (int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return SaveStatus::Ok;
}

}  // namespace pc::files
