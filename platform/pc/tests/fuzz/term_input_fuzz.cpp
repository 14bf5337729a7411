// Fuzz target of the terminal input decoder: any bytes a terminal or a paste
// can send. The decoding must not depend on how the bytes were split into
// reads, what waits stays bounded, and after the Esc timeout every byte is
// taken (as a key, a mouse report or dropped).
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "pc/term_input.h"

namespace {

using pc::term::Input;
using pc::term::InputDecoder;

bool same(const Input& a, const Input& b) {
  if (a.index() != b.index()) return false;
  if (const auto* k = std::get_if<pc::Key>(&a)) {
    const auto& l = std::get<pc::Key>(b);
    return *k == l && k->shift == l.shift;
  }
  const auto& m = std::get<pc::term::MouseReport>(a);
  const auto& n = std::get<pc::term::MouseReport>(b);
  return m.kind == n.kind && m.col == n.col && m.row == n.row && m.buttons == n.buttons &&
         m.shift == n.shift;
}

void check(const Input& in) {
  if (const auto* m = std::get_if<pc::term::MouseReport>(&in))
    if (m->col < 0 || m->row < 0 || (m->buttons & ~7) != 0) std::abort();
}

void drain(InputDecoder& d, std::vector<Input>& out) {
  while (auto in = d.next()) {
    check(*in);
    out.push_back(*in);
  }
  // What waits for more is at most one sequence cut short.
  if (d.pending_bytes() > InputDecoder::kMaxPending) std::abort();
}

void finish(InputDecoder& d, std::vector<Input>& out) {
  for (int round = 0; d.pending(); ++round) {
    if (round > 8) std::abort();  // the timeout must take what is left
    d.timeout();
    drain(d, out);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);

  InputDecoder whole;
  std::vector<Input> a;
  whole.feed(bytes);
  drain(whole, a);
  finish(whole, a);

  // The same bytes a byte at a time: the same keys.
  InputDecoder split;
  std::vector<Input> b;
  for (char c : bytes) {
    split.feed(std::string_view(&c, 1));
    drain(split, b);
  }
  finish(split, b);
  if (a.size() != b.size()) std::abort();
  for (size_t i = 0; i < a.size(); ++i)
    if (!same(a[i], b[i])) std::abort();
  return 0;
}
