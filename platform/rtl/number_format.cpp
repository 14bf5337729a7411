// Number texts of the run times (see number_format.h).
#include "rtl/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace rtl {
namespace {

std::string pad_left(std::string s, int width) {
  // A width of 0 or less, or a text already wide enough, leaves the text as it is; nothing is ever
  // cut.
  if (width > 0 && static_cast<int>(s.size()) < width) s.insert(0, width - s.size(), ' ');
  return s;
}

std::string non_finite(double v) {
  if (std::isnan(v)) return "NaN";
  return v < 0 ? "-Inf" : "Inf";
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

// Rounds twice, both times in decimal: to 12 significant digits, then to the decimals wanted. The
// first step hides binary error: 1.005 is stored slightly low, but becomes "100500000000" and so
// gives 1.01 with two decimals.
std::string format_fixed(double v, int width, int decimals) {
  if (!std::isfinite(v)) return pad_left(non_finite(v), width);
  decimals = std::clamp(decimals, 0, 40);
  bool negative = std::signbit(v);
  std::string digits;  // the significant digits, the point after `point` of them
  int point = 1;
  if (v == 0) {
    digits = "0";
  } else {
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 11);
    std::string_view s(buf, r.ptr - buf);  // d.dddddddddddde[+-]xx
    auto e = s.find('e');
    digits = std::string(1, s[0]) + std::string(s.substr(2, e - 2));
    // `point` counts the digits before the decimal point: 123.4 has exponent 2, hence 3.
    point = std::atoi(std::string(s.substr(e + 1)).c_str()) + 1;
  }
  // Values below 1 get leading zeros until one digit stands before the point: 0.05 starts as
  // "5..." with point -1 and becomes "005..." with point 1.
  if (point < 1) {
    digits.insert(0, 1 - point, '0');
    point = 1;
  }
  size_t keep = point + decimals;
  // Guarantees that the deciding digit at `keep` exists, also for large values such as 1e20, whose
  // 12 digits end long before the point.
  if (digits.size() < keep + 1) digits.append(keep + 1 - digits.size(), '0');
  bool up = digits[keep] >= '5';
  digits.resize(keep);
  if (up) {
    int i = static_cast<int>(keep) - 1;
    for (; i >= 0; --i) {
      if (digits[i] == '9') {
        digits[i] = '0';
      } else {
        ++digits[i];
        break;
      }
    }
    // All kept digits were 9: 9.99 with one decimal goes from "99" to "00", then to "100" with the
    // point after two digits, giving 10.0.
    if (i < 0) {
      digits.insert(0, 1, '1');
      ++point;
    }
  }
  size_t lead = 0;
  while (lead + 1 < static_cast<size_t>(point) && digits[lead] == '0') ++lead;
  std::string out = digits.substr(lead, point - lead);
  if (decimals > 0) out += "." + digits.substr(point);
  // The sign waits for the rounded digits, so -0.004 with two decimals gives "0.00".
  if (negative && digits.find_first_not_of('0') != std::string::npos) out.insert(0, 1, '-');
  return pad_left(out, width);
}

std::string format_int(long long v, int width) { return pad_left(std::to_string(v), width); }

std::string format_exp(double v, int width) {
  if (!std::isfinite(v)) return pad_left(non_finite(v), width);
  // The 7 are the sign place, first digit, point, "E", exponent sign and two exponent digits. A
  // width under 8 still gets one decimal, and a three-digit exponent makes the text one wider.
  int decimals = std::clamp(width - 7, 1, 10);
  char buf[48];
  auto r =
      std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, decimals);
  std::string s(buf, r.ptr - buf);
  auto e = s.find('e');
  std::string exp = s.substr(e + 2);
  if (exp.size() < 2) exp.insert(0, 2 - exp.size(), '0');
  // The digits come from the absolute value, so the sign is added here; negative zero gets the
  // blank.
  std::string out = (std::signbit(v) && v != 0 ? "-" : " ") + s.substr(0, e) + "E" + s[e + 1] + exp;
  return pad_left(out, width);
}

