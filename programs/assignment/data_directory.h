// What the file dialogs list of a host directory: its task files and its
// subdirectories.
#pragma once

#include <string>
#include <vector>

namespace assignment {

// Names of the files of `dir` ending ".dqr" (any case), lower-cased, sorted,
// at most `limit`.
std::vector<std::string> data_file_names(const std::string& dir, size_t limit = 100);
// The subdirectories of `dir` ("/" for the root) as the host names them, not
// hidden ones, sorted, at most 99; ".." first below the root.
std::vector<std::string> sub_directory_names(const std::string& dir);
// A host directory (empty for the root) as DOS names it ("C:\\WORK", "C:"
// for the root), in at most `room` characters: "..." and its tail.
std::string shown_dir(const std::string& dir, size_t room);

}  // namespace assignment
