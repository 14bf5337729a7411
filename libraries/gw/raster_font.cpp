// The raster font: header checks, the column-to-row conversion of its
// glyphs, the code page table and the drawing of its characters.
#include "gw/raster_font.h"

#include <algorithm>
#include <array>

#include "gw/primitives.h"

namespace gw {

namespace {

// Box drawing B0h..DFh to the plain signs the font has.
constexpr uint8_t kBox[48] = {
    0x5F, 0x5F, 0x5F, 0xA6, 0xA6, 0xA6, 0xA6, 0x2B, 0x2B, 0xA6, 0xA6, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B,
    0x2B, 0x2D, 0x2D, 0x2B, 0x2D, 0x2B, 0xA6, 0xA6, 0x2B, 0x2B, 0x2D, 0x2D, 0xA6, 0x2D, 0x2B, 0x2D,
    0x2D, 0x2D, 0x2D, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x5F, 0x5F, 0xA6, 0x5F, 0x5F};
// Covers the last sixteen codes, F0h to FFh, which follow no fixed offset.
constexpr uint8_t kTail[16] = {0xAD, 0xB1, 0x5F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8,
                               0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x5F, 0x20};

// Built at compile time: every code first maps to itself, and then the ranges below replace the
// entries from 80h up.
constexpr std::array<uint8_t, 256> kCodes = [] {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c) t[c] = static_cast<uint8_t>(c);
  // The first 48 upper codes move as a block, so 80h becomes C0h. The next loop moves E0h to F0h.
  for (int c = 0x80; c <= 0xAF; ++c) t[c] = static_cast<uint8_t>(c + 0x40);
  for (int c = 0xE0; c <= 0xEF; ++c) t[c] = static_cast<uint8_t>(c + 0x10);
  for (int c = 0; c < 48; ++c) t[0xB0 + c] = kBox[c];
  for (int c = 0; c < 16; ++c) t[0xF0 + c] = kTail[c];
  return t;
}();

// Does not check the length, so create tests the file size before reading a field.
uint16_t le16(const std::vector<uint8_t>& d, size_t at) {
  return static_cast<uint16_t>(d[at] | d[at + 1] << 8);
}
uint32_t le32(const std::vector<uint8_t>& d, size_t at) {
  return le16(d, at) | uint32_t(le16(d, at + 2)) << 16;
}

}  // namespace

uint8_t RasterFontCode(uint8_t ch) { return kCodes[ch]; }

TGwRasterFont* TGwRasterFont::create(std::vector<uint8_t> file) {
  // Set before any test, so that each plain null return below already carries its reason.
  FontResult = frBadFormat;
  const size_t size = file.size();
  if (size < 118) return nullptr;
  const uint16_t version = le16(file, 0);
  if (version != 0x200 && version != 0x300) return nullptr;
  if (le16(file, 66) & 1) {
    FontResult = frVector;
    return nullptr;
  }
  const uint16_t pixW = le16(file, 86), avgW = le16(file, 91), maxW = le16(file, 93);
  const uint32_t fileSize = le32(file, 2);
  // A fixed width has to agree with the average or the widest, and the stored file size must equal
  // the real one and stay below 64K.
  if ((pixW != 0 && pixW != avgW && pixW != maxW) || fileSize >= 0x10000 || fileSize != size)
    return nullptr;
  const bool v3 = version == 0x300;
  if (v3 && size < 148) return nullptr;
  const uint32_t fileFlags = v3 ? le32(file, 118) : 0;
  const uint8_t first = file[95], last = file[96], dflt = file[97];
  // The default character is counted from the first one, so this check keeps the index that entry
  // falls back on inside the table.
  if (first > last || dflt > last - first) return nullptr;
  const size_t entrySize = !v3 ? 4 : (fileFlags & 0x0C) ? 18 : 6;
  const size_t table = v3 ? 148 : 118;
  const size_t count = size_t(last - first) + 1;
  // Codes 32 to 255 in a 2.0 file need 118 + 224 * 4 = 1014 bytes before any glyph data.
  if (table + count * entrySize > size) return nullptr;

  auto* f = new TGwRasterFont;
  f->pixWidth = pixW;
  f->pixHeight = le16(file, 88);
  f->firstCode = first;
  f->lastCode = last;
  f->defaultCode = dflt;
  f->entrySize = static_cast<uint8_t>(entrySize);
  f->tableOffset = static_cast<uint16_t>(table);
  f->baseline = static_cast<int16_t>(le16(file, 74));
  // Bit 0 marks a proportional font, and getCharWidth then uses the width of each glyph.
  f->flags = pixW == 0 ? 1 : 0;
  if (v3) {
    f->flags |= 0x08 | (fileFlags & 0xE0);
    if (fileFlags & 0x0C) f->flags |= 0x04;
    if (fileFlags & 0x0A) f->flags |= 0x01;
  }
  // Every glyph must lie inside the file; each becomes rows of whole bytes.
  const size_t h = f->pixHeight;
  for (size_t i = 0; i < count; ++i) {
    size_t e = table + i * entrySize;
    uint16_t w = le16(file, e);
    size_t at = v3 ? le32(file, e + 2) : le16(file, e + 2);
    size_t cols = (w + 7u) / 8u;
    // Compared by subtraction after testing the offset, so that a huge offset cannot wrap the sum.
    if (at > size || cols * h > size - at) {
      delete f;
      return nullptr;
    }
    f->width_.push_back(w);
    // The start is noted before the glyph's bytes are added, so it points at the first row.
    f->rowAt_.push_back(f->rows_.size());
    // The file holds each byte column from top to bottom. For 2 columns and height 8, row 3 is
    // gathered from bytes 3 and 11 of the glyph.
    for (size_t r = 0; r < h; ++r)
      for (size_t c = 0; c < cols; ++c) f->rows_.push_back(file[at + c * h + r]);
  }
  // Moved only now, since the loop above still reads from it.
  f->data = std::move(file);
  FontResult = frOk;
  return f;
}

