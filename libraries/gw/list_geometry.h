// Pixel layout of the graphic list viewer: rows of the font's height in
// columns, the item under a point, the focus moves of the keys and how the
// top item follows the focus.
#pragma once

#include <cstdint>

#include "framework/geometry.h"

namespace gw {

using fw::TPoint;
using fw::TRect;

struct ListGeometry {
  TPoint size;  // the view's size
  int numCols = 1;
  int itemH = 14;  // the font's height
  int rows() const { return itemH > 0 ? size.y / itemH : 0; }
  int itemW() const { return numCols > 0 ? size.x / numCols : 0; }
  int perPage() const { return rows() * numCols; }
  // Item `item` with `top` at the first cell (may lie outside the view).
  TRect itemRect(int item, int top) const;
  // The item under a local point, clamped to range - 1; -1 when range is 0.
  int itemAt(TPoint p, int top, int range) const;
};

// The view height cut to whole rows (unchanged when that leaves nothing).
int ListHeight(int height, int itemH);

// The scroll bar steps a list sets.
struct ListSteps {
  int vPage, vArrow, hPage, hArrow;
};
ListSteps ListScrollSteps(const ListGeometry& g);

// The focus a key asks for (before clamping to the range); -1 when the key
// is not a list key.
int ListKeyFocus(uint16_t keyCode, int focused, int top, const ListGeometry& g, int range);

// The top item that shows `item` (one column: just enough; several: whole columns).
int ListTopFor(int item, int top, const ListGeometry& g);

}  // namespace gw

namespace gw {
// The drop-down of a history button: under the button from the input line's
// left edge + 8, eight lines high; above the line when it would pass the
// bottom of the screen. `ownerY` is the owner's top on the screen.
TRect HistoryPopupRect(const TRect& button, int linkLeft, int fontH, int ownerY, int screenH);
}  // namespace gw
