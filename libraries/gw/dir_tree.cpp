// Directory tree lines.
#include "gw/dir_tree.h"

#include "pc/cp866.h"
#include "pc/dos_view.h"

namespace gw {

using namespace pc::dos;

using namespace pc::literals;

// Builds the lines of a directory tree in memory: a displayed text with its box-drawing prefix
// beside the path it stands for. ReadDirTree collects the names from the disk and hands them to
// BuildDirTree, or to BuildDriveTree when it is given the Drives text. Both builders put Drives
// first and set cur as an index into entries, and the last line gets a corner so that the branch
// ends there.
const std::string Drives = "Drives";

namespace {
constexpr std::string_view kPathLine = "└─┬"_cp, kFirstSub = "└┬─"_cp, kMiddle = " ├─"_cp,
                           kLast = " └─"_cp;
constexpr char kCorner = '\xC0', kTee = '\xC3', kDash = '\xC4';
}  // namespace

// For C:\A\B the lines after Drives stand for C:\, C:\A and C:\A\B, indented by 0, 2 and 4 blanks,
// and cur becomes 3.
DirTree BuildDirTree(std::string_view dir, const std::vector<std::string>& subdirs) {
  DirTree t;
  t.entries.push_back({Drives, Drives});
  std::string root(dir.substr(0, 3));
  t.entries.push_back({std::string(kPathLine) + root, root});
  std::string indent, path = root;
  size_t i = 3;
  while (i < dir.size()) {
    size_t j = dir.find('\\', i);
    if (j == std::string_view::npos) j = dir.size();
    std::string comp(dir.substr(i, j - i));
    i = j + 1;
    if (comp.empty()) continue;
    indent += "  ";
    if (path.size() > 3) path += '\\';
    path += comp;
    t.entries.push_back({indent + std::string(kPathLine) + comp, path});
  }
  t.cur = static_cast<int>(t.entries.size()) - 1;
  indent += "  ";
  bool first = true;
  for (const std::string& s : subdirs) {
    std::string full = path.size() > 3 ? path + '\\' + s : path + s;
    t.entries.push_back({indent + std::string(first ? kFirstSub : kMiddle) + s, full});
    first = false;
  }
  // Nothing may branch on from the last line: a prefix └┬─ or └─┬ becomes └──, while ├─ becomes
  // └─.
  std::string& last = t.entries.back().displayText;
  size_t c = last.find(kCorner);
  if (c != std::string::npos) {
    for (size_t k = c + 1; k < c + 3 && k < last.size(); ++k) last[k] = kDash;
  } else {
    size_t tee = last.find(kTee);
    if (tee != std::string::npos) last[tee] = kCorner;
  }
  return t;
}

DirTree BuildDriveTree(const std::vector<char>& drives, char curDrive) {
  DirTree t;
  t.entries.push_back({Drives, Drives});
  bool first = true, held = false;
  char prev = 0;
  auto emit = [&](char d, std::string_view prefix) {
    if (d == curDrive) t.cur = static_cast<int>(t.entries.size());
    t.entries.push_back({std::string(prefix) + d, std::string(1, d) + ":\\"});
  };
  // Drives are emitted one step behind the loop, since its end shows which one takes the closing
  // prefix: A and C give └┬─A and └─C.
  for (char d : drives) {
    if (held) {
      emit(prev, first ? kFirstSub : kMiddle);
      first = false;
    }
    prev = d;
    held = true;
  }
  if (held) emit(prev, kLast);
  return t;
}

DirTree ReadDirTree(std::string_view dir) {
  if (dir == Drives) {
    std::vector<char> drives;
    // A and B are listed without asking DriveValid.
    for (char d = 'A'; d <= 'Z'; ++d)
      if (d == 'A' || d == 'B' || DriveValid(d)) drives.push_back(d);
    return BuildDriveTree(drives, GetCurDrive());
  }
  std::string pattern(dir);
  if (pattern.size() > 3) pattern += '\\';
  pattern += "*.*";
  std::vector<std::string> subs;
  // Ordinary files are dropped by their attribute; names beginning with a dot, such as . and ..,
  // are left out too.
  for (const TSearchRec& r : FindFiles(pattern, faDirectory))
    if ((r.attr & faDirectory) && r.name[0] != '.') subs.push_back(r.name);
  return BuildDirTree(dir, subs);
}

}  // namespace gw
