// The data file reader and the lookup of the typed file name.
#include "data_file.h"

#include <cctype>
#include <cmath>

#include "pc/cp866.h"
#include "pc/dos_view.h"
#include "pc/host_files.h"
#include "rtl/number_format.h"

namespace clusters {
namespace {

// [sign] digits [. digits] [(e|E) [sign] digits], with ".5" and "5." allowed
// as everywhere else numbers are typed.
bool IsNumberText(std::string_view s) {
  size_t i = 0, digits = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));) ++i, ++digits;
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t e = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++e;
    if (e == 0) return false;
  }
  return i == s.size();
}

// The next token, or nothing at the end of the data. A token longer than
// kMaxToken comes back one character too long, which no number is.
std::optional<std::string> NextToken(std::streambuf& in) {
  using T = std::char_traits<char>;
  int ch = in.sgetc();
  while (ch != T::eof() && ch != 26 && ch <= 32) ch = in.snextc();
  if (ch == T::eof() || ch == 26) return std::nullopt;
  std::string token;
  while (ch != T::eof() && ch != 26 && ch > 32) {
    if (token.size() <= kMaxToken) token += static_cast<char>(ch);
    ch = in.snextc();
  }
  return token;
}

}  // namespace

DataFileResult ReadDataValues(std::istream& in, int n, int N) {
  DataFileResult r;
  std::streambuf* buf = in.rdbuf();
  for (int k = 0; buf && k < n * N; ++k) {
    std::optional<std::string> token = NextToken(*buf);
    if (!token) break;
    auto fail = [&](DataFileResult::Status s) {
      DataFileResult bad;
      bad.status = s;
      bad.position = k + 1;
      return bad;
    };
    if (token->size() > kMaxToken || !IsNumberText(*token))
      return fail(DataFileResult::Status::kNotNumber);
    std::optional<double> v = rtl::parse_real(*token);
    if (!v || std::fabs(*v) > kMaxReal) return fail(DataFileResult::Status::kOutOfRange);
    r.X[k / N][k % N] = std::fabs(*v) < kMinReal ? 0.0 : *v;
    r.count = k + 1;
  }
  return r;
}

std::optional<std::string> ReadDataFile(std::string_view cp866_name) {
  if (cp866_name.empty()) return std::nullopt;
  std::string bytes;
  if (pc::files::read_file(pc::dos::HostFile(cp866_name), bytes) != pc::files::ReadStatus::Ok)
    return std::nullopt;
  return bytes;
}

}  // namespace clusters
