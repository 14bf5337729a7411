// Reading the text art and turning it into bitmaps and pictures.
#include "gw/bundle_tool/art.h"

#include <sstream>
#include <stdexcept>

namespace gw_bundle {

namespace {

// Turns pictures drawn as text into bitmaps. ParseArt checks the header and every row and throws
// at the first error, so the converters can index rows by width and height without further tests.
// Each converter gets a sized bitmap from blank and changes single pixels through setBit. An empty
// mask or glyph means that the art has no mark calling for one.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

gw::Bitmap blank(int w, int h, int planes, uint8_t fill) {
  // Four header bytes come first, then rows rounded up to whole bytes: 32x32 in 4 planes takes 4 +
  // 4 * 32 * 4 = 516 bytes.
  gw::Bitmap b(4 + size_t((w + 7) / 8) * h * planes, fill);
  b[0] = static_cast<uint8_t>(w);
  b[1] = static_cast<uint8_t>(w >> 8);
  b[2] = static_cast<uint8_t>(h);
  b[3] = static_cast<uint8_t>(h >> 8);
  return b;
}

void setBit(gw::Bitmap& b, int bytesPerRow, int x, int y, bool on) {
  uint8_t& byte = b[4 + size_t(y) * bytesPerRow + size_t(x / 8)];
  uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
  byte = on ? static_cast<uint8_t>(byte | bit) : static_cast<uint8_t>(byte & ~bit);
}

template <typename Pred>
bool any(const Art& a, Pred p) {
  for (const auto& r : a.rows)
    for (char c : r)
      if (p(c)) return true;
  return false;
}

}  // namespace

Art ParseArt(const std::string& text, const std::string& source) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    throw std::runtime_error(source + ":" + std::to_string(lineNo) + ": " + why);
  };
  Art a;
  bool header = false;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') {
      // A leading # makes a comment only before the header. Afterwards it is a cursor mark, so the
      // line must be read as a row; empty lines are skipped throughout.
      if (!header || line.empty()) continue;
    }
    if (!header) {
      std::istringstream h(line);
      std::string kind, word;
      h >> kind >> a.width >> a.height;
      if (kind == "cursor") {
        a.cursor = true;
        h >> word >> a.hotX >> a.hotY;
        if (word != "hotspot") fail("expected the hot spot");
      } else if (kind != "icon") {
        fail("expected \"cursor\" or \"icon\"");
      }
      // One test of the stream covers all the numbers, since a failed read makes the later ones
      // fail too.
      if (!h || a.width < 1 || a.height < 1 || a.width > 640 || a.height > 480) fail("bad size");
      header = true;
      continue;
    }
    if (static_cast<int>(line.size()) != a.width)
      fail("row not " + std::to_string(a.width) + " wide");
    for (char c : line) {
      bool ok = a.cursor ? (c == '.' || c == '#' || c == 'o' || c == 'x')
                         : (c == '.' || hexValue(c) >= 0);
      if (!ok) fail(std::string("unknown mark '") + c + "'");
    }
    a.rows.push_back(line);
  }
  if (!header) fail("no header");
  if (static_cast<int>(a.rows.size()) != a.height)
    fail("not " + std::to_string(a.height) + " rows");
  return a;
}

gw::Bitmap ArtMask(const Art& a) {
  auto painted = [&](char c) { return a.cursor ? (c == '#' || c == 'o') : c != '.'; };
  if (!any(a, painted)) return {};
  // The mask starts with every bit set and painted pixels are cleared, so the padding bits past
  // the width stay set.
  gw::Bitmap b = blank(a.width, a.height, 1, 0xFF);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (painted(a.rows[y][x])) setBit(b, (a.width + 7) / 8, x, y, false);
  return b;
}

gw::Bitmap ArtGlyph(const Art& a) {
  // The mark o is both cleared in the mask and set here, while x is set here only and # is cleared
  // in the mask only.
  auto xored = [](char c) { return c == 'o' || c == 'x'; };
  if (!a.cursor || !any(a, xored)) return {};
  gw::Bitmap b = blank(a.width, a.height, 1, 0);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (xored(a.rows[y][x])) setBit(b, (a.width + 7) / 8, x, y, true);
  return b;
}

gw::Bitmap ArtPicture(const Art& a) {
  const int bpp = (a.width + 7) / 8;
  gw::Bitmap b = blank(a.width, a.height, 4, 0);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      int c = hexValue(a.rows[y][x]);
      // A dot gives -1 and colour 0 has no bits, so both leave the pixel zero. The four planes of
      // a row lie side by side, bpp bytes each: at width 32, plane 2 and x = 5 give bit 69, in
      // byte 8 of the row, where plane 2 begins.
      for (int plane = 0; plane < 4 && c > 0; ++plane)
        if (c & (1 << plane)) setBit(b, bpp * 4, plane * 8 * bpp + x, y, true);
    }
  return b;
}

}  // namespace gw_bundle
