// List viewer geometry and key moves.
#include "gw/list_geometry.h"

#include <algorithm>

#include "framework/constants.h"

namespace gw {

// Index and pixel arithmetic for a list filled column by column: a cell's rectangle, the item
// under a point, the focus a key asks for, the top item that follows it, and the place of a
// history popup. Nothing is kept between calls; the caller passes top, focus and range in and
// clamps the focus it gets back. An item before the top is given column -1, which puts its
// rectangle left of the view.
TRect ListGeometry::itemRect(int item, int top) const {
  int r = std::max(1, rows());
  int i = item - top;
  int col = i >= 0 ? i / r : -1, row = i >= 0 ? i % r : 0;
  int w = itemW();
  return TRect(col * w, row * itemH, col * w + w, row * itemH + itemH);
}

int ListGeometry::itemAt(TPoint p, int top, int range) const {
  if (range <= 0) return -1;
  int r = std::max(1, rows()), w = std::max(1, itemW());
  int col = std::clamp(p.x / w, 0, std::max(0, numCols - 1));
  int row = std::clamp(p.y / std::max(1, itemH), 0, r - 1);
  // With 4 rows, top 10 and a point in column 1, row 2 this gives 10 + 4 + 2 = 16, or the last
  // item if the list ends sooner.
  return std::clamp(top + col * r + row, 0, range - 1);
}

int ListHeight(int height, int itemH) {
  if (itemH <= 0 || height / itemH == 0) return height;
  return height / itemH * itemH;
}

ListSteps ListScrollSteps(const ListGeometry& g) {
  ListSteps s{};
  if (g.numCols == 1) {
    s.vPage = g.rows() - 1;
    s.vArrow = 1;
  } else {
    s.vPage = g.rows() * g.numCols;
    s.vArrow = g.rows();
  }
  s.hPage = g.itemW() / 8;
  s.hArrow = 1;
  return s;
}

int ListKeyFocus(uint16_t key, int focused, int top, const ListGeometry& g, int range) {
  int page = g.perPage();
  switch (key) {
    case fw::kbHome:
      return top;
    case fw::kbUp:
      return focused - 1;
    case fw::kbPgUp:
      return focused - page;
    case fw::kbLeft:
      return g.numCols > 1 ? focused - g.rows() : -1;
    case fw::kbRight:
      return g.numCols > 1 ? focused + g.rows() : -1;
    case fw::kbEnd:
      return top + page - 1;
    case fw::kbDown:
      return focused + 1;
    case fw::kbPgDn:
      return focused + page;
    case fw::kbCtrlPgDn:
      return range - 1;
    case fw::kbCtrlPgUp:
      return 0;
    default:
      return -1;
  }
}

int ListTopFor(int item, int top, const ListGeometry& g) {
  int r = std::max(1, g.rows());
  if (g.numCols <= 1) {
    if (item < top) return item;
    if (item >= top + r) return item - r + 1;
    return top;
  }
  if (item < top) return item - item % r;
  // Makes the item's column the last one shown: with 5 rows, 3 columns and top 0, item 17 gives 17
  // - 2 - 10 = 5, so the columns start at 5, 10 and 15.
  if (item >= top + r * g.numCols) return item - item % r - r * (g.numCols - 1);
  return top;
}

}  // namespace gw

namespace gw {
TRect HistoryPopupRect(const TRect& button, int linkLeft, int fontH, int ownerY, int screenH) {
  TRect r = button;
  r.a.x = linkLeft + 8;
  r.a.y = button.b.y - 1;
  r.b.y = r.a.y + 8 * fontH + 2;
  if (r.b.y + ownerY > screenH) {
    // Puts the popup's bottom one pixel below the button's top, the same overlap as when it drops
    // down.
    int up = (button.b.y - button.a.y) + (r.b.y - r.a.y) - 2;
    r.move(0, -up);
  }
  return r;
}
}  // namespace gw
