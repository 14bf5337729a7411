// What the file dialog shows and how it reads what is typed: the entries of
// a directory (files matching the wildcard without regard to case, the
// subdirectories and the parent), names between the disk's UTF-8 and the
// screen's code page 866, paths made absolute and shortened for display.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "pc/host_files.h"

namespace fw {

struct FileEntry {
  std::string disk;   // the name's bytes on disk
  std::string shown;  // code page 866; '?' for what it cannot show
  bool directory = false;
  uint64_t size = 0;
  std::time_t modified = 0;
};

// Files first, then the subdirectories, then ".." (not at the root); each
// group sorted without regard to case; names starting with '.' are left out.
// Empty when the directory cannot be read.
std::vector<FileEntry> listDirectory(const std::string& dir, std::string_view wildcard);

// Names between the disk and the screen and their matching are the
// machine's (pc/host_files.h).
using pc::files::has_wildcard;
using pc::files::host_name;
using pc::files::shown_name;
using pc::files::wildcard_match;

// `path` made absolute against `dir`, with "." and ".." taken out.
std::string absolutePath(const std::string& dir, const std::string& path);
// The directory part of an absolute path ("/" for the root) and the last name.
std::string dirOf(const std::string& path);
std::string nameOf(const std::string& path);
// At most `width` characters: the end of the path after "...".
std::string shortenPath(std::string_view path, std::size_t width);

// What confirming the name line does.
struct FileChoice {
  enum Kind { Nothing, Relist, Accept } kind = Nothing;
  std::string dir;       // Relist: the directory to show
  std::string wildcard;  // Relist: the wildcard (code page 866)
  std::string path;      // Accept: the full path (disk bytes)
};

// `typed` (code page 866) in directory `dir` under `wildcard`: a wildcard
// lists again, a directory is entered, anything else is the chosen file.
// A name without an extension gets the wildcard's when it is "*.ext". An
// existing file is found whatever the case it is typed in.
// `entries` are the ones shown, so a listed name keeps its disk bytes.
FileChoice interpretInput(const std::string& dir, std::string_view typed, std::string_view wildcard,
                          const std::vector<FileEntry>& entries);

}  // namespace fw
