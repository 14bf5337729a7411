// Whole files as bytes: reading one into memory, and saving through a
// temporary beside the file that is renamed over it, so a failed save never
// destroys the old file.
#pragma once

#include <string>
#include <string_view>

namespace fw {

enum class SaveResult { Ok, CreateError, WriteError };

// Reads the whole file; false when it cannot be opened or read (or is a directory).
bool readFile(const std::string& path, std::string& bytes);
// Writes `bytes` as the file `path`: a new temporary in its directory, then
// renamed over it; an existing file keeps its permissions and a symbolic
// link keeps pointing at the file it names.
SaveResult writeFileReplacing(const std::string& path, std::string_view bytes);

}  // namespace fw
