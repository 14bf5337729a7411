// Data file writer and checking reader (see data_file.h).
#include "data_file.h"

#include <vector>

#include "rtl/number_format.h"

namespace tavrimon {
namespace {

// Turns a task into lines of text and back. encode_task writes one value a line in a fixed order,
// with no labels, so decode_task must take the lines in the same order and learns from the two
// counts how many names, estimates and comparisons follow. Counts and ranks are padded with
// blanks, so reading them back relies on rtl::parse_int accepting those. A change to the order or
// the ranges has to be made on both sides.
std::string count_text(int n) { return "  " + std::to_string(n) + " "; }

void line(std::string& out, std::string_view text) {
  out.append(text);
  out += "\r\n";
}

// A text that is no integer and one outside lo..hi, bounds included, both give nullopt, so callers
// need a single test.
std::optional<int> int_in(std::string_view text, int lo, int hi) {
  auto v = rtl::parse_int(text);
  if (!v || *v < lo || *v > hi) return std::nullopt;
  return static_cast<int>(*v);
}

// Accepts 1 to 29 bytes without control codes. The cast matters for Cyrillic letters: where char
// is signed, their bytes from 128 up would be negative and fail the test against 32.
bool valid_name(std::string_view s) {
  if (s.empty() || s.size() > 29) return false;
  for (char c : s)
    if (static_cast<unsigned char>(c) < 32) return false;
  return true;
}

}  // namespace

// Negative zero compares equal to 0, so it is written as "0" and not "-0".
std::string format_g3(float v) {
  // The values written (-1, -0.5, 0, 0.5, 1 and small integers) read the same in "%g".
  return rtl::format_g(v == 0 ? 0.0 : static_cast<double>(v));
}

std::array<std::string, 3> encode_task(const Task& t, int method) {
  std::array<std::string, 3> parts;
  std::string& p1 = parts[0];
  line(p1, method == 1 ? "1" : "0");
  line(p1, count_text(t.k_a));
  line(p1, count_text(t.k_k));
  for (int i = 0; i < t.k_a; ++i) line(p1, t.A[i]);
  for (int i = 0; i < t.k_k; ++i) line(p1, t.K[i]);
  // Values go out criterion by criterion, so with 3 alternatives the fourth value belongs to the
  // second criterion.
  for (int k = 0; k < t.k_k; ++k)
    for (int l = 0; l < t.k_a; ++l)
      line(p1, method == 1 ? t.Elec.A_l_1[k][l] : count_text(t.A_l[k][l]));
  for (int i = 0; i < t.k_k; ++i)
    for (int j = 0; j < t.k_k; ++j) line(parts[1], format_g3(t.K_l[i][j]));
  if (method == 1) {
    for (int i = 0; i < t.k_k; ++i) line(parts[2], format_g3(t.Elec.Extr[i]));
    for (int i = 0; i < t.k_k; ++i) line(parts[2], format_g3(t.Elec.Type[i]));
  }
  return parts;
}

// Works on a copy of `base` and returns nullopt at the first bad line, so a failed read leaves the
// caller's task as it was.
std::optional<Loaded> decode_task(std::string_view bytes, const Task& base, bool fernat) {
  // A DOS text file may end at Ctrl-Z.
  if (auto z = bytes.find('\x1A'); z != std::string_view::npos) bytes = bytes.substr(0, z);
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // Runs one step past the end so that a last line without a line break is still taken.
  for (std::size_t i = 0; i <= bytes.size(); ++i)
    if (i == bytes.size() || bytes[i] == '\r' || bytes[i] == '\n') {
      // Empty pieces are dropped, which makes CR LF a single break. Blank lines vanish too, so an
      // empty name or estimate cannot be stored as a line of its own.
      if (i > start) lines.push_back(bytes.substr(start, i - start));
      start = i + 1;
    }
  std::size_t at = 0;
  auto next = [&]() -> std::optional<std::string_view> {
    if (at >= lines.size()) return std::nullopt;
    return lines[at++];
  };

  Loaded out{0, base};
  Task& t = out.task;
  auto m = next();
  if (!m) return std::nullopt;
  auto method = int_in(*m, 0, 1);
  auto ka = next(), kk = next();
  if (!method || !ka || !kk) return std::nullopt;
  auto n_a = int_in(*ka, 2, 7), n_k = int_in(*kk, 2, 7);
  if (!n_a || !n_k) return std::nullopt;
  out.method = *method;
  t.k_a = static_cast<int16_t>(*n_a);
  t.k_k = static_cast<int16_t>(*n_k);
  // met_el keeps its own counts, which its calculations loop over, so they must follow the task's.
  t.Elec.k_a1 = t.k_a;
  t.Elec.k_k1 = t.k_k;
  // Goes on to kSize to clear the names that `base` may hold beyond the new count.
  for (int i = 0; i < kSize; ++i) {
    if (i < t.k_a) {
      auto s = next();
      if (!s || !valid_name(*s)) return std::nullopt;
      t.A[i] = std::string(*s);
    } else {
      t.A[i].clear();
    }
  }
  for (int i = 0; i < kSize; ++i) {
    if (i < t.k_k) {
      auto s = next();
      if (!s || !valid_name(*s)) return std::nullopt;
      t.K[i] = std::string(*s);
    } else {
      t.K[i].clear();
    }
  }
  for (int k = 0; k < t.k_k; ++k)
    for (int l = 0; l < t.k_a; ++l) {
      auto s = next();
      if (!s) return std::nullopt;
      if (out.method == 1) {
        if (s->size() > 6) return std::nullopt;
        t.Elec.A_l_1[k][l] = std::string(*s);
      } else {
        // Ranks lie in 1..k_a, and equal ranks are accepted.
        auto r = int_in(*s, 1, t.k_a);
        if (!r) return std::nullopt;
        t.A_l[k][l] = static_cast<int16_t>(*r);
      }
    }
  // The comparisons are collected here first, because symmetry can be checked only once both
  // halves are known: 0.5 at [0][1] needs -0.5 at [1][0], and the diagonal must be 0.
  Matrix K_l{};
  for (int i = 0; i < t.k_k; ++i)
    for (int j = 0; j < t.k_k; ++j) {
      auto s = next();
      if (!s) return std::nullopt;
      rtl::RealRead v = rtl::read_real(*s, rtl::kSingleRange);
      if (!v) return std::nullopt;
      float f = static_cast<float>(v.value);
      bool allowed = f == -1 || f == -0.5f || f == 0 || f == 0.5f || f == 1;
      if (!allowed || (i == j && f != 0)) return std::nullopt;
      K_l[i][j] = f == 0 ? 0 : f;
    }
  for (int i = 0; i < t.k_k; ++i)
    for (int j = 0; j < t.k_k; ++j)
      if (K_l[i][j] != (K_l[j][i] == 0 ? 0 : -K_l[j][i])) return std::nullopt;
  for (auto& row : t.K_l) row.fill(0);
  for (int i = 0; i < t.k_k; ++i)
    for (int j = 0; j < t.k_k; ++j) t.K_l[i][j] = K_l[i][j];
  if (out.method == 1) {
    int types = fernat ? 2 : 3;
    // The first pass reads the directions (0..2), the second the types. In the earlier build type
    // 2, yes/no, is refused.
    for (int pass = 0; pass < 2; ++pass)
      for (int i = 0; i < t.k_k; ++i) {
        auto s = next();
        if (!s) return std::nullopt;
        auto v = int_in(*s, 0, pass == 0 ? 2 : types - 1);
        if (!v) return std::nullopt;
        (pass == 0 ? t.Elec.Extr : t.Elec.Type)[i] = static_cast<int16_t>(*v);
      }
    // Every estimate must suit its criterion's type.
    for (int k = 0; k < t.k_k; ++k)
      for (int l = 0; l < t.k_a; ++l) {
        const std::string& e = t.Elec.A_l_1[k][l];
        // Indexes 0 to 4 are graded marks, 5 and 6 yes and no, so "да" (5) fits only a yes/no
        // criterion; -1 fits neither kind.
        int mark = mark_lin::mar_ind(e);
        bool ok = t.Elec.Type[k] == kNumeric ? is_number_text(e)
                  : t.Elec.Type[k] == kYesNo ? mark >= 5
                                             : mark >= 0 && mark < 5;
        if (!ok) return std::nullopt;
      }
  }
  // Lines left over mean that the counts do not match the contents, so the file is refused.
  if (at != lines.size()) return std::nullopt;
  return out;
}

}  // namespace tavrimon
