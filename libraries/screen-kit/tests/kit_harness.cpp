// The kit tests' headless runner.
#include "kit_harness.h"

#include "pc/cp866.h"

namespace kit_test {
namespace {
// Globals, because run_script is given the plain function Entry, which can't carry captures.
std::function<int()> g_body;
const kit::Profile *g_profile = nullptr;

int Entry() {
  // Must come before the body, since kit routines read the running profile and may find state from
  // an earlier run.
  kit::Start(*g_profile);
  return g_body();
}
}  // namespace

testing_support::RunResult RunKit(const kit::Profile &p, std::function<int()> body,
                                  std::string_view script) {
  g_body = std::move(body);
  g_profile = &p;
  return testing_support::run_script("kit", &Entry, script);
}

int AttrAt(const testing_support::RunResult &r, std::string_view snap, int x, int y) {
  const std::string &a = r.snap(snap).attr;
  // A row is 80 cells of two hex digits plus one separator, 161 characters. Cell (23,2) is at 161
  // + 44 = 205.
  std::size_t at = static_cast<std::size_t>((y - 1) * 161 + (x - 1) * 2);
  if (at + 2 > a.size()) return -1;
  return std::stoi(a.substr(at, 2), nullptr, 16);
}

std::string Row(const testing_support::RunResult &r, std::string_view snap, int y) {
  return r.row(snap, y - 1);
}

std::string Text(const testing_support::RunResult &r, std::string_view snap, int x, int y,
                 int len) {
  std::string row = Row(r, snap, y);
  // Row drops trailing blanks, so they are put back for spans that reach past the last visible
  // character.
  row.resize(row.size() + 80, ' ');
  std::string out;
  std::size_t i = 0;
  for (int col = 1; i < row.size() && col < x + len; ++col) {
    std::size_t at = i;
    // Steps by whole characters, as Cyrillic letters and frame lines take several bytes each in
    // UTF-8.
    pc::cp866::decode_utf8(row, i);
    if (col >= x) out.append(row, at, i - at);
  }
  return out;
}

}  // namespace kit_test
