// Cascade and tile arithmetic.
#include "gw/tile_layout.h"

namespace gw {

// Splits a rectangle into window places, either cascaded or tiled. A cascade shifts only the top
// left corner of each further window, so all share the bottom right one. Both functions return an
// empty list for no windows and nullopt when the room is too small.
std::optional<std::vector<fw::TRect>> CascadeRects(const fw::TRect& r, int count,
                                                   fw::TPoint minSize, int border, int title) {
  if (count <= 0) return std::vector<fw::TRect>{};
  int dx = border, dy = title + border - 2;
  if (r.b.x - r.a.x - count * dx < minSize.x || r.b.y - r.a.y - count * dy < minSize.y)
    return std::nullopt;
  std::vector<fw::TRect> out;
  for (int i = 0; i < count; ++i) {
    fw::TRect q = r;
    q.a.x += i * dx;
    q.a.y += i * dy;
    out.push_back(q);
  }
  return out;
}

// Multiplying before dividing makes neighbours share an edge: 0 to 100 in three parts cuts at 33
// and 66 and ends exactly at 100.
static int Divider(int lo, int hi, int k, int n) { return lo + (hi - lo) * k / n; }

std::optional<std::vector<fw::TRect>> TileRects(const fw::TRect& r, int count, bool columnsFirst) {
  if (count <= 0) return std::vector<fw::TRect>{};
  int i = 0;
  while ((i + 1) * (i + 1) <= count) ++i;
  if (count % i != 0 && count % (i + 1) == 0) ++i;
  if (i < count / i) i = count / i;
  int cols = columnsFirst ? i : count / i;
  int rows = columnsFirst ? count / i : i;
  if ((r.b.x - r.a.x) / cols == 0 || (r.b.y - r.a.y) / rows == 0) return std::nullopt;
  // The last leftOver columns take one row more. Seven windows with columnsFirst give 3 columns, 2
  // rows and d = 4, so the third column holds 3.
  int leftOver = count % cols;
  int d = (cols - leftOver) * rows;
  std::vector<fw::TRect> out;
  for (int p = 0; p < count; ++p) {
    int col, row, used;
    if (p < d) {
      col = p / rows, row = p % rows, used = rows;
    } else {
      col = (p - d) / (rows + 1) + (cols - leftOver);
      row = (p - d) % (rows + 1);
      used = rows + 1;
    }
    out.emplace_back(Divider(r.a.x, r.b.x, col, cols), Divider(r.a.y, r.b.y, row, used),
                     Divider(r.a.x, r.b.x, col + 1, cols), Divider(r.a.y, r.b.y, row + 1, used));
  }
  return out;
}

}  // namespace gw
