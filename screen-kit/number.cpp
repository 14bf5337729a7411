// Fixed-point formatting, the strict number parser and tie tolerance.
#include "screen-kit/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace kit {
namespace {

// Converts between numbers and their screen text and compares numbers with a small tolerance.
// FormatFixed rounds on decimal digits held in a string; ParseReal checks the syntax by hand,
// rebuilds the text in a form std::from_chars accepts and then applies the two limits below to the
// magnitude. TextToReal is ParseReal with 0 for a refused text.
constexpr double kRealMax = 1.7014118346046923e38;
constexpr double kRealMin = 2.938735877055719e-39;

std::string PadLeft(std::string s, int width) {
  if (static_cast<int>(s.size()) < width)
    s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
  return s;
}

bool AllDigits(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string FormatFixed(double v, int width, int decimals) {
  if (!std::isfinite(v)) return PadLeft("?", width);
  decimals = std::clamp(decimals, 0, 30);
  // The rounded magnitude times 10^decimals, as a decimal digit string.
  std::string m = "0";
  if (v != 0) {
    char buf[40];
    // Twelve significant digits: one before the point, eleven after it, then the exponent from
    // index 14. 2.345 gives "2.34500000000e+00".
    std::snprintf(buf, sizeof buf, "%.11e", std::fabs(v));
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 11);
    int exponent = std::atoi(buf + 14);
    int keep = exponent + 1 + decimals;  // digits left of the rounding point
    if (keep >= 12) {
      m = digits + std::string(static_cast<std::size_t>(keep - 12), '0');
    } else if (keep >= 0) {
      // For 2.345 with two decimals keep is 3: "234" is kept, the next digit 5 rounds it up to
      // "235", and the point makes it 2.35. For 0.07 with one decimal keep is 0, and the 7 turns
      // "0" into "1".
      m = keep > 0 ? digits.substr(0, static_cast<std::size_t>(keep)) : "0";
      if (digits[static_cast<std::size_t>(keep)] >= '5') {
        int i = static_cast<int>(m.size()) - 1;
        // The carry runs through the nines: 999.5 with no decimals goes from "999" to "000" and
        // then gets a 1 in front.
        while (i >= 0 && m[static_cast<std::size_t>(i)] == '9')
          m[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
          m.insert(0, 1, '1');
        else
          ++m[static_cast<std::size_t>(i)];
      }
    }
  }
  // -0.001 with two decimals has only zeros left and prints as 0.00, without the minus.
  bool zero = m.find_first_not_of('0') == std::string::npos;
  if (static_cast<int>(m.size()) <= decimals)
    m.insert(0, static_cast<std::size_t>(decimals + 1) - m.size(), '0');
  std::string text = m;
  if (decimals > 0) text.insert(text.size() - static_cast<std::size_t>(decimals), 1, '.');
  if (v < 0 && !zero) text.insert(0, 1, '-');
  return PadLeft(std::move(text), width);
}

std::string FormatInt(long long v, int width) { return PadLeft(std::to_string(v), width); }

std::optional<double> ParseReal(std::string_view text) {
  std::string_view s = text;
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  std::size_t e = s.find_first_of("eE");
  std::string_view mantissa = s.substr(0, e);
  std::string_view exponent = e == std::string_view::npos ? std::string_view{} : s.substr(e + 1);
  std::size_t point = mantissa.find('.');
  std::string_view whole = mantissa.substr(0, point);
  std::string_view frac =
      point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
  if (!AllDigits(whole) || !AllDigits(frac) || (whole.empty() && frac.empty())) return std::nullopt;
  // from_chars takes no leading plus, so the sign was cut off above; ".5" becomes "0.5" and "5."
  // becomes "5".
  std::string normal(whole.empty() ? "0" : whole);
  if (!frac.empty()) normal.append(".").append(frac);
  if (e != std::string_view::npos) {
    bool exp_negative = false;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
      exp_negative = exponent[0] == '-';
      exponent.remove_prefix(1);
    }
    if (exponent.empty() || !AllDigits(exponent)) return std::nullopt;
    // Leading zeros and absurd exponents stay readable for from_chars.
    std::size_t nz = exponent.find_first_not_of('0');
    exponent = nz == std::string_view::npos ? "0" : exponent.substr(nz);
    if (exponent.size() > 6) exponent = "999999";
    normal.append(exp_negative ? "e-" : "e").append(exponent);
  }
  double value = 0;
  auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (end != normal.data() + normal.size()) return std::nullopt;
  // from_chars leaves `value` alone in this case, so the sign of the exponent tells the two apart:
  // 1e-999 gives 0, 1e999 gives nothing.
  if (ec == std::errc::result_out_of_range) {
    // Tiny results underflow to 0; huge ones are no number of ours.
    bool tiny = normal.find("e-") != std::string::npos;
    if (!tiny) return std::nullopt;
    value = 0;
  } else if (ec != std::errc{}) {
    return std::nullopt;
  }
  if (value > kRealMax) return std::nullopt;
  if (value < kRealMin) value = 0;
  return negative ? -value : value;
}

double TextToReal(std::string_view text) { return ParseReal(text).value_or(0.0); }

bool NearlyEqual(double a, double b) {
  // The floor of 1.0 makes the tolerance absolute near zero, 1e-9, and relative for large numbers:
  // at 1e6 it is 0.001.
  double scale = std::max({1.0, std::fabs(a), std::fabs(b)});
  return std::fabs(a - b) <= 1e-9 * scale;
}

bool AtLeast(double a, double b) { return a >= b || NearlyEqual(a, b); }

}  // namespace kit
