// FormatStr: a text with %-specifiers filled from a parameter record, as the
// dialogs and message boxes use it. A specifier is "%", an optional "-" (left
// alignment), an optional width and one of d (a number), s (a string),
// c (a character), x (a number in hex) or % (the percent sign itself).
// A specifier past the parameters given takes 0 or the empty string; an
// unknown letter is copied as it stands.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fw {

// One entry of a parameter record: a number, or a string when `str` is set.
struct FormatArg {
  FormatArg() = default;
  FormatArg(int32_t n) : num(n) {}      // NOLINT: records are written as lists
  FormatArg(const char* s) : str(s) {}  // NOLINT

  int32_t num = 0;
  const char* str = nullptr;
};

std::string FormatStr(std::string_view format, std::span<const FormatArg> params);

}  // namespace fw
