// The directory tree of the change-directory dialog: the path from the drive
// root down to a directory, then its subdirectories, drawn with box-drawing
// prefixes; or the list of drives. The entry of the directory (or the
// current drive) is the current one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gw {

// The text of the first entry of every tree, which stands for the drives.
extern const std::string Drives;

struct TDirEntry {
  std::string displayText;
  std::string directory;
};

struct DirTree {
  std::vector<TDirEntry> entries;
  int cur = 0;
};

// The tree of `dir` ("C:\A\B", no trailing "\" unless a root) with its
// subdirectories in the order given.
DirTree BuildDirTree(std::string_view dir, const std::vector<std::string>& subdirs);
// The list of drives: `drives` in order, `curDrive` the current one.
DirTree BuildDriveTree(const std::vector<char>& drives, char curDrive);
// The tree of `dir` read from the disk (or the drives when it is Drives).
DirTree ReadDirTree(std::string_view dir);

}  // namespace gw
