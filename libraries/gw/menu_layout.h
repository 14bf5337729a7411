// Pixel layout of the graphic menus: the bar's title cells, a box's size
// and item rows, the box's place in its limits, and the status line's cells.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/geometry.h"
#include "framework/menu.h"
#include "framework/status_line.h"

namespace gw {

// Width in pixels of a text with "~" markers (which take no room).
using TextWidth = std::function<int(std::string_view)>;

// The bar: titles from x 8, each its text width + 16; unnamed items take none.
std::vector<fw::TRect> MenuBarItemRects(const fw::TMenu& menu, int fontH, const TextWidth& width);
// The size of a box for `menu`.
fw::TPoint MenuBoxSize(const fw::TMenu& menu, int fontH, const TextWidth& width);
// Item row `index` of a box `boxWidth` wide.
fw::TRect MenuBoxItemRect(int index, int boxWidth, int fontH);
// A box of `size` placed at bounds.a when it fits, else flush with bounds.b
// (each axis on its own).
fw::TRect PlaceMenuBox(const fw::TRect& bounds, fw::TPoint size);
// The status line's item cells from x 0 (items without text take none).
std::vector<std::pair<int, int>> StatusItemSpans(const std::vector<fw::TStatusItem>& items,
                                                 const TextWidth& width);

}  // namespace gw
