// data_file_names and sub_directory_names.
#include "data_directory.h"

#include <algorithm>
#include <filesystem>

#include "pc/dos_view.h"
#include "pc/host_files.h"

namespace assignment {

namespace fs = std::filesystem;

namespace {

// Lists a host directory for the dialogs and shortens its path for titles. A directory that cannot
// be opened gives no entries. File names are lower-cased for display, while subdirectory names
// keep the host's spelling so that they can be appended to a path.
std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

}  // namespace

std::vector<std::string> data_file_names(const std::string& dir, size_t limit) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(dir.empty() ? "/" : dir, ec)) {
    std::string low = lower(pc::files::shown_name(e.path().filename().string()));
    // An 8.3 name has at most 8 + 1 + 3 = 12 characters, and 5 is the least that leaves one before
    // ".dqr".
    if (low.size() < 5 || low.size() > 12 || !pc::files::wildcard_match("*.dqr", low)) continue;
    if (!e.is_regular_file(ec)) continue;
    names.push_back(low);
  }
  std::sort(names.begin(), names.end());
  // On a case-sensitive host A.DQR and a.dqr can become the same name. unique drops only
  // neighbours, so the sort comes first.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  if (names.size() > limit) names.resize(limit);
  return names;
}

std::vector<std::string> sub_directory_names(const std::string& dir) {
  std::vector<std::string> subs;
  if (dir != "/") subs.push_back("..");
  std::vector<std::string> names;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(dir, ec)) {
    std::string n = e.path().filename().string();
    if (n.empty() || n[0] == '.' || !e.is_directory(ec)) continue;
    names.push_back(n);
  }
  std::sort(names.begin(), names.end());
  if (names.size() > 99) names.resize(99);
  subs.insert(subs.end(), names.begin(), names.end());
  return subs;
}

std::string shown_dir(const std::string& host, size_t room) {
  // As DOS names it, in code page 866 like the rest of the screen; no
  // trailing separator, the callers add it.
  std::string dir = pc::dos::DosPath(host.empty() ? "/" : host);
  if (dir.empty()) dir = pc::files::shown_name(host);
  if (dir.size() == 3 && dir[1] == ':') dir.pop_back();
  if (dir.size() <= room) return dir;
  // With room 50 the last 47 characters follow the three dots. room must be at least 3, or the
  // unsigned subtraction wraps.
  return "..." + dir.substr(dir.size() - (room - 3));
}

}  // namespace assignment