TStreamable* TGwRasterFont::load(TStream& s) {
  std::vector<uint8_t> file;
  if (!ReadFontFile(s, file)) return nullptr;
  TGwRasterFont* f = create(std::move(file));
  // A rejected font also marks the stream as failed, while FontResult keeps the reason.
  if (!f) s.fail();
  return f;
}

// Codes the font lacks fall back to the default glyph. With firstCode 32, position 65 is entry 33.
int TGwRasterFont::entry(uint8_t ch) const {
  uint8_t c = RasterFontCode(ch);
  return c < firstCode || c > lastCode ? defaultCode : c - firstCode;
}

int TGwRasterFont::glyphWidth(uint8_t ch) const { return width_[entry(ch)]; }

const uint8_t* TGwRasterFont::glyphRows(uint8_t ch) const {
  return rows_.data() + rowAt_[entry(ch)];
}

int TGwRasterFont::getCharWidth(uint8_t ch) const {
  return (flags & 1) ? glyphWidth(ch) : pixWidth;
}

void TGwRasterFont::charRow(uint8_t ch, int row, uint8_t* buf, int& x) const {
  const int w = glyphWidth(ch), bytes = (w + 7) / 8;
  // A glyph wider than its fixed cell stays inside the cell the caller measured.
  const int shown = std::min(w, getCharWidth(ch));
  if (row >= 0 && row < pixHeight) {
    const uint8_t* r = glyphRows(ch) + row * bytes;
    // Bits are ORed in, so the caller clears the buffer before the first character. With x = 5,
    // glyph pixel 4 sets bit 9, which is byte 1 with mask 0x40.
    for (int i = 0; i < shown; ++i)
      if (r[i >> 3] & (0x80 >> (i & 7)))
        buf[(x + i) >> 3] |= static_cast<uint8_t>(0x80 >> ((x + i) & 7));
  }
  // Advances even for a row outside the glyph, so characters stay aligned on every scan line.
  x += getCharAdvance(ch);
}

void TGwRasterFont::drawChar(int& x, int& y, uint8_t ch, uint8_t dither, uint8_t fg,
                             uint8_t bg) const {
  const int w = glyphWidth(ch), bytes = (w + 7) / 8;
  if (w > 0 && pixHeight > 0) {
    // The glyph gets the width and height header that the bitmap calls expect.
    std::vector<uint8_t> bmp(4 + size_t(bytes) * pixHeight);
    bmp[0] = static_cast<uint8_t>(w);
    bmp[1] = static_cast<uint8_t>(w >> 8);
    bmp[2] = static_cast<uint8_t>(pixHeight);
    bmp[3] = static_cast<uint8_t>(pixHeight >> 8);
    const uint8_t* src = glyphRows(ch);
    for (int r = 0; r < pixHeight; ++r) {
      // The mask thins the glyph row by row before drawing, so a pixel it removes counts as
      // background.
      uint8_t mask = dither == 1 ? DitherMask(r) : 0xFF;
      for (int i = 0; i < bytes; ++i) bmp[4 + size_t(r) * bytes + i] = src[r * bytes + i] & mask;
    }
    GrSetColor(fg);
    // Equal colours ask for a transparent character: only the set pixels are drawn.
    if (bg != fg)
      GrDrawBitmapOpaque(x, y, bmp.data(), fg, bg);
    else
      GrDrawBitmap(x, y, bmp.data(), fg);
  }
  x += getCharAdvance(ch);
}

}  // namespace gw
