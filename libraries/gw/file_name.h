// How the file dialog reads its name line and its directory: the chosen
// path from what was typed, the directory and the wildcard, and the sorted
// entries of a directory (files in lower case, then subdirectories, ".."
// last and never at a drive root).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pc/dos_view.h"

namespace gw {

std::string ExpandFileName(std::string_view typed, std::string_view directory,
                           std::string_view wildCard);

struct DirectoryRead {
  std::vector<pc::dos::TSearchRec> entries;
  bool tooMany = false;  // an entry could not be kept
};
DirectoryRead ReadDirectoryEntries(std::string_view wildCard, size_t limit = 16000);

// The file collection's order: files, then directories, ".." last; by name.
bool FileEntryLess(const pc::dos::TSearchRec& a, const pc::dos::TSearchRec& b);

}  // namespace gw
