// The number field: a one-line graphic editor with a block cursor that
// returns a real, and the strict syntax its text must have.
#pragma once

#include <optional>
#include <string_view>

namespace kortex {

inline constexpr std::string_view kNumberChars = "eE.0123456789+-";

// [sign] digits [. digits] [(E|e) [sign] digits], the whole text; nothing
// when the text is not such a number or is beyond the real's range.
std::optional<double> ParseLabNumber(std::string_view text);

// Edits the field whose first cell has its top left corner at (x, y).
double InputReal(std::string_view allowed, int width, int y, int x);

}  // namespace kortex
