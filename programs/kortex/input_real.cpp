// The number field editor (see input_real.h).
#include "input_real.h"

#include <charconv>
#include <cmath>
#include <string>

#include "graph/graph.h"
#include "keyboard.h"
#include "pc/keys.h"
#include "real.h"
#include "screen.h"

namespace kortex {
namespace {

// Edits one line of text on the graphics screen and turns it into a double. InputReal collects
// keystrokes, strips the blanks and hands the text to ParseLabNumber; when that returns nothing,
// it sounds the tones and begins again with an empty field, so what it returns is within the
// real's range.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

size_t digits(std::string_view s, size_t i) {
  size_t j = i;
  while (j < s.size() && is_digit(s[j])) ++j;
  return j - i;
}

}  // namespace

std::optional<double> ParseLabNumber(std::string_view s) {
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t n = digits(s, i);
  if (n == 0) return std::nullopt;
  i += n;
  if (i < s.size() && s[i] == '.') {
    n = digits(s, ++i);
    if (n == 0) return std::nullopt;
    i += n;
  }
  bool negative_exponent = false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative_exponent = s[i++] == '-';
    n = digits(s, i);
    if (n == 0) return std::nullopt;
    i += n;
  }
  if (i != s.size()) return std::nullopt;
  // from_chars accepts no leading plus. s[0] exists, since a digit was found above.
  std::string_view body = s[0] == '+' ? s.substr(1) : s;
  double v = 0;
  auto r = std::from_chars(body.data(), body.data() + body.size(), v);
  if (r.ec == std::errc::result_out_of_range) {
    // from_chars reports too large and too small with the same code, so the exponent's sign tells
    // them apart: 1e400 is refused, 1e-400 becomes 0.
    if (!negative_exponent) return std::nullopt;
    return 0.0;  // too small for the real: it holds 0
  }
  if (r.ec != std::errc() || std::fabs(v) > kRealMax) return std::nullopt;
  return std::fabs(v) < kRealMin ? 0.0 : v;
}

double InputReal(std::string_view allowed, int width, int y, int x) {
  const std::string chars(allowed);
  for (;;) {
    int pos = 1;
    graph::Bar(x, y, x + 7, y + 7);
    LabImage cursor(x, y, x + 7, y + 7);
    // The image is a filled cell: XOR over itself clears it, and from then on each XOR draws or
    // removes the cursor.
    cursor.put(x, y, graph::kXor);
    std::string text(35, ' ');
    for (;;) {
      // Keeps the text at width + 24 characters, so the erase and insert positions below exist. A
      // character that an insertion pushed past width is cut off here.
      text = text.substr(0, static_cast<size_t>(width)) + std::string(24, ' ');
      ClearArea(x, y, x + 8 * width + 8, y + 7);
      graph::MoveTo(x, y);
      graph::OutText(text);
      cursor.put(x + 8 * (pos - 1), y, graph::kXor);
      uint8_t ext = 0;
      char c = ReadKeyExt(ext);
      if (c == 0) {
        switch (ext) {
          case pc::scan::kHome:
            pos = 1;
            break;
          case pc::scan::kLeft:
            if (pos > 1) --pos;
            break;
          case pc::scan::kRight:
            if (pos <= width) ++pos;
            break;
          case pc::scan::kEnd: {
            size_t last = text.find_last_not_of(' ');
            // last counts from 0 and pos from 1: "12.5" gives last 3 and pos 5, the cell after the
            // text.
            pos = last == std::string::npos ? 1 : static_cast<int>(last) + 2;
            break;
          }
          case pc::scan::kDel:
            if (pos < width) text.erase(static_cast<size_t>(pos - 1), 1);
            break;
          default:
            break;
        }
        continue;
      }
      if (c == 13 || c == 27) break;
      if (c == 8) {
        if (pos > 1) text.erase(static_cast<size_t>(pos - 2), 1), --pos;
        continue;
      }
      if (!chars.empty() && chars.find(c) == std::string::npos) continue;
      if (pos <= width) text.insert(static_cast<size_t>(pos - 1), 1, c), ++pos;
    }
    cursor.put(x + 8 * (pos - 1), y, graph::kXor);
    // ".5" becomes "0.5", because the parser demands a digit before the point.
    if (!text.empty() && text[0] == '.') text.insert(0, "0");
    std::erase(text, ' ');
    if (auto v = ParseLabNumber(text)) return *v;
    RejectTones();
  }
}

}  // namespace kortex
