// Raster font files from 8-pixel-wide glyphs: the header fields the reader
// checks and the usual ones beside them, the character table and the glyph
// bitmaps column by column.
#include "gw/bundle_tool/raster_file.h"

#include <algorithm>
#include <stdexcept>

#include "gw/raster_font.h"

namespace gw_bundle {

namespace {

void put16(std::vector<uint8_t>& b, size_t at, unsigned v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  put16(b, at, v & 0xFFFF);
  put16(b, at + 2, v >> 16);
}

constexpr int kFirst = 0x20, kLast = 0xFF;

// The program character shown at a font position: itself below 80h, else
// the first character translated there; -1 for none.
int sourceOf(int code) {
  if (code < 0x80) return code;
  for (int c = 0x80; c < 256; ++c)
    if (gw::RasterFontCode(static_cast<uint8_t>(c)) == code) return c;
  return -1;
}

}  // namespace

std::vector<uint8_t> MakeRasterFontFile(const RasterFileSpec& sp) {
  const bool v3 = sp.version == 0x300;
  const size_t h = static_cast<size_t>(sp.height);
  const size_t table = v3 ? 148 : 118, entry = v3 ? 6 : 4, count = kLast - kFirst + 1;
  struct Glyph {
    int width;
    std::vector<uint8_t> rows;  // 16 bits a row, bit 15 leftmost
  };
  std::vector<Glyph> glyphs;
  for (int code = kFirst; code <= kLast; ++code) {
    int src = sourceOf(code);
    const uint8_t* g = src > 0 ? sp.glyphs + size_t(src) * h : nullptr;
    uint8_t ink = 0;
    for (size_t r = 0; g && r < h; ++r) ink |= g[r];
    Glyph out;
    if (!ink) {
      out.width = sp.height / 3;  // a space
      out.rows.assign(h, 0);
    } else {
      int left = 0, right = 7;
      while (!(ink & (0x80 >> left))) ++left;
      while (!(ink & (0x80 >> right))) --right;
      out.width = right - left + 2;
      for (size_t r = 0; r < h; ++r) out.rows.push_back(static_cast<uint8_t>(g[r] << left));
    }
    glyphs.push_back(out);
  }
  std::vector<uint8_t> b(table + entry * (count + 1), 0);
  put16(b, 0, static_cast<unsigned>(sp.version));
  const std::string note = "Drawn from the system font's glyphs";
  std::copy(note.begin(), note.end(), b.begin() + 6);
  int maxWidth = 0;
  for (const auto& g : glyphs) maxWidth = std::max(maxWidth, g.width);
  put16(b, 66, 0);                                         // raster
  put16(b, 68, static_cast<unsigned>(sp.height * 3 / 4));  // points
  put16(b, 70, 96);
  put16(b, 72, 96);
  put16(b, 74, static_cast<unsigned>(sp.ascent));
  put16(b, 83, 400);  // weight
  b[85] = 204;        // Cyrillic character set
  put16(b, 86, 0);    // proportional
  put16(b, 88, static_cast<unsigned>(sp.height));
  b[90] = 0x21;  // variable pitch, sans serif
  put16(b, 91, static_cast<unsigned>(glyphs['x' - kFirst].width));
  put16(b, 93, static_cast<unsigned>(maxWidth));
  b[95] = kFirst;
  b[96] = kLast;
  b[97] = '?' - kFirst;
  b[98] = ' ' - kFirst;
  put16(b, 99, static_cast<unsigned>(2 * ((maxWidth + 15) / 16)));
  if (v3) put32(b, 118, 0x12);  // proportional, one colour
  auto offsetField = [&](size_t e, size_t at) {
    if (v3)
      put32(b, e + 2, static_cast<uint32_t>(at));
    else
      put16(b, e + 2, static_cast<unsigned>(at));
  };
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& g = glyphs[i];
    const size_t e = table + i * entry;
    put16(b, e, static_cast<unsigned>(g.width));
    offsetField(e, b.size());
    for (int c = 0; c < (g.width + 7) / 8; ++c)
      for (size_t r = 0; r < h; ++r) b.push_back(c == 0 ? g.rows[r] : static_cast<uint8_t>(0));
  }
  // The closing entry: the end of the bitmaps.
  put16(b, table + count * entry, 8);
  offsetField(table + count * entry, b.size());
  put32(b, 113, static_cast<uint32_t>(table + entry * (count + 1)));  // bits offset
  put32(b, 105, static_cast<uint32_t>(b.size()));                     // face name
  b.insert(b.end(), sp.face.begin(), sp.face.end());
  b.push_back(0);
  if (b.size() >= 0x10000) throw std::runtime_error("raster font too large");
  put32(b, 2, static_cast<uint32_t>(b.size()));
  return b;
}

}  // namespace gw_bundle
