// Writing and strictly reading the task file, in the C locale only.
#include "data_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace assignment {

namespace {

// Converts a task to text and back. Costs are written row by row; the parser pulls blank-separated
// tokens through a cursor that only moves forward, so fields must be requested in file order. The
// first bad field ends the parse with nothing, and the partly filled local task is dropped.
bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

struct Reader {
  std::string_view s;
  size_t i = 0;
  void skip() {
    while (i < s.size() && is_space(s[i])) ++i;
  }
  // One token of digits, sign and point: decimal only (no hex, inf or nan).
  std::optional<std::string_view> token() {
    skip();
    size_t start = i;
    while (i < s.size() && !is_space(s[i])) ++i;
    if (start == i) return std::nullopt;
    auto t = s.substr(start, i - start);
    for (char c : t)
      if (!(c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9'))) return std::nullopt;
    return t;
  }
  std::optional<int> integer() {
    auto t = token();
    if (!t) return std::nullopt;
    // from_chars accepts a minus but no plus, so "+1" is cut to "1".
    if (!t->empty() && t->front() == '+') t->remove_prefix(1);
    int v = 0;
    auto [p, ec] = std::from_chars(t->data(), t->data() + t->size(), v);
    // The whole token must be used: "1.5" stops at the point and is refused.
    if (ec != std::errc() || p != t->data() + t->size()) return std::nullopt;
    return v;
  }
  std::optional<float> real() {
    auto t = token();
    if (!t) return std::nullopt;
    if (!t->empty() && t->front() == '+') t->remove_prefix(1);
    double v = 0;
    auto [p, ec] = std::from_chars(t->data(), t->data() + t->size(), v, std::chars_format::fixed);
    // Rounded to whole numbers, -9999.4 and 99999.4 still take five characters, while either limit
    // would take six.
    if (ec != std::errc() || p != t->data() + t->size() || !std::isfinite(v) || v <= -9999.5 ||
        v >= 99999.5)
      return std::nullopt;
    return static_cast<float>(v);
  }
};

}  // namespace

std::string data_file_format(const Task& task) {
  std::string out;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%i  %i  ", task.opt_mode, task.n);
  out += buf;
  for (int i = 0; i < task.n; ++i)
    for (int j = 0; j < task.n; ++j) {
      // The 6 is only a minimum width: 12345.67 takes eight characters, so the closing blank is
      // what separates the costs.
      std::snprintf(buf, sizeof buf, "%6.2f ", static_cast<double>(task.cost[i][j]));
      out += buf;
    }
  return out;
}

std::optional<Task> data_file_parse(std::string_view text) {
  // Ctrl-Z is the DOS end-of-text mark; whatever follows it is ignored.
  if (auto z = text.find('\x1A'); z != std::string_view::npos) text = text.substr(0, z);
  Reader r{text};
  Task t;
  auto sense = r.integer();
  auto n = r.integer();
  if (!sense || (*sense != kMinimise && *sense != kMaximise)) return std::nullopt;
  if (!n || *n < 1 || *n > kMaxN) return std::nullopt;
  t.opt_mode = *sense;
  t.n = *n;
  for (int i = 0; i < t.n; ++i)
    for (int j = 0; j < t.n; ++j) {
      auto v = r.real();
      if (!v) return std::nullopt;
      t.cost[i][j] = *v;
    }
  r.skip();
  // Blanks after the last cost are accepted, as the writer leaves one there.
  if (r.i != text.size()) return std::nullopt;
  return t;
}

}  // namespace assignment
