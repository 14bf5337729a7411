// File dialog name and directory reading.
#include "gw/file_name.h"

#include <algorithm>

namespace gw {

using namespace pc::dos;

namespace {
// Turns what was typed into a full path and reads one directory into a sorted list. ExpandFileName
// completes a typed name from the directory and the wildcard. ReadDirectoryEntries collects files,
// then subdirectories, then the parent entry, and sorts them with FileEntryLess. Neither keeps
// state between calls.
std::string Trim(std::string_view s) {
  size_t a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(' ');
  return std::string(s.substr(a, b - a + 1));
}
std::string NoWild(std::string s) {
  s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == '?' || c == '*'; }), s.end());
  return s;
}
}  // namespace

// With directory "C:\A\" and wildcard "*.TXT", "FOO" becomes "C:\A\FOO.TXT", because a missing
// extension is taken from the wildcard. An existing directory is left without one, so the caller
// can enter it.
std::string ExpandFileName(std::string_view typed, std::string_view directory,
                           std::string_view wildCard) {
  std::string s = Trim(typed);
  // A leading backslash or a colon in second place makes the name independent of `directory`.
  bool relative = s.empty() || (s[0] != '\\' && (s.size() < 2 || s[1] != ':'));
  s = relative ? FExpand(std::string(directory) + s) : FExpand(s);
  std::string path, name, ext;
  FSplit(s, path, name, ext);
  if ((name.empty() || ext.empty()) && !IsDir(s)) {
    std::string wd, wn, we;
    FSplit(wildCard, wd, wn, we);
    if (name.empty() && ext.empty())
      s = path + wn + we;
    else if (name.empty())
      s = path + wn + ext;
    else if (IsWild(name))
      s = path + name + we;
    else
      s = path + name + NoWild(we);
  }
  return s;
}

bool FileEntryLess(const TSearchRec& a, const TSearchRec& b) {
  // ".." is tested first because it carries the directory attribute too and would otherwise land
  // in group 1.
  auto group = [](const TSearchRec& r) {
    return r.name == ".." ? 2 : (r.attr & faDirectory) ? 1 : 0;
  };
  if (group(a) != group(b)) return group(a) < group(b);
  return a.name < b.name;
}

DirectoryRead ReadDirectoryEntries(std::string_view wildCard, size_t limit) {
  DirectoryRead out;
  std::string path = FExpand(wildCard.substr(0, std::min<size_t>(wildCard.size(), 79)));
  std::string dir, name, ext;
  FSplit(path, dir, name, ext);
  // The entry that finds the list full is dropped and sets tooMany, which also skips the later
  // stages.
  auto keep = [&](TSearchRec r) {
    if (out.entries.size() >= limit) {
      out.tooMany = true;
      return false;
    }
    out.entries.push_back(std::move(r));
    return true;
  };
  for (TSearchRec r : FindFiles(path, faReadOnly | faArchive)) {
    if (r.attr & faDirectory) continue;
    for (char& c : r.name)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    if (!keep(r)) break;
  }
  TSearchRec parent;
  bool haveParent = false;
  if (!out.tooMany) {
    for (const TSearchRec& r : FindFiles(dir + "*.*", faDirectory)) {
      // A DOS search with faDirectory returns ordinary files as well, so they are filtered out
      // here.
      if (!(r.attr & faDirectory)) continue;
      if (r.name == "..") {
        parent = r, haveParent = true;
        continue;
      }
      if (r.name[0] == '.') continue;
      if (!keep(r)) break;
    }
  }
  // A drive root such as "C:\" has 3 characters and gets no parent; "C:\A\" has 5 and does, with a
  // made-up record if the search reported none.
  if (dir.size() > 4 && !out.tooMany) {
    if (!haveParent) {
      parent = TSearchRec{faDirectory, 0x00210000u, 0, ".."};
    }
    keep(parent);
  }
  std::stable_sort(out.entries.begin(), out.entries.end(), FileEntryLess);
  return out;
}

}  // namespace gw
