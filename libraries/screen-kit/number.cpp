// Fixed-point formatting, the strict number parser and tie tolerance.
#include "screen-kit/number.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace kit {
namespace {

// Turns reals into fixed-point text and back, and compares them with a tolerance. FormatFixed
// rounds on a string of decimal digits instead of on the binary value. The parsing functions all
// go through ReadReal: ParseReal turns a failure into an empty optional, while TextToReal hands on
// the value alone.
std::string PadLeft(std::string s, int width) {
  if (static_cast<int>(s.size()) < width)
    s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
  return s;
}

}  // namespace

std::string FormatFixed(double v, int width, int decimals) {
  if (!std::isfinite(v)) return PadLeft("?", width);
  decimals = std::clamp(decimals, 0, 30);
  // The rounded magnitude times 10^decimals, as a decimal digit string.
  std::string m = "0";
  if (v != 0) {
    char buf[40];
    // Gives one digit, a point, eleven digits, then "e" at index 13, so the exponent is read from
    // index 14.
    std::snprintf(buf, sizeof buf, "%.11e", std::fabs(v));
    std::string digits;
    digits += buf[0];
    digits.append(buf + 2, 11);
    int exponent = std::atoi(buf + 14);
    // For 2.345 with two decimals the exponent is 0 and `keep` is 3: "234" is kept, the next digit
    // 5 rounds it to "235", and the point makes it "2.35". A negative `keep` leaves "0".
    int keep = exponent + 1 + decimals;  // digits left of the rounding point
    if (keep >= 12) {
      m = digits + std::string(static_cast<std::size_t>(keep - 12), '0');
    } else if (keep >= 0) {
      m = keep > 0 ? digits.substr(0, static_cast<std::size_t>(keep)) : "0";
      if (digits[static_cast<std::size_t>(keep)] >= '5') {
        int i = static_cast<int>(m.size()) - 1;
        // Carries through nines: 9.96 with one decimal keeps "99", turns it into "00" and gains a
        // leading 1, giving "10.0".
        while (i >= 0 && m[static_cast<std::size_t>(i)] == '9')
          m[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
          m.insert(0, 1, '1');
        else
          ++m[static_cast<std::size_t>(i)];
      }
    }
  }
  // Judged after rounding, so -0.04 with one decimal comes out as "0.0" without a sign.
  bool zero = m.find_first_not_of('0') == std::string::npos;
  // Ensures a digit before the point: 0.05 with two decimals has "5", padded to "005" and written
  // "0.05".
  if (static_cast<int>(m.size()) <= decimals)
    m.insert(0, static_cast<std::size_t>(decimals + 1) - m.size(), '0');
  std::string text = m;
  if (decimals > 0) text.insert(text.size() - static_cast<std::size_t>(decimals), 1, '.');
  if (v < 0 && !zero) text.insert(0, 1, '-');
  return PadLeft(std::move(text), width);
}

std::string FormatInt(long long v, int width) { return PadLeft(std::to_string(v), width); }

rtl::RealRead ReadReal(std::string_view text) { return rtl::read_real(text, rtl::kReal48Range); }

std::optional<double> ParseReal(std::string_view text) {
  rtl::RealRead r = ReadReal(text);
  if (!r) return std::nullopt;
  return r.value;
}

double TextToReal(std::string_view text) { return ReadReal(text).value; }

bool NearlyEqual(double a, double b) {
  // The floor of 1 makes the tolerance absolute for small numbers and relative for large ones.
  double scale = std::max({1.0, std::fabs(a), std::fabs(b)});
  return std::fabs(a - b) <= 1e-9 * scale;
}

bool AtLeast(double a, double b) { return a >= b || NearlyEqual(a, b); }

}  // namespace kit
