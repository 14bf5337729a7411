// The data file reader and the lookup of the typed file name.
#include "data_file.h"

#include <filesystem>
#include <fstream>

#include "pc/cp866.h"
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

std::optional<std::string> FindDataFile(std::string_view cp866_name) {
  namespace fs = std::filesystem;
  if (cp866_name.empty()) return std::nullopt;
  fs::path path(pc::cp866::to_utf8(cp866_name));
  auto readable = [](const fs::path& p) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec)) return false;
    std::ifstream f(p, std::ios::binary);
    return f.good();
  };
  if (readable(path)) return path.string();
  // A name typed in another case than the file's (DOS names had none).
  auto lower = [](std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
  };
  fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");
  std::string want = lower(path.filename().string());
  if (want.empty()) return std::nullopt;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    if (lower(it->path().filename().string()) == want && readable(it->path()))
      return it->path().string();
  return std::nullopt;
}

}  // namespace clusters
