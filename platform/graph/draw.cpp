// Drawing primitives: pixels, lines with pattern and thickness, rectangles,
// bars, circles, arcs and flood fill.
#include <algorithm>
#include <cmath>
#include <vector>

#include "graph/graph.h"
#include "graph/state.h"

namespace graph {
namespace detail {

// Turns lines, rectangles, bars, circles, arcs and flood fills into pixels on the open graphics
// screen. Drawing calls first ask open_machine() and do nothing when it returns null. They then
// build a Canvas, which supplies the viewport origin, clamp coordinates to 16 bits and add that
// origin. Lines and rectangles meet in styled_line, which applies the current colour, pattern,
// thickness and write mode, while arcs plot single pixels in the current colour.
void draw_line(Canvas& c, int x1, int y1, int x2, int y2, int colour, uint16_t pattern,
               int thickness, bool xor_mode) {
  int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  bool flat = dx >= dy;
  int err = dx - dy;
  for (int i = 0;; ++i) {
    // The pattern is read from its top bit and repeats every 16 pixels, so 0xF0F0 gives four on,
    // four off. The count starts again with each line.
    if (pattern & (0x8000 >> (i & 15))) {
      c.plot(x1, y1, colour, xor_mode);
      // Thick lines gain one pixel on either side, across the main direction of travel.
      if (thickness == kThick) {
        if (flat) {
          c.plot(x1, y1 - 1, colour, xor_mode);
          c.plot(x1, y1 + 1, colour, xor_mode);
        } else {
          c.plot(x1 - 1, y1, colour, xor_mode);
          c.plot(x1 + 1, y1, colour, xor_mode);
        }
      }
    }
    // Tested after plotting, so both end points are drawn and a line of zero length still gives
    // one pixel.
    if (x1 == x2 && y1 == y2) break;
    int e2 = 2 * err;
    // Both tests use the error from before this step. From (0,0) to (4,2) the points are (0,0),
    // (1,0), (2,1), (3,1), (4,2).
    if (e2 > -dy) err -= dy, x1 += sx;
    if (e2 < dx) err += dx, y1 += sy;
  }
}

}  // namespace detail

using detail::Canvas;
using detail::clamp16;
using detail::open_machine;
using detail::state;

namespace {

void styled_line(Canvas& c, int x1, int y1, int x2, int y2) {
  const auto& s = state();
  detail::draw_line(c, c.ox() + clamp16(x1), c.oy() + clamp16(y1), c.ox() + clamp16(x2),
                    c.oy() + clamp16(y2), s.colour, s.line.pattern, s.line.thickness,
                    s.write_mode == kXor);
}

// The pixel offsets of a circle of radius r, each once.
std::vector<std::pair<int, int>> circle_points(int r) {
  std::vector<std::pair<int, int>> pts;
  if (r <= 0) {
    pts.emplace_back(0, 0);
    return pts;
  }
  // Walks one eighth of the circle and mirrors each point into the other seven.
  int x = r, y = 0, err = 1 - r;
  while (x >= y) {
    const std::pair<int, int> oct[8] = {{x, y},   {y, x},   {-y, x}, {-x, y},
                                        {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
    pts.insert(pts.end(), std::begin(oct), std::end(oct));
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
  // Points on the axes and diagonals are mirrored onto themselves; radius 1 yields 8 entries but 4
  // distinct pixels. Sorting is needed because unique only drops equal neighbours.
  std::sort(pts.begin(), pts.end());
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  return pts;
}

}  // namespace

void MoveTo(int x, int y) {
  state().cpx = clamp16(x);
  state().cpy = clamp16(y);
}
void MoveRel(int dx, int dy) { MoveTo(state().cpx + dx, state().cpy + dy); }

void Line(int x1, int y1, int x2, int y2) {
  pc::Machine* m = open_machine();
  if (!m) return;
  Canvas c(*m);
  styled_line(c, x1, y1, x2, y2);
}

void LineTo(int x, int y) {
  auto& s = state();
  Line(s.cpx, s.cpy, x, y);
  // The current point moves even when graphics are not open and nothing was drawn.
  MoveTo(x, y);
}
void LineRel(int dx, int dy) { LineTo(state().cpx + dx, state().cpy + dy); }

void Rectangle(int x1, int y1, int x2, int y2) {
  pc::Machine* m = open_machine();
  if (!m) return;
  x1 = clamp16(x1), y1 = clamp16(y1), x2 = clamp16(x2), y2 = clamp16(y2);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  Canvas c(*m);
  styled_line(c, x1, y1, x2, y1);
  // A rectangle one row high is drawn once, since a second XOR pass would erase it. The x2 test
  // below does the same for one column.
  if (y2 != y1) styled_line(c, x1, y2, x2, y2);
  // The sides leave out the corners so that XOR drawing keeps them.
  if (y2 - y1 >= 2) {
    styled_line(c, x1, y1 + 1, x1, y2 - 1);
    if (x2 != x1) styled_line(c, x2, y1 + 1, x2, y2 - 1);
  }
}

void Bar(int x1, int y1, int x2, int y2) {
  pc::Machine* m = open_machine();
  if (!m) return;
  Canvas c(*m);
  const auto& s = state();
  // An empty fill still paints, using colour 0.
  int colour = s.fill_style == kEmptyFill ? 0 : s.fill_colour;
  c.fill(c.ox() + clamp16(x1), c.oy() + clamp16(y1), c.ox() + clamp16(x2), c.oy() + clamp16(y2),
         colour);
}

void PutPixel(int x, int y, int colour) {
  pc::Machine* m = open_machine();
  if (!m) return;
  Canvas c(*m);
  c.plot(c.ox() + clamp16(x), c.oy() + clamp16(y), colour);
}

int GetPixel(int x, int y) {
  pc::Machine* m = open_machine();
  if (!m) return 0;
  const auto& v = state().view;
  return m->fb.get(v.x1 + clamp16(x), v.y1 + clamp16(y));
}

void Circle(int x, int y, int radius) { Arc(x, y, 0, 360, radius); }

void Arc(int x, int y, int start_angle, int end_angle, int radius) {
  pc::Machine* m = open_machine();
  if (!m) return;
  Canvas c(*m);
  int cx = c.ox() + clamp16(x), cy = c.oy() + clamp16(y);
  // A negative radius becomes 0, which plots the centre alone.
  int r = std::clamp(radius, 0, 32767);
  int start = ((start_angle % 360) + 360) % 360;
  int span = end_angle - start_angle;
  // Decided from the raw angles, because 0 and 360 both reduce to 0 and would otherwise look like
  // an empty arc.
  bool full = span >= 360 || span <= -360;
  int end = ((end_angle % 360) + 360) % 360;
  // An arc across zero gets an end above 360: 300 to 60 becomes 300 to 420, and a pixel at 10
  // degrees matches as 370.
  if (end < start) end += 360;
  for (auto [dx, dy] : circle_points(r)) {
    if (!full) {
      // Screen y grows downwards, so dy is negated to make angles run counterclockwise.
      double a = std::atan2(-double(dy), double(dx)) * 180.0 / M_PI;
      if (a < 0) a += 360;
      bool in = (a >= start && a <= end) || (a + 360 >= start && a + 360 <= end);
      if (!in) continue;
    }
    c.plot(cx + dx, cy + dy, state().colour);
  }
}

void FloodFill(int x, int y, int border) {
  pc::Machine* m = open_machine();
  if (!m) return;
  Canvas c(*m);
  const auto& s = state();
  int sx = c.ox() + clamp16(x), sy = c.oy() + clamp16(y);
  int mask = m->fb.colours - 1;
  int b = border & mask;
  if (!c.visible(sx, sy) || c.get(sx, sy) == b) return;
  int colour = s.fill_style == kEmptyFill ? 0 : s.fill_colour;
  int w = m->fb.width;
  // Marks pixels already painted. Without it, a fill colour other than the border would count as
  // open again and the loop would not end.
  std::vector<bool> seen(m->fb.pixels.size());
  std::vector<std::pair<int, int>> todo{{sx, sy}};
  auto open = [&](int px, int py) {
    return c.visible(px, py) && !seen[static_cast<size_t>(py) * w + px] && c.get(px, py) != b;
  };
  while (!todo.empty()) {
    auto [px, py] = todo.back();
    todo.pop_back();
    // A pixel can be queued from several neighbours, so it is tested again before its run is
    // widened left and right, painted, and the rows above and below are queued.
    if (!open(px, py)) continue;
    int l = px, r = px;
    while (open(l - 1, py)) --l;
    while (open(r + 1, py)) ++r;
    for (int i = l; i <= r; ++i) {
      seen[static_cast<size_t>(py) * w + i] = true;
      c.plot(i, py, colour);
      if (open(i, py - 1)) todo.emplace_back(i, py - 1);
      if (open(i, py + 1)) todo.emplace_back(i, py + 1);
    }
  }
}

}  // namespace graph
