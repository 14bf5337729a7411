// Pixel layout of check boxes and radio buttons: items in columns of the
// font's height, and the moves of the arrow keys between them.
#pragma once

#include <cstdint>

#include "framework/geometry.h"

namespace gw {

struct ClusterLayout {
  ClusterLayout(fw::TPoint size, int fontH, int maxLen, int count);
  int h, w, rows, cols, count;
  fw::TRect itemRect(int item) const;
  // The first item whose rectangle holds the point; -1 when none.
  int itemAt(fw::TPoint p) const;
  // The selection after Up, Down, Left or Right; `sel` for other keys.
  int move(uint16_t keyCode, int sel) const;
};

}  // namespace gw
