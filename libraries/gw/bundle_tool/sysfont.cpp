// The system font's glyphs, the three signs derived from the ROM set's own
// "~", "=", "2" and middle dot so that they match its style.
#include "gw/bundle_tool/sysfont.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "pc/video.h"

namespace gw_bundle {

namespace {

struct Rows {
  int first = -1, last = -1;
};

Rows inked(const uint8_t* g, int H) {
  Rows r;
  for (int y = 0; y < H; ++y)
    if (g[y]) {
      if (r.first < 0) r.first = y;
      r.last = y;
    }
  return r;
}

}  // namespace

std::vector<uint8_t> ProgramGlyphs(int H) {
  const uint8_t* rom = pc::rom_font(H);
  if (!rom) throw std::runtime_error("no ROM set of " + std::to_string(H) + " rows");
  std::vector<uint8_t> f(rom, rom + 256 * H);
  auto glyph = [&](int c) { return rom + c * H; };

  // Approximately equal: the wave of "~" on each of the two bars of "=".
  const uint8_t* tilde = glyph('~');
  const Rows wave = inked(tilde, H);
  std::vector<int> bars;
  for (int y = 0; y < H; ++y)
    if (glyph('=')[y]) bars.push_back(y);
  if (wave.first < 0 || bars.size() != 2) throw std::runtime_error("unexpected \"~\" or \"=\"");
  uint8_t* approx = f.data() + 0xF7 * H;
  std::fill(approx, approx + H, 0);
  for (int bar : bars)
    for (int y = wave.first; y <= wave.last; ++y) {
      int to = bar - (wave.last - y);
      if (to >= 0) approx[to] = tilde[y];
    }

  // Superscript two: "2" at half size (every other row, pairs of columns
  // joined), its top on the top of the digit.
  const uint8_t* two = glyph('2');
  const Rows digit = inked(two, H);
  if (digit.first < 0) throw std::runtime_error("blank \"2\"");
  uint8_t* square = f.data() + 0xFD * H;
  std::fill(square, square + H, 0);
  for (int y = digit.first, to = digit.first; y <= digit.last; y += 2, ++to) {
    uint8_t row = 0;
    for (int pair = 0; pair < 4; ++pair)
      if (two[y] & (0xC0 >> (2 * pair))) row |= static_cast<uint8_t>(0x40 >> pair);
    square[to] = row;
  }

  // The middle dot is the ROM set's own at 0xFA.
  if (inked(glyph(0xFA), H).first < 0) throw std::runtime_error("blank middle dot");
  return f;
}

std::vector<uint8_t> SystemFontGlyphs() { return ProgramGlyphs(kSysFontHeight); }

}  // namespace gw_bundle
