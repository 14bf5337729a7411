// Reading a whole file as DOS gave it to the programs: its bytes, or nothing
// when it cannot be opened or read (a directory, no permission, an I/O
// error) — never an exception.
#pragma once

#include <optional>
#include <string>

namespace pc {

std::optional<std::string> read_file(const std::string& path);

}  // namespace pc
