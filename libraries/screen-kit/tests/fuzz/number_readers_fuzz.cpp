// Differential fuzz target of the number readers: the one real reader with
// each range it is used with, the consoles' reals, the line console's
// singles, the kit's reals and the consoles' integers. A text outside the
// grammar is no number for any of them; a text inside it has the C library's
// value (a double, or the single nearest the text for the single range), is
// out of range beyond the range's largest magnitude and reads as 0 below its
// smallest.
#include <locale.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "rtl/line_console.h"
#include "rtl/number_format.h"
#include "screen-kit/number.h"

namespace {

locale_t c_locale() {
  static locale_t l = newlocale(LC_ALL_MASK, "C", nullptr);
  return l;
}

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// [sign] (digits [. [digits]] | . digits) [(e|E) [sign] digits], the whole text.
bool real_grammar(std::string_view s) {
  size_t i = 0, n = s.size();
  if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && digit(s[i])) ++i, ++digits;
  if (i < n && s[i] == '.') {
    ++i;
    while (i < n && digit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t exp = 0;
    while (i < n && digit(s[i])) ++i, ++exp;
    if (exp == 0) return false;
  }
  return i == n;
}

// [sign] digits, the whole text.
bool int_grammar(std::string_view s) {
  size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i)
    if (!digit(s[i])) return false;
  return true;
}

// What the C library reads, in double: its value, and whether it overflowed
// or came out subnormal or zero from an underflow.
struct CValue {
  double value;
  bool overflow, underflow;
};

CValue c_read(std::string_view s) {
  std::string z(s);
  errno = 0;
  double v = strtod_l(z.c_str(), nullptr, c_locale());
  bool range = errno == ERANGE;
  bool over = range && std::isinf(v);
  return {v, over, range && !over};
}

enum class Expect { kNotNumber, kOutOfRange, kZero, kValue, kZeroOrValue };

// What a reader of `range` must make of `text`.
Expect expected(std::string_view text, const rtl::RealRange& range, double& value) {
  std::string_view body = range.blanks ? trim_blanks(text) : text;
  if (!real_grammar(body)) return Expect::kNotNumber;
  if (range.single) {
    // The C library's single nearest the text, bounded as a single.
    std::string z(body);
    float f = strtof_l(z.c_str(), nullptr, c_locale());
    value = f;
    if (std::isinf(f) || std::fabs(value) > range.max) return Expect::kOutOfRange;
    return std::fabs(value) < range.min ? Expect::kZero : Expect::kValue;
  }
  CValue c = c_read(body);
  value = c.value;
  if (c.overflow || std::fabs(c.value) > range.max) return Expect::kOutOfRange;
  if (std::fabs(c.value) < range.min) return Expect::kZero;
  // Below the doubles' normal range the library's value and 0 both hold.
  if (c.underflow) return Expect::kZeroOrValue;
  return Expect::kValue;
}

void check_read(const rtl::RealRead& got, Expect e, double value) {
  using rtl::NumberRead;
  switch (e) {
    case Expect::kNotNumber:
      if (got.kind != NumberRead::kNotNumber) std::abort();
      break;
    case Expect::kOutOfRange:
      if (got.kind != NumberRead::kOutOfRange) std::abort();
      break;
    case Expect::kZero:
      if (got.kind != NumberRead::kNumber || got.value != 0) std::abort();
      break;
    case Expect::kValue:
      if (got.kind != NumberRead::kNumber || got.value != value) std::abort();
      break;
    case Expect::kZeroOrValue:
      if (got.kind != NumberRead::kNumber || (got.value != 0 && got.value != value)) std::abort();
      break;
  }
}

// An optional-valued reader of `range`: a number exactly when the read is one.
template <typename T>
void check_optional(const std::optional<T>& got, Expect e, double value) {
  rtl::RealRead as_read;
  if (got) as_read = {rtl::NumberRead::kNumber, static_cast<double>(*got)};
  if (e == Expect::kOutOfRange) {
    if (got) std::abort();
    return;
  }
  if (!got) {
    if (e != Expect::kNotNumber) std::abort();
    return;
  }
  check_read(as_read, e, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 512) return 0;  // longer texts teach nothing new
  std::string_view text(reinterpret_cast<const char*>(data), size);
  double value = 0;

  for (const rtl::RealRange& range : {rtl::RealRange{}, rtl::kSingleRange, rtl::kReal48Range}) {
    Expect e = expected(text, range, value);
    check_read(rtl::read_real(text, range), e, value);
  }
  Expect e = expected(text, rtl::RealRange{}, value);
  check_optional(rtl::parse_real(text), e, value);
  e = expected(text, rtl::kReal48Range, value);
  check_read(kit::ReadReal(text), e, value);
  check_optional(kit::ParseReal(text), e, value);

  e = expected(text, rtl::kSingleRange, value);
  check_optional(rtl::parse_number(text), e, value);

  auto i = rtl::parse_int(text);
  std::string_view trimmed = trim_blanks(text);
  if (!int_grammar(trimmed)) {
    if (i) std::abort();
  } else {
    std::string z(trimmed);
    errno = 0;
    long v = strtol_l(z.c_str(), nullptr, 10, c_locale());
    if (errno == ERANGE ? i.has_value() : (!i || *i != v)) std::abort();
  }
  return 0;
}
