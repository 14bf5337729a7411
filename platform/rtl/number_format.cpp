// Number texts of the run times (see number_format.h).
#include "rtl/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace rtl {
namespace {

std::string pad_left(std::string s, int width) {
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
    point = std::atoi(std::string(s.substr(e + 1)).c_str()) + 1;
  }
  if (point < 1) {
    digits.insert(0, 1 - point, '0');
    point = 1;
  }
  size_t keep = point + decimals;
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
    if (i < 0) {
      digits.insert(0, 1, '1');
      ++point;
    }
  }
  size_t lead = 0;
  while (lead + 1 < static_cast<size_t>(point) && digits[lead] == '0') ++lead;
  std::string out = digits.substr(lead, point - lead);
  if (decimals > 0) out += "." + digits.substr(point);
  if (negative && digits.find_first_not_of('0') != std::string::npos) out.insert(0, 1, '-');
  return pad_left(out, width);
}

std::string format_int(long long v, int width) { return pad_left(std::to_string(v), width); }

std::string format_exp(double v, int width) {
  if (!std::isfinite(v)) return pad_left(non_finite(v), width);
  int decimals = std::clamp(width - 7, 1, 10);
  char buf[48];
  auto r =
      std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, decimals);
  std::string s(buf, r.ptr - buf);
  auto e = s.find('e');
  std::string exp = s.substr(e + 2);
  if (exp.size() < 2) exp.insert(0, 2 - exp.size(), '0');
  std::string out = (std::signbit(v) && v != 0 ? "-" : " ") + s.substr(0, e) + "E" + s[e + 1] + exp;
  return pad_left(out, width);
}

std::string format_g(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v < 0 ? "-inf" : "inf");
  char buf[40];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
  return std::string(buf, r.ptr - buf);
}

std::optional<double> parse_real(std::string_view text) {
  std::string_view s = trim(text);
  size_t i = 0;
  std::string plain;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') plain += '-';
    ++i;
  }
  size_t int_digits = 0, frac_digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
    plain += s[i++], ++int_digits;
  if (i < s.size() && s[i] == '.') {
    plain += s[i++];
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
      plain += s[i++], ++frac_digits;
  }
  if (int_digits + frac_digits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) plain += s[i++];
    size_t exp_digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
      plain += s[i++], ++exp_digits;
    if (exp_digits == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  if (int_digits == 0) plain.insert(plain[0] == '-' ? 1 : 0, "0");
  double v = 0;
  auto r = std::from_chars(plain.data(), plain.data() + plain.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // Too large is not a number we can hold; too small is zero.
    auto e = plain.find('e');
    bool tiny = e != std::string::npos && plain.find('-', e) != std::string::npos;
    if (!tiny) return std::nullopt;
    return plain[0] == '-' ? -0.0 : 0.0;
  }
  if (r.ec != std::errc() || r.ptr != plain.data() + plain.size()) return std::nullopt;
  return v;
}

std::optional<long> parse_int(std::string_view text) {
  std::string_view s = trim(text);
  if (!s.empty() && s[0] == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s[0] == '-') return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  long v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace rtl
