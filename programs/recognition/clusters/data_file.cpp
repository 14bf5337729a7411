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
    rtl::RealRead v =
        token->size() > kMaxToken ? rtl::RealRead{} : rtl::read_real(*token, rtl::kReal48Range);
    if (v.kind == rtl::NumberRead::kNotNumber) return fail(DataFileResult::Status::kNotNumber);
    if (v.kind == rtl::NumberRead::kOutOfRange) return fail(DataFileResult::Status::kOutOfRange);
    r.X[k / N][k % N] = v.value;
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
