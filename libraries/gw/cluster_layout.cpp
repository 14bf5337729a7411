// Cluster layout and arrow-key moves.
#include "gw/cluster_layout.h"

#include <algorithm>

#include "framework/constants.h"

namespace gw {

// Arranges items in equal cells, filling each column downwards before starting the next, and
// answers hit tests and arrow keys from those same rectangles. A border of 3 pixels is kept on
// each side, and there is at least one row and column. A height of 62 with a font of 14 gives (62
// - 6) / 14 = 4 rows, so item 5 is in column 1, row 1.
ClusterLayout::ClusterLayout(fw::TPoint size, int fontH, int maxLen, int n)
    : h(fontH), w(maxLen * 8 + fontH + 10), count(n) {
  rows = std::max(1, h > 0 ? (size.y - 6) / h : 1);
  cols = std::max(1, (size.x - 6) / w);
}

fw::TRect ClusterLayout::itemRect(int item) const {
  int c = item / rows, r = item % rows;
  return fw::TRect(w * c + 3, h * r + 3, w * c + 3 + w, h * r + 3 + h);
}

int ClusterLayout::itemAt(fw::TPoint p) const {
  for (int i = 0; i < count; ++i)
    if (itemRect(i).contains(p)) return i;
  return -1;
}

int ClusterLayout::move(uint16_t key, int sel) const {
  if (count <= 0) return sel;
  int last = count - 1;
  int top = itemRect(sel).a.y;
  switch (key) {
    case fw::kbUp:
      return sel == 0 ? last : sel - 1;
    case fw::kbDown:
      return sel >= last ? 0 : sel + 1;
    case fw::kbRight: {
      int i = sel;
      // Steps forward to the first item no higher than the starting one, which is the same row of
      // the next column. With 4 rows, item 1 leads to 5; with 7 items, item 3 finds no such
      // neighbour and stops at the last, 6.
      do {
        if (i >= last) break;
        ++i;
      } while (itemRect(i).a.y < top);
      return i;
    }
    case fw::kbLeft: {
      if (sel == 0) return last;
      int i = sel;
      do {
        --i;
      } while (i > 0 && itemRect(i).a.y > top);
      return i;
    }
    default:
      return sel;
  }
}

}  // namespace gw
