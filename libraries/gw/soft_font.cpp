// The printer soft font: parsing its escape sequences, the code page table
// and the drawing of its characters.
#include "gw/soft_font.h"

#include "gw/primitives.h"

namespace gw {

namespace {

// Turns a block of printer escape sequences into glyph records and draws from them. create keeps
// the whole file and parse walks it once, storing for each glyph its measures and the offset of
// its rows in that block. Character lookups first pass through the code table, so glyphs are
// indexed by font position and not by program character.
constexpr uint8_t k80[48] = {
    0xB4, 0xCF, 0xC5, 0xC0, 0xCC, 0xC8, 0xD4, 0xB5, 0xC1, 0xCD, 0xC9, 0xDD, 0xD1, 0xD9, 0xD8, 0xD0,
    0xDC, 0xD7, 0xD3, 0xC2, 0xCE, 0xCA, 0xC3, 0xCB, 0xEF, 0xDA, 0xDB, 0xBF, 0xBB, 0xBC, 0xBA, 0xBE,
    0xC4, 0xD5, 0xC6, 0xC7, 0xB7, 0xB6, 0xF9, 0xFA, 0xB9, 0xE2, 0xEA, 0xD2, 0xD6, 0xF1, 0xF0, 0xA1};
constexpr uint8_t kE0[18] = {0xE1, 0xE9, 0xA3, 0xA4, 0xA5, 0xE6, 0xE5, 0xA6, 0xA7,
                             0xE8, 0xE7, 0xDF, 0xEB, 0xEC, 0xAD, 0xED, 0xE3, 0xE4};

// Starts as the identity, so characters outside 0x80..0xAF, 0xBD..0xBF and 0xE0..0xF1 keep their
// own code.
constexpr std::array<uint8_t, 256> kCodes = [] {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = static_cast<uint8_t>(c);
  for (int c = 0; c < 48; ++c) t[0x80 + c] = k80[c];
  t[0xBD] = 0xA8;
  t[0xBE] = 0xA9;
  t[0xBF] = 0xAA;
  for (int c = 0; c < 18; ++c) t[0xE0 + c] = kE0[c];
  return t;
}();

// The high byte comes first, and the cast keeps the sign: FF FE gives -2. The caller must have
// checked that both bytes exist.
int16_t be16(const std::vector<uint8_t>& d, size_t at) {
  return static_cast<int16_t>(d[at] << 8 | d[at + 1]);
}

}  // namespace

uint8_t SoftFontCode(uint8_t ch) { return kCodes[ch]; }

TGwSoftFont* TGwSoftFont::create(std::vector<uint8_t> file) {
  if (file.size() >= 0xFFFB) {
    FontResult = frTooLarge;
    return nullptr;
  }
  auto* f = new TGwSoftFont;
  // The block is moved in before parsing because the glyphs refer to it by offset; data must not
  // be changed afterwards.
  f->data = std::move(file);
  if (!f->parse()) {
    delete f;
    FontResult = frBadFormat;
    return nullptr;
  }
  FontResult = frOk;
  return f;
}

TStreamable* TGwSoftFont::load(TStream& s) {
  std::vector<uint8_t> file;
  if (!ReadFontFile(s, file)) return nullptr;
  TGwSoftFont* f = create(std::move(file));
  // A font that cannot be parsed also fails the stream, so later reads do not carry on from a
  // half-understood record.
  if (!f) s.fail();
  return f;
}

// ESC, two command bytes, one to three digits and a terminator, then for
// the descriptors that many bytes, all inside the block.
bool TGwSoftFont::parse() {
  const std::vector<uint8_t>& d = data;
  const size_t size = d.size();
  size_t p = 0;
  int code = 0;
  while (p < size) {
    if (p + 3 > size || d[p] != 0x1B) return false;
    const uint8_t c1 = d[p + 1], c2 = d[p + 2];
    p += 3;
    int n = 0, digits = 0;
    while (p < size && d[p] >= '0' && d[p] <= '9') {
      if (++digits > 3) return false;
      n = n * 10 + (d[p++] - '0');
    }
    if (digits == 0 || p >= size) return false;
    const uint8_t term = d[p++];
    if (c1 == ')' && c2 == 's' && term == 'W') {
      // Comparing with size - p checks that the whole descriptor is present; the minimum of 14
      // covers the fields read here.
      if (n < 14 || size_t(n) > size - p || d[p + 12] != 0) return false;
      baseline = be16(d, p + 6);
      cellWidth = static_cast<uint16_t>(be16(d, p + 8));
      cellHeight = static_cast<uint16_t>(be16(d, p + 10));
    } else if (c1 == '*' && c2 == 'c' && term == 'E') {
      if (n > 255) return false;
      code = n;
      // This command's number is the character code itself and no data follows, so nothing may be
      // skipped below.
      n = 0;
    } else if (c1 == '(' && c2 == 's' && term == 'W') {
      if (n < 16 || size_t(n) > size - p) return false;
      Glyph g;
      g.leftOffset = be16(d, p + 6);
      g.topOffset = be16(d, p + 8);
      g.width = be16(d, p + 10);
      g.height = be16(d, p + 12);
      // The stored advance is in quarter units; 50 becomes 12.
      g.deltaX = static_cast<int16_t>(be16(d, p + 14) / 4);
      if (g.width < 0 || g.height < 0) return false;
      // Rows are padded to whole bytes: a glyph 10 wide and 12 high needs 2 * 12 bytes after the
      // 16 of the header, so n must be at least 40. charRow and drawChar rely on this check and do
      // not test the bounds again.
      if (16 + (size_t(g.width) + 7) / 8 * size_t(g.height) > size_t(n)) return false;
      g.bits = p + 16;
      // The code stays in force until the next code command, and a repeated code replaces the
      // earlier glyph.
      glyphs[code] = g;
    } else {
      return false;
    }
    p += size_t(n);
  }
  return true;
}

int TGwSoftFont::getCharWidth(uint8_t ch) const {
  const Glyph& g = glyph(ch);
  return g.leftOffset + g.width;
}

int TGwSoftFont::getCharAdvance(uint8_t ch) const { return glyph(ch).deltaX; }

void TGwSoftFont::charRow(uint8_t ch, int row, uint8_t* buf, int& x) const {
  const Glyph& g = glyph(ch);
  if (g.bits == kNoBits) return;
  // The glyph's first row lies topOffset above the baseline: baseline 20 and topOffset 15 put it
  // at row 5 of the cell.
  const int gr = row - (baseline - g.topOffset), bytes = (g.width + 7) / 8;
  const int left = x + g.leftOffset;
  if (gr >= 0 && gr < g.height) {
    const uint8_t* r = data.data() + g.bits + size_t(gr) * bytes;
    // Bits are moved singly because the glyph may start inside a byte. They are ORed in, so
    // neighbours already in buf survive; buf must reach as far as the glyph's right edge.
    for (int i = 0; i < g.width; ++i)
      if (left + i >= 0 && (r[i >> 3] & (0x80 >> (i & 7))))
        buf[(left + i) >> 3] |= static_cast<uint8_t>(0x80 >> ((left + i) & 7));
  }
  // The advance applies even when this row misses the glyph, which keeps the following characters
  // aligned in every row.
  x += g.deltaX;
}

void TGwSoftFont::drawChar(int& x, int& y, uint8_t ch, uint8_t dither, uint8_t fg,
                           uint8_t bg) const {
  const Glyph& g = glyph(ch);
  if (g.bits == kNoBits) return;
  x += g.leftOffset;
  const int bytes = (g.width + 7) / 8;
  if (g.width > 0 && g.height > 0) {
    // The bitmap handed to the drawing routines starts with width and height, low byte first,
    // followed by the rows.
    std::vector<uint8_t> bmp(4 + size_t(bytes) * g.height);
    bmp[0] = static_cast<uint8_t>(g.width);
    bmp[1] = static_cast<uint8_t>(g.width >> 8);
    bmp[2] = static_cast<uint8_t>(g.height);
    bmp[3] = static_cast<uint8_t>(g.height >> 8);
    for (int r = 0; r < g.height; ++r) {
      uint8_t mask = dither == 1 ? DitherMask(r) : 0xFF;
      for (int i = 0; i < bytes; ++i)
        bmp[4 + size_t(r) * bytes + i] = data[g.bits + size_t(r) * bytes + i] & mask;
    }
    const int top = y + baseline - g.topOffset;
    GrSetColor(fg);
    // Equal colours ask for a transparent background.
    if (bg != fg)
      GrDrawBitmapOpaque(x, top, bmp.data(), fg, bg);
    else
      GrDrawBitmap(x, top, bmp.data(), fg);
  }
  // leftOffset was already added above, so x moves by deltaX in total.
  x += g.deltaX - g.leftOffset;
}

}  // namespace gw
