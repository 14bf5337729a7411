// The DOS view of the host file system.
#include "pc/dos_view.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "pc/host_files.h"

namespace pc::dos {

// Translates between DOS paths on drive C: and host paths below DosRoot. Expand turns a DOS path
// into a full one using GetCurDir, and HostPath then walks its components down the host
// directories; DosPath goes the opposite way. The checks, ChDir and FindFiles all build on these.
// The current directory is the host process's own, so nothing here stores it, and DosRoot is read
// afresh on each use.
std::string DosRoot = "/";

namespace {

std::string Expand(std::string_view path, bool upper);

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

std::string UpperLatin(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = Upper(c);
  return r;
}

// Drops trailing slashes but leaves a lone "/", the one form JoinHost treats specially to avoid a
// doubled slash.
std::string RootHost() {
  std::string r = DosRoot;
  while (r.size() > 1 && r.back() == '/') r.pop_back();
  return r;
}

std::string JoinHost(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

// Components of an expanded DOS path after "C:\".
std::vector<std::string> Components(std::string_view p) {
  std::vector<std::string> out;
  std::string cur;
  for (size_t i = 3; i < p.size(); ++i) {
    if (p[i] == '\\') {
      // Empty components are dropped, so doubled and trailing separators vanish here.
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
    } else {
      cur += p[i];
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

bool Fits83(std::string_view n) {
  if (n.empty() || n.size() > 12) return false;
  size_t dot = n.find('.');
  if (dot == std::string_view::npos) return n.size() <= 8;
  if (n.find('.', dot + 1) != std::string_view::npos) return false;
  // The base needs 1 to 8 characters and the extension at most 3, so ".TXT" fails and "README"
  // passes by the branch without a dot.
  return dot >= 1 && dot <= 8 && n.size() - dot - 1 <= 3;
}

// A name DOS creates: the name cut to 8 characters and the extension to 3,
// so that what is saved is listed again. A name with two dots is kept.
std::string Cut83(std::string_view n) {
  if (n == "." || n == "..") return std::string(n);
  size_t dot = n.find('.');
  if (dot == std::string_view::npos) return std::string(n.substr(0, 8));
  if (n.find('.', dot + 1) != std::string_view::npos) return std::string(n);
  return std::string(n.substr(0, std::min<size_t>(dot, 8))) + "." +
         std::string(n.substr(dot + 1, 3));
}

uint32_t HostTime(time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  // The packed year has 7 bits counted from 1980, so 2107 is the last it can hold.
  DosDateTime d{std::clamp(tm.tm_year + 1900, 1980, 2107),
                tm.tm_mon + 1,
                tm.tm_mday,
                tm.tm_hour,
                tm.tm_min,
                tm.tm_sec};
  // An earlier date becomes the first day of 1980 as a whole, rather than keeping its month and
  // day under a wrong year.
  if (tm.tm_year + 1900 < 1980) d = {1980, 1, 1, 0, 0, 0};
  return PackTime(d);
}

}  // namespace

DosDateTime UnpackTime(uint32_t t) {
  uint16_t date = t >> 16, time = t & 0xFFFF;
  return DosDateTime{1980 + (date >> 9), (date >> 5) & 15, date & 31,
                     time >> 11,         (time >> 5) & 63, (time & 31) * 2};
}

uint32_t PackTime(const DosDateTime& d) {
  // Seconds are stored halved to fit 5 bits, so an odd second is lost: 12:30:07 unpacks as
  // 12:30:06.
  uint32_t date = ((d.year - 1980) << 9) | (d.month << 5) | d.day;
  uint32_t time = (d.hour << 11) | (d.min << 5) | (d.sec / 2);
  return date << 16 | time;
}

std::string HostPath(std::string_view dosPath) {
  // A new name keeps the case it was typed in.
  std::string e = Expand(dosPath, false);
  if (!DriveValid(e[0])) return {};
  std::string host = RootHost();
  const std::size_t root = host.size();
  // Each name is looked up in the host directory resolved so far, so the components must be taken
  // in order.
  for (const std::string& c : Components(e)) {
    if (c == ".") continue;
    // Left by a path cut at 79 characters: up, but never above drive C:.
    if (c == "..") {
      // The root length is the floor: with root "/srv/dos", going up from "/srv/dos/A" gives
      // "/srv/dos", and going up again stays there.
      host.resize(std::max(root, host.rfind('/')));
      continue;
    }
    std::string h = files::find_entry(host, c);
    if (h.empty()) {
      // The full name is tried first, so an existing long host name is still reached; only a name
      // without a match is cut and looked up again.
      std::string cut = Cut83(c);
      h = files::find_entry(host, cut);
      if (h.empty()) h = files::host_name(cut);
    }
    host = JoinHost(host, h);
  }
  return host;
}

std::string HostFile(std::string_view dosName) {
  std::string n(dosName);
  std::replace(n.begin(), n.end(), '\\', '/');
  if (n.size() >= 2 && n[1] == ':') {
    if (Upper(n[0]) != 'C') return {};  // no such drive
    n.erase(0, 2);
    // A bare "C:" means the current directory.
    if (n.empty()) n = ".";
  }
  auto hosted = [](const std::string& cp866) {
    std::string host = files::host_name(cp866);
    // An absolute name is placed under the root directory. Relative names are left as they are and
    // follow the process's current directory.
    if (!host.empty() && host[0] == '/' && RootHost() != "/") host = RootHost() + host;
    return files::resolve(host);
  };
  std::string host = hosted(n);
  struct stat st;
  // lstat does not follow links, so a link whose target is gone still counts as an existing name.
  if (host.empty() || ::lstat(host.c_str(), &st) == 0) return host;
  // A name that is not there is the one DOS would create (or find).
  size_t slash = n.rfind('/');
  size_t start = slash == std::string::npos ? 0 : slash + 1;
  // Only the last component is cut; the directory part stays as given.
  std::string cut = n.substr(0, start) + Cut83(std::string_view(n).substr(start));
  return cut == n ? host : hosted(cut);
}

std::string DosPath(const std::string& hostPath) {
  std::string root = RootHost();
  std::string rel;
  if (root == "/")
    rel = hostPath;
  else if (hostPath.compare(0, root.size(), root) == 0 &&
           (hostPath.size() == root.size() || hostPath[root.size()] == '/'))
    rel = hostPath.substr(root.size());
  else
    return {};
  std::string d = "C:\\";
  std::size_t i = 0;
  while (i < rel.size()) {
    std::size_t slash = rel.find('/', i);
    if (slash == std::string::npos) slash = rel.size();
    if (slash > i) {
      if (d.size() > 3) d += '\\';
      d += UpperLatin(files::shown_name(rel.substr(i, slash - i)));
    }
    i = slash + 1;
  }
  return d;
}

std::string GetCurDir() {
  char buf[4096];
  std::string d = DosPath(::getcwd(buf, sizeof buf) ? buf : "/");
  // A directory outside drive C:, or one too long for a DOS path, is reported as the root, and
  // relative names then expand from there.
  if (d.empty() || d.size() > 79) d = "C:\\";
  if (d.size() > 3) d += '\\';
  return d;
}

char GetCurDrive() { return 'C'; }

namespace {

// FExpand, with the case of the names kept when `upper` is false.
std::string Expand(std::string_view path, bool upper) {
  std::string p = upper ? UpperLatin(path) : std::string(path);
  // The drive letter is raised even when case is kept, because it is compared with cur[0] below.
  if (p.size() >= 2 && p[1] == ':') p[0] = Upper(p[0]);
  std::replace(p.begin(), p.end(), '/', '\\');
  std::string cur = GetCurDir();
  std::string full;
  if (p.size() >= 2 && p[1] == ':') {
    std::string rest = p.substr(2);
    if (!rest.empty() && rest[0] == '\\')
      full = p.substr(0, 2) + rest;
    else if (p[0] == cur[0])
      full = cur + rest;
    else
      full = p.substr(0, 2) + "\\" + rest;
  } else if (!p.empty() && p[0] == '\\') {
    full = cur.substr(0, 2) + p;
  } else {
    full = cur + p;
  }
  // Take out "." and ".." and doubled separators.
  std::vector<std::string> parts;
  for (const std::string& c : Components(full)) {
    if (c == ".") continue;
    if (c == "..") {
      // A ".." at the root has nothing to remove and is ignored.
      if (!parts.empty()) parts.pop_back();
      continue;
    }
    parts.push_back(c);
  }
  std::string out = full.substr(0, 3);
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += '\\';
    out += parts[i];
  }
  // A closing separator is kept, so that FSplit sees a directory with an empty name. The root
  // already ends in one.
  bool trailing = !full.empty() && full.back() == '\\' && out.size() > 3;
  if (trailing) out += '\\';
  if (out.size() > 79) out.resize(79);
  return out;
}

}  // namespace

std::string FExpand(std::string_view path) { return Expand(path, true); }

void FSplit(std::string_view path, std::string& dir, std::string& name, std::string& ext) {
  // A colon also ends the directory part: "C:A.TXT" splits into "C:", "A" and ".TXT".
  size_t slash = path.find_last_of("\\:");
  size_t start = slash == std::string_view::npos ? 0 : slash + 1;
  dir = std::string(path.substr(0, start));
  std::string_view rest = path.substr(start);
  // The last dot counts, and ext keeps it, so dir + name + ext gives the path back. "A.B.C"
  // becomes "A.B" and ".C".
  size_t dot = rest.rfind('.');
  if (dot == std::string_view::npos) {
    name = std::string(rest);
    ext.clear();
  } else {
    name = std::string(rest.substr(0, dot));
    ext = std::string(rest.substr(dot));
  }
}

bool DriveValid(char drive) { return Upper(drive) == 'C'; }

bool IsWild(std::string_view s) { return s.find_first_of("?*") != std::string_view::npos; }

bool IsDir(std::string_view s) {
  std::string e = FExpand(s);
  // Strips the closing separator except from "C:\", whose three characters must stay whole.
  if (e.size() > 3 && e.back() == '\\') e.pop_back();
  if (!DriveValid(e[0])) return false;
  struct stat st;
  return ::stat(HostPath(e).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PathValid(std::string_view path) {
  std::string e = FExpand(path);
  if (e.size() > 3) {
    if (e.back() == '\\') e.pop_back();
    return IsDir(e);
  }
  // The root is judged by its drive letter alone, without looking at the host.
  return DriveValid(e[0]);
}

bool ValidFileName(std::string_view path) {
  static constexpr std::string_view kIllegal = ";,=+<>|\"[] ";
  std::string dir, name, ext;
  FSplit(path, dir, name, ext);
  // An empty directory part means the current directory and needs no check.
  if (!dir.empty() && !PathValid(dir)) return false;
  if (name.find_first_of(kIllegal) != std::string::npos) return false;
  if (dir.find_first_of(kIllegal) != std::string::npos) return false;
  return true;
}

bool ChDir(std::string_view path) {
  std::string e = FExpand(path);
  if (!DriveValid(e[0]) || !IsDir(e)) return false;
  // This moves the whole host process, which is how GetCurDir and relative names in HostFile see
  // the change.
  return ::chdir(HostPath(e).c_str()) == 0;
}

std::vector<TSearchRec> FindFiles(std::string_view pattern, uint8_t attr) {
  std::string dir, name, ext;
  FSplit(FExpand(pattern), dir, name, ext);
  std::string wild = name + ext;
  std::vector<TSearchRec> out;
  if (!DriveValid(dir.empty() ? 'C' : dir[0])) return out;
  std::string host = HostPath(dir.empty() ? "C:\\" : dir);
  DIR* d = ::opendir(host.c_str());
  if (!d) return out;
  std::vector<std::string> names;
  while (dirent* e = ::readdir(d)) names.push_back(e->d_name);
  ::closedir(d);
  // The order decides which of several names differing in case is kept below: "A.TXT" sorts before
  // "a.txt" and wins.
  std::sort(names.begin(), names.end());
  bool root = dir.size() <= 3;
  std::vector<std::string> seen;  // folded names: host names differing in case show once
  for (const std::string& n : names) {
    if (n == ".") continue;
    if (n == ".." && (root || !(attr & faDirectory))) continue;
    bool hidden = n != ".." && n[0] == '.';
    if (hidden && !(attr & faHidden)) continue;
    struct stat st;
    // stat follows links, so a link is listed as its target is, and one without a target is left
    // out.
    if (::stat(JoinHost(host, n).c_str(), &st) != 0) continue;
    bool isDir = S_ISDIR(st.st_mode);
    if (isDir && !(attr & faDirectory)) continue;
    std::string shown = files::shown_name(n);
    // The leading dot of a hidden name is set aside for the length test, since Fits83 refuses a
    // name starting with one: ".profile" is tested as "profile".
    if (n != ".." && !Fits83(hidden ? shown.substr(1) : shown)) continue;
    if (n != ".." && !files::wildcard_match(wild, shown)) continue;
    std::string folded = shown;
    for (char& c : folded) c = static_cast<char>(files::fold_case(static_cast<unsigned char>(c)));
    // Done after the filters, so a name that was rejected cannot hide a later one.
    if (std::find(seen.begin(), seen.end(), folded) != seen.end()) continue;
    seen.push_back(folded);
    TSearchRec r;
    r.attr = isDir ? faDirectory : faArchive;
    if (hidden) r.attr |= faHidden;
    if (!isDir && (st.st_mode & S_IWUSR) == 0) r.attr |= faReadOnly;
    r.time = HostTime(st.st_mtime);
    // The size field has 32 bits, so a larger file shows as 0xFFFFFFFF instead of wrapping round.
    r.size = isDir ? 0 : static_cast<uint32_t>(std::min<off_t>(st.st_size, 0xFFFFFFFF));
    r.name = n == ".." ? shown : UpperLatin(shown);
    out.push_back(r);
  }
  // ".." first among directories, as a DOS search gives it second after ".".
  std::stable_partition(out.begin(), out.end(), [](const TSearchRec& r) { return r.name == ".."; });
  return out;
}

}  // namespace pc::dos
