// The data file of the model: 2437 bytes, the signature "VRK_FILE", counts,
// flags and every matrix at full size, reals as little-endian IEEE singles.
// The reader checks every field and changes nothing unless the whole file is
// good; the writer goes through a temporary beside the file and a rename.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model.h"

namespace altvyb {

inline constexpr size_t kFileSize = 2437;

// The file's bytes for the input data of `m` (results are not stored).
std::vector<uint8_t> EncodeFile(const VRK& m);

// The input data of a file laid onto `m`; false, with `m` untouched, when
// the bytes are not such a file.
bool DecodeFile(std::span<const uint8_t> bytes, VRK& m);

enum class FileStatus { kOk, kNoAccess, kNotData };

// Loads the named file (a DOS name in code page 866, found without regard to
// case) from its first 2437 bytes.
FileStatus LoadFile(std::string_view cp866_name, VRK& m);
// Saves into the named file; a read-only file is refused, and the old file
// stays whole when anything fails.
FileStatus SaveFile(std::string_view cp866_name, const VRK& m);

}  // namespace altvyb
