// Text fields of the task records: bounded reading and writing of the
// zero-terminated code page 866 texts, and their C-locale number values.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace kvordesk {

// The text of a field: up to its first zero byte, never past its end.
template <std::size_t N>
std::string_view text(const char (&field)[N]) {
  const void* end = std::memchr(field, 0, N);
  return {field, end ? static_cast<std::size_t>(static_cast<const char*>(end) - field) : N};
}

// Stores `s` cut to N - 1 bytes, zero-filling the rest of the field.
template <std::size_t N>
void setText(char (&field)[N], std::string_view s) {
  std::size_t n = s.size() < N - 1 ? s.size() : N - 1;
  std::memcpy(field, s.data(), n);
  std::memset(field + n, 0, N - n);
}

// Leading-integer value (blanks, sign, digits), 0 when the text holds none;
// kept within the 16-bit range the counts live in.
int textToInt(std::string_view s);

// Decimal value as the run time reads it, always in the C locale: the longest
// number at the start ("0,5" reads 0, "abc" reads 0, "1e999" reads infinity).
double textToDouble(std::string_view s);

}  // namespace kvordesk
