// Fuzz target of the DOS view of files: any bytes as a path or pattern a user
// types, over a small drive C: holding case variants, a Cyrillic folder, a
// long name and a name that is no UTF-8. The wildcard match agrees with a
// plain reference matcher; FSplit's parts make the path again; FExpand stays
// a DOS path of at most 79 characters and expanding again changes nothing;
// a DOS path never leads outside drive C:'s directory; a search lists only
// 8.3 names its pattern matches; code page 866 names survive the trip to
// host names and back.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "pc/dos_view.h"
#include "pc/host_files.h"

namespace {

namespace fs = std::filesystem;
using namespace pc;

// The matcher as DOS names need it, by dynamic programming.
bool reference_match(std::string_view p, std::string_view s) {
  if (p.size() >= 2 && p.substr(p.size() - 2) == ".*" && s.find('.') == std::string_view::npos)
    p.remove_suffix(2);
  // at[i][j]: the first i pattern bytes match the first j name bytes.
  std::vector<std::vector<char>> at(p.size() + 1, std::vector<char>(s.size() + 1, 0));
  at[0][0] = 1;
  for (size_t i = 1; i <= p.size(); ++i) {
    for (size_t j = 0; j <= s.size(); ++j) {
      char c = p[i - 1];
      if (c == '*') {
        at[i][j] = at[i - 1][j] || (j > 0 && at[i][j - 1]);
      } else if (j > 0) {
        bool same = c == '?' || files::fold_case(static_cast<unsigned char>(c)) ==
                                    files::fold_case(static_cast<unsigned char>(s[j - 1]));
        at[i][j] = same && at[i - 1][j - 1];
      }
    }
  }
  return at[p.size()][s.size()];
}

bool fits83(std::string_view n) {
  size_t dot = n.find('.');
  if (dot == std::string_view::npos) return !n.empty() && n.size() <= 8;
  return dot >= 1 && dot <= 8 && n.size() - dot - 1 <= 3 &&
         n.find('.', dot + 1) == std::string_view::npos;
}

const std::string& drive() {
  static const std::string root = [] {
    std::string t = (fs::temp_directory_path() / "dos-paths-fuzz-XXXXXX").string();
    std::string dir = ::mkdtemp(t.data());
    for (const char* f : {"DATA.MDL", "data.mdl", "longname1.mdl", ".hidden", "a.txt", "\xff.txt"})
      std::ofstream(dir + "/" + f) << "x";
    fs::create_directories(dir + "/Папка/SUB");
    std::ofstream(dir + "/Папка/файл.dat") << "y";
    // The current directory stays outside the drive (fuzzer files are
    // written there): C:\ is then the DOS current directory.
    dos::DosRoot = dir;
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(dos::DosRoot, ignored);
    });
    return dir;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& root = drive();
  std::string_view in(reinterpret_cast<const char*>(data), size);
  // Before the first NUL a pattern, after it a name; the whole is a path.
  size_t nul = in.find('\0');
  std::string_view pattern = in.substr(0, nul), name;
  if (nul != std::string_view::npos) name = in.substr(nul + 1);
  if (pattern.size() <= 64 && name.size() <= 64 &&
      files::wildcard_match(pattern, name) != reference_match(pattern, name))
    std::abort();

  std::string path(pattern);
  std::string dir, base, ext;
  dos::FSplit(path, dir, base, ext);
  if (dir + base + ext != path) std::abort();

  std::string e = dos::FExpand(path);
  if (e.size() < 3 || e.size() > 79 || e[1] != ':' || e[2] != '\\') std::abort();
  // A path cut at 79 characters may end in a "." or ".." it made.
  if (e.size() < 79 && dos::FExpand(e) != e) std::abort();

  std::string host = dos::HostPath(path);
  if (!host.empty()) {
    if (host.compare(0, root.size(), root) != 0 ||
        (host.size() > root.size() && host[root.size()] != '/') ||
        host.find("/../") != std::string::npos || host.ends_with("/.."))
      std::abort();
    if (dos::DosPath(host).empty()) std::abort();
  }
  (void)dos::HostFile(path);
  (void)dos::PathValid(path);
  (void)dos::ValidFileName(path);
  (void)dos::IsDir(path);

  uint8_t attr = size ? data[size - 1] : 0;
  std::string wild = e.substr(e.find_last_of('\\') + 1);
  for (const auto& r : dos::FindFiles(path, attr)) {
    if (r.name == "..") continue;
    std::string_view n = r.name;
    if (r.attr & dos::faHidden) n.remove_prefix(1);
    if (r.name.size() > 12 || !fits83(n) || !files::wildcard_match(wild, r.name)) std::abort();
  }

  // A code page 866 name without control bytes or separators comes back.
  std::string cp866(name);
  bool plain = !cp866.empty();
  for (char c : cp866)
    if (static_cast<unsigned char>(c) < 0x20 || c == '/') plain = false;
  if (plain) {
    std::string h = files::host_name(cp866);
    if (files::shown_name(h) != cp866 || !files::same_name(h, cp866)) std::abort();
  }
  return 0;
}
