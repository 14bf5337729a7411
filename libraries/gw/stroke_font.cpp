// The stroked font: header checks, metrics and the stroke walk.
#include "gw/stroke_font.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "gw/primitives.h"

namespace gw {

namespace {

// Checks a stroked font file once, then draws from it in place. The creation step tests the
// header, the tables and where each character's steps start, so later drawing can index the data
// block directly. One walk turns a character's steps into line segments for a sink: drawing on the
// screen passes them to GrLine, while row output picks out the pixels of a single row. Sizes and
// coordinates share one scaling, which truncates towards zero and gives 0 for a zero divisor.
int scaled(int v, int mult, int div) { return div ? v * mult / div : 0; }

// A step coordinate: the low six bits, minus 64 when bit 6 is set.
int coord(uint8_t b) { return (b & 0x3F) - ((b & 0x40) ? 64 : 0); }

uint16_t le16(const std::vector<uint8_t>& d, size_t at) {
  return static_cast<uint16_t>(d[at] | d[at + 1] << 8);
}

}  // namespace

TGwStrokeFont* TGwStrokeFont::create(std::vector<uint8_t> file) {
  // Set first, so that every early return below reports a bad format; only the end of the method
  // changes it to frOk.
  FontResult = frBadFormat;
  const size_t size = file.size();
  if (size < 8 || std::memcmp(file.data(), kSignature, 7) != 0) return nullptr;
  size_t mark = 7;
  while (mark < size && mark < 128 && file[mark] != 0x1A) ++mark;
  if (mark >= size || mark >= 128 || mark + 3 > size) return nullptr;
  const size_t h = le16(file, mark + 1);
  if (h + 16 > size) return nullptr;
  const size_t n = le16(file, h + 1);
  const size_t first = file[h + 4];
  // The last code must fit in a byte, and the tables take 3 bytes a character: n two-byte offsets,
  // then n width bytes. The loop below relies on this when it reads the offsets.
  if (n == 0 || first + n - 1 > 255 || h + 16 + 3 * n > size) return nullptr;
  const size_t strokes = h + le16(file, h + 5);
  for (size_t i = 0; i < n; ++i)
    if (strokes + le16(file, h + 16 + 2 * i) + 2 > size) return nullptr;

  auto* f = new TGwStrokeFont;
  f->firstCode = static_cast<uint8_t>(first);
  f->lastCode = static_cast<uint8_t>(first + n - 1);
  f->top = static_cast<int8_t>(file[h + 8]);
  f->bottom = static_cast<int8_t>(file[h + 10]);
  f->baseline = static_cast<int16_t>(f->top - static_cast<int8_t>(file[h + 9]));
  f->offsets = h + 16;
  f->widths = h + 16 + 2 * n;
  f->strokes = strokes;
  f->flags = 3;
  f->data = std::move(file);
  FontResult = frOk;
  return f;
}

TStreamable* TGwStrokeFont::load(TStream& s) {
  std::vector<uint8_t> file;
  if (!ReadFontFile(s, file)) return nullptr;
  TGwStrokeFont* f = create(std::move(file));
  if (!f) s.fail();
  return f;
}

int TGwStrokeFont::width(uint8_t ch) const {
  if (ch < firstCode || ch > lastCode) return -1;
  return data[widths + (ch - firstCode)];
}

int TGwStrokeFont::getHeight() const { return scaled(top - bottom, multY, divY) + 1; }

int TGwStrokeFont::getCharWidth(uint8_t ch) const {
  int w = width(ch);
  return w < 0 ? 0 : scaled(w, multX, divX) + 1;
}

int TGwStrokeFont::getCharAdvance(uint8_t ch) const {
  int w = width(ch);
  // Scales w + 1 in one go, so rounding can differ from getCharWidth: for w = 10 at 1/2 the width
  // is 5 + 1 = 6, the advance 11 / 2 = 5.
  return w < 0 ? 0 : scaled(w + 1, multX, divX);
}

void TGwStrokeFont::walk(int x, int y, uint8_t ch, const LineSink& line) const {
  if (width(ch) < 0) return;
  const int y0 = y + scaled(top, multY, divY);
  size_t at = strokes + le16(data, offsets + 2 * size_t(ch - firstCode));
  int px = x, py = y0;
  // The walk ends at the end mark or, in a damaged file, at the block's end.
  for (; at + 2 <= data.size(); at += 2) {
    uint8_t b1 = data[at], b2 = data[at + 1];
    // Op 0 ends the character, 3 draws, 1 and 2 only move. Bytes 0x85 0xFF at scale 1 draw to (x +
    // 5, y0 + 1).
    int op = (b1 >> 7) * 2 + (b2 >> 7);
    if (op == 0) break;
    // Counted from the character's origin, not from the last point, so truncation errors do not
    // add up.
    int nx = x + scaled(coord(b1), multX, divX), ny = y0 - scaled(coord(b2), multY, divY);
    if (op == 3) line(px, py, nx, ny);
    px = nx;
    py = ny;
  }
}

void TGwStrokeFont::drawChar(int& x, int& y, uint8_t ch, uint8_t, uint8_t fg, uint8_t) const {
  walk(x, y, ch, [fg](int x1, int y1, int x2, int y2) { GrLine(x1, y1, x2, y2, fg); });
  x += getCharAdvance(ch);
}

void TGwStrokeFont::charRow(uint8_t ch, int row, uint8_t* buf, int& x) const {
  const int left = x, right = x + getCharWidth(ch);
  // The pixels of each line that fall on the row, stepped as GrLine steps.
  auto plot = [&](int px, int py) {
    if (py == row && px >= left && px < right && px >= 0)
      buf[px >> 3] |= static_cast<uint8_t>(0x80 >> (px & 7));
  };
  walk(left, 0, ch, [&](int x1, int y1, int x2, int y2) {
    // A line that does not reach the row plots nothing on it.
    if (row < std::min(y1, y2) || row > std::max(y1, y2)) return;
    // Stepping left to right gives a sloping line the same pixels whichever way it was drawn.
    if (x1 > x2) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    int dx = x2 - x1, dy = std::abs(y2 - y1), sy = y2 >= y1 ? 1 : -1, px = x1, py = y1;
    if (dy <= dx) {
      for (int e = 2 * dy - dx; px != x2; ++px) {
        plot(px, py);
        if (e < 0) {
          e += 2 * dy;
        } else {
          e += 2 * dy - 2 * dx;
          py += sy;
        }
      }
    } else {
      for (int e = 2 * dx - dy; py != y2; py += sy) {
        plot(px, py);
        if (e < 0) {
          e += 2 * dx;
        } else {
          e += 2 * dx - 2 * dy;
          ++px;
        }
      }
    }
    // Both loops stop short of the end point; this also gives a zero-length line its dot.
    plot(x2, y2);
  });
  x += getCharAdvance(ch);
}

}  // namespace gw
