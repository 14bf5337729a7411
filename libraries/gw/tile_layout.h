// Pixel arrangement of desktop windows: the cascade offsets and the tile
// grid of the graphic application (the front-most window is the last).
#pragma once

#include <optional>
#include <vector>

#include "framework/geometry.h"

namespace gw {

// Rectangles for `count` windows, index 0 the back-most; none when they do
// not fit (`minSize` is the last window's smallest size).
std::optional<std::vector<fw::TRect>> CascadeRects(const fw::TRect& r, int count,
                                                   fw::TPoint minSize, int border, int title);
// Index 0 is the first position of the tile (the front-most window).
std::optional<std::vector<fw::TRect>> TileRects(const fw::TRect& r, int count, bool columnsFirst);

}  // namespace gw