std::string format_g(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v < 0 ? "-inf" : "inf");
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
  return std::string(buf, r.ptr - buf);
}

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The length of the number that starts `s`, by the grammar of read_real; 0
// when none does. `plain` gets it in the form from_chars takes: no "+", a
// "0" before a leading point, the exponent without leading zeros and capped
// so that absurd exponents still convert (to 0 or out of range).
size_t scan_number(std::string_view s, std::string& plain) {
  plain.clear();
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') plain += '-';
    ++i;
  }
  size_t int_digits = 0, frac_digits = 0;
  while (i < s.size() && is_digit(s[i])) plain += s[i++], ++int_digits;
  // A number such as ".5" is copied as "0.5"; int_digits stays 0, so a lone "." is still refused
  // below.
  if (int_digits == 0) plain += '0';
  if (i < s.size() && s[i] == '.') {
    plain += s[i++];
    while (i < s.size() && is_digit(s[i])) plain += s[i++], ++frac_digits;
  }
  if (int_digits + frac_digits == 0) return 0;
  size_t mantissa_end = i;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    bool negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) negative = s[j++] == '-';
    size_t from = j;
    while (j < s.size() && is_digit(s[j])) ++j;
    // The shorter length lets the callers differ: read_real refuses "1e" because a letter is left
    // over, leading_real accepts the 1.
    if (j == from) return mantissa_end;  // "1e" is the number 1 and a letter
    std::string_view digits = s.substr(from, j - from);
    size_t nz = digits.find_first_not_of('0');
    digits = nz == std::string_view::npos ? "0" : digits.substr(nz);
    // Keeps the exponent small enough for strtol in is_tiny, while it still lies far outside the
    // doubles unless the mantissa is extremely long.
    if (digits.size() > 6) digits = "999999";
    plain.append(negative ? "e-" : "e").append(digits);
    return j;
  }
  return mantissa_end;
}

// Whether the out-of-range number `plain` lies below the doubles rather than
// above them: its first significant digit stands after the point, counting the
// exponent.
bool is_tiny(const std::string& plain) {
  size_t e = plain.find('e');
  std::string_view mantissa = std::string_view(plain).substr(0, e);
  long exponent = e == std::string::npos ? 0 : std::strtol(plain.c_str() + e + 1, nullptr, 10);
  size_t point = mantissa.find('.');
  if (point == std::string_view::npos) point = mantissa.size();
  size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return true;
  // The value is 0.d... times ten to the `place`: "123.4" gives 3, "0.1" gives 0 and "0.001" gives
  // -2. A leading "-" shifts both positions alike and cancels out.
  long place =
      first < point ? static_cast<long>(point - first) : -static_cast<long>(first - point - 1);
  // The sign of the sum is enough only because the number is known to be out of range: "123e400"
  // gives 403, too large, and "0.001e-400" gives -402, too small.
  return place + exponent <= 0;
}

// `plain` (from scan_number) as a value within `range`.
RealRead convert(const std::string& plain, const RealRange& range) {
  double v = 0;
  std::from_chars_result r;
  if (range.single) {
    // The single nearest the text: through a double it would round twice.
    float f = 0;
    r = std::from_chars(plain.data(), plain.data() + plain.size(), f);
    v = f;
  } else {
    r = std::from_chars(plain.data(), plain.data() + plain.size(), v);
  }
  auto [end, ec] = r;
  bool negative = plain[0] == '-';
  if (ec == std::errc::result_out_of_range) {
    // Too small is zero; too large is none of our numbers.
    if (!is_tiny(plain)) return {NumberRead::kOutOfRange, 0};
    v = negative ? -0.0 : 0.0;
  } else if (ec != std::errc() || end != plain.data() + plain.size()) {
    return {};
  }
  // Applies the narrower limits after a successful conversion: 1e39 fits a double but is out of
  // range for kReal48Range.
  if (std::fabs(v) > range.max) return {NumberRead::kOutOfRange, 0};
  // Under kSingleRange 1e-39 reads as 0, although a subnormal float could hold something near it.
  // The sign stays on the zero.
  if (std::fabs(v) < range.min) v = negative ? -0.0 : 0.0;
  return {NumberRead::kNumber, v};
}

}  // namespace

RealRead read_real(std::string_view text, const RealRange& range) {
  std::string_view s = range.blanks ? trim(text) : text;
  std::string plain;
  // The scan must cover the whole text: in "1.2.3" it stops after three of five characters, so the
  // text is not a number.
  if (s.empty() || scan_number(s, plain) != s.size()) return {};
  return convert(plain, range);
}

std::optional<double> parse_real(std::string_view text) {
  RealRead r = read_real(text);
  if (!r) return std::nullopt;
  return r.value;
}

double leading_real(std::string_view text) {
  size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return 0;
  std::string plain;
  if (scan_number(text.substr(first), plain) == 0) return 0;
  // The default range is that of the doubles; a number too large for it gives 0, just like a text
  // without a number.
  RealRead r = convert(plain, {});
  return r ? r.value : 0;
}

std::optional<long> parse_int(std::string_view text) {
  std::string_view s = trim(text);
  if (!s.empty() && s[0] == '+') {
    s.remove_prefix(1);
    // from_chars takes "-" but not "+", so the plus is removed by hand; without this test "+-5"
    // would read as -5.
    if (!s.empty() && s[0] == '-') return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  long v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // Refuses trailing characters as well as values beyond long.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace rtl
