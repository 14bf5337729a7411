// The bitmap system font: transposed glyphs, fast string output with the
// characters beyond the clip window dropped first.
#include "gw/bitmap_font.h"

#include <algorithm>
#include <vector>

#include "gw/primitives.h"

namespace gw {

// Builds the 8-pixel-wide font and draws strings with it. Glyphs arrive character by character and
// are turned into row order here; load hands its stored glyphs to the same function, and store
// turns them back. Drawing ends in outText, which drops characters outside the clip window,
// gathers the rest into one bitmap and draws that in a single call, while drawChar and outTextBk
// put a filled background under it.
TGwBitmapFont* TGwBitmapFont::create(const uint8_t* src, int height) {
  FontResult = frOk;
  if (!src || height < 1 || height > 255) {
    FontResult = frBadFormat;
    return nullptr;
  }
  auto* f = new TGwBitmapFont;
  f->cellHeight = static_cast<uint8_t>(height);
  f->data.assign(static_cast<size_t>(height) * 256, 0);
  for (int c = 0; c < 256; ++c)
    for (int r = 0; r < height; ++r) f->data[r * 256 + c] = src[c * height + r];
  // The baseline is the bottom row of "Z"; a blank "Z" puts it on the last row.
  f->baseline = static_cast<int16_t>(height - 1);
  // The scan goes backwards from the last row of character 90. At height 16 it starts at 1455, and
  // a first set byte at 1451 gives row 1451 % 16 = 11.
  for (int i = 90 * height + height - 1; i >= 0; --i) {
    if (src[i]) {
      f->baseline = static_cast<int16_t>(i % height);
      break;
    }
  }
  return f;
}

TStreamable* TGwBitmapFont::load(TStream& s) {
  uint16_t size = s.readWord();
  std::vector<uint8_t> tmp(size);
  s.read(tmp.data(), size);
  uint8_t code = s.readByte();
  if (!s.ok()) {
    FontResult = frNoMemory;
    return nullptr;
  }
  // Codes 0 to 2 stand for fixed heights and other values are the height itself. Code 2 means 16
  // rows, so the size must be 4096.
  int height = code == 0 ? 8 : code == 1 ? 14 : code == 2 ? 16 : code;
  if (size != 256 * height) {
    FontResult = frBadFormat;
    s.fail();
    return nullptr;
  }
  return create(tmp.data(), height);
}

void TGwBitmapFont::store(TStream& s) const {
  s.writeWord(static_cast<uint16_t>(256 * cellHeight));
  for (int c = 0; c < 256; ++c)
    for (int r = 0; r < cellHeight; ++r) s.writeByte(data[r * 256 + c]);
  s.writeByte(cellHeight);
}

void TGwBitmapFont::charRow(uint8_t ch, int row, uint8_t* buf, int& x) const {
  if (row >= 0 && row < cellHeight) {
    uint8_t bits = data[row * 256 + ch];
    // Bits are ORed in, so the caller must clear buf first. The glyph may straddle two bytes: x =
    // 5 and i = 4 give pixel 9, which is byte 1, bit 0x40.
    for (int i = 0; i < 8; ++i)
      if (bits & (0x80 >> i)) buf[(x + i) >> 3] |= static_cast<uint8_t>(0x80 >> ((x + i) & 7));
  }
  x += 8;
}

void TGwBitmapFont::drawChar(int& x, int& y, uint8_t ch, uint8_t dither, uint8_t fg,
                             uint8_t bg) const {
  char c = static_cast<char>(ch);
  outTextBk(x, y, std::string_view(&c, 1), dither, fg, bg);
  x += 8;
}

void TGwBitmapFont::outText(int x, int y, std::string_view s, uint8_t dither, uint8_t fg) const {
  int cx1, cy1, cx2, cy2;
  GrGetClip(cx1, cy1, cx2, cy2);
  if (x < cx1) {
    // Only characters wholly left of the window go: x = -20 with cx1 = 0 drops two, and the third
    // starts at -4.
    size_t drop = static_cast<size_t>((cx1 - x) / 8);
    if (drop >= s.size()) return;
    s.remove_prefix(drop);
    x += static_cast<int>(drop) * 8;
  }
  if (x > cx2 || s.empty()) return;
  // A character cut by the right edge is kept: x = 0 with cx2 = 20 keeps three, the last covering
  // 16 to 23.
  size_t keep = static_cast<size_t>((cx2 - x) / 8 + 1);
  if (s.size() > keep) s = s.substr(0, keep);
  int n = static_cast<int>(s.size());
  std::vector<uint8_t> bmp(4 + static_cast<size_t>(n) * cellHeight);
  bmp[0] = static_cast<uint8_t>(n * 8);
  bmp[1] = static_cast<uint8_t>((n * 8) >> 8);
  bmp[2] = cellHeight;
  bmp[3] = 0;
  for (int r = 0; r < cellHeight; ++r) {
    uint8_t mask = dither == 1 ? DitherMask(r) : 0xFF;
    for (int i = 0; i < n; ++i)
      bmp[4 + static_cast<size_t>(r) * n + i] = data[r * 256 + static_cast<uint8_t>(s[i])] & mask;
  }
  GrSetColor(fg);
  GrDrawBitmap(x, y, bmp.data(), fg);
}

void TGwBitmapFont::outTextBk(int x, int y, std::string_view s, uint8_t dither, uint8_t fg,
                              uint8_t bg) const {
  if (s.empty()) return;
  // Equal colours mean a transparent background, so no bar is drawn.
  if (bg != fg) {
    FillSave save = GrGetFill();
    GrSetFillStyle(1, 0, 0);
    GrBar(x, y, x + static_cast<int>(s.size()) * 8 - 1, y + cellHeight - 1, bg);
    GrRestoreFill(save);
  }
  outText(x, y, s, dither, fg);
}

}  // namespace gw
