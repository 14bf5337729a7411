// Text on the graphics screen: the 8x8 bitmap font at sizes 1..n and the
// stroked font, horizontal or turned, with justification. Transparent.
#include <cmath>

#include "graph/graph.h"
#include "graph/state.h"
#include "graph/stroke_font.h"
#include "pc/video.h"

namespace graph {

using detail::Canvas;
using detail::clamp16;
using detail::open_machine;
using detail::state;

namespace {

// Text is laid out in box coordinates, u along the text and v down across it, and Placement turns
// those into screen points. draw_text measures the string with TextWidth and TextHeight, shifts
// the box for justification, then hands the Placement to draw_bitmap or draw_stroked. Measuring
// and drawing both read font and size from the shared state(), so these must not change between
// the two. OutTextXY and OutText draw nothing when open_machine() gives null.
const StrokeGlyph* stroke_glyph(uint8_t ch) {
  return ch >= 32 && ch < 127 ? &fonts::kStrokeGlyphs[ch - 32] : nullptr;
}

// Stroked font scale: one pixel per design unit at size 4.
double stroke_scale(int size) { return size / 4.0; }

// Rounds for each glyph, not for the whole string. TextWidth sums these same rounded values, so
// the measured width equals the distance the pen travels. A character outside 32..126 has no glyph
// and adds 0.
int stroke_advance(uint8_t ch, int size) {
  const StrokeGlyph* g = stroke_glyph(ch);
  return g ? static_cast<int>(std::lround((g->right - g->left) * stroke_scale(size))) : 0;
}

// Maps a point (u along the text, v down across it) of the text box to the
// screen, for the box whose top-left corner is (x0, y0).
struct Placement {
  int x0, y0, length;
  bool vertical;
  void map(int u, int v, int& x, int& y) const {
    if (vertical) {
      x = x0 + v;
      // Turned text reads upwards, so u = 0 falls on the lowest row of the box. With y0 = 100 and
      // length = 16, u = 0 gives y = 115 and u = 15 gives y = 100.
      y = y0 + length - 1 - u;
    } else {
      x = x0 + u;
      y = y0 + v;
    }
  }
};

void draw_bitmap(Canvas& c, const Placement& p, std::string_view text, int size, int colour) {
  pc::Machine& m = c.machine();
  for (size_t k = 0; k < text.size(); ++k) {
    const uint8_t* g = pc::glyph8(m, static_cast<uint8_t>(text[k]));
    int base = static_cast<int>(k) * 8 * size;
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col) {
        // The high bit is the leftmost column. Clear bits plot nothing, which leaves the
        // background showing.
        if (!(g[row] & (0x80 >> col))) continue;
        for (int j = 0; j < size; ++j)
          for (int i = 0; i < size; ++i) {
            int x, y;
            p.map(base + col * size + i, row * size + j, x, y);
            c.plot(x, y, colour);
          }
      }
  }
}

void draw_stroked(Canvas& c, const Placement& p, std::string_view text, int size, int colour) {
  double s = stroke_scale(size);
  int top = fonts::kStrokeMetrics.top;
  int pen = 0;
  for (char ch : text) {
    const StrokeGlyph* g = stroke_glyph(static_cast<uint8_t>(ch));
    if (!g) continue;
    bool down = false;
    int lx = 0, ly = 0;
    for (int i = 0; i < g->count; ++i) {
      const StrokePoint& pt = fonts::kStrokePoints[g->first + i];
      // The marker point carries no position. The next real point is plotted alone before lines
      // continue from it, so a stroke of one point still leaves a dot.
      if (pt.x == kPenUp) {
        down = false;
        continue;
      }
      int u = pen + static_cast<int>(std::lround((pt.x - g->left) * s));
      int v = static_cast<int>(std::lround((pt.y - top) * s));
      int x, y;
      p.map(u, v, x, y);
      if (down)
        detail::draw_line(c, lx, ly, x, y, colour, 0xFFFF, kThin, false);
      else
        c.plot(x, y, colour);
      lx = x, ly = y;
      down = true;
    }
    pen += stroke_advance(static_cast<uint8_t>(ch), size);
  }
}

void draw_text(pc::Machine& m, int x, int y, std::string_view text) {
  const auto& t = state().text;
  int w = TextWidth(text), h = TextHeight(text);
  bool vertical = t.direction == kVertical;
  // w and h are measured along and across the text, so a turned string swaps them to get its
  // extents on the screen.
  int bw = vertical ? h : w, bh = vertical ? w : h;
  Canvas c(m);
  int x0 = c.ox() + clamp16(x), y0 = c.oy() + clamp16(y);
  // Right and bottom subtract one less than the extent, so the last pixel lands on the given
  // point: x = 100 with bw = 16 gives x0 = 85 and columns 85..100.
  if (t.horiz == kCentre)
    x0 -= bw / 2;
  else if (t.horiz == kRight)
    x0 -= bw - 1;
  if (t.vert == kCentre)
    y0 -= bh / 2;
  else if (t.vert == kBottom)
    y0 -= bh - 1;
  // The length is w even for turned text, because map() counts it along the text.
  Placement p{x0, y0, w, vertical};
  if (t.font == kTriplexFont)
    draw_stroked(c, p, text, t.size, state().colour);
  else
    draw_bitmap(c, p, text, t.size, state().colour);
}

}  // namespace

int TextWidth(std::string_view text) {
  const auto& t = state().text;
  if (t.font != kTriplexFont) return static_cast<int>(text.size()) * 8 * t.size;
  int w = 0;
  for (char ch : text) w += stroke_advance(static_cast<uint8_t>(ch), t.size);
  return w;
}

int TextHeight(std::string_view) {
  const auto& t = state().text;
  if (t.font != kTriplexFont) return 8 * t.size;
  // Top and bottom are both rows of the glyph, hence the + 1.
  int units = fonts::kStrokeMetrics.bottom - fonts::kStrokeMetrics.top + 1;
  return static_cast<int>(std::lround(units * stroke_scale(t.size)));
}

void OutTextXY(int x, int y, std::string_view text) {
  if (pc::Machine* m = open_machine()) draw_text(*m, x, y, text);
}

void OutText(std::string_view text) {
  pc::Machine* m = open_machine();
  if (!m) return;
  auto& s = state();
  draw_text(*m, s.cpx, s.cpy, text);
  // Only horizontal, left-justified text moves the current position; with other settings it stays
  // where it was.
  if (s.text.direction == kHorizontal && s.text.horiz == kLeft)
    s.cpx = clamp16(s.cpx + TextWidth(text));
}

}  // namespace graph
