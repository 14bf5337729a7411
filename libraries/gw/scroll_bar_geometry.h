// Pixel geometry of the graphic scroll bar: square arrows at both ends, a
// square thumb between them and the page areas on either side of it.
#pragma once

#include "framework/geometry.h"

namespace gw {

using fw::TPoint;
using fw::TRect;

// Part codes: 0 left arrow, 1 right arrow, 2 page left, 3 page right, 4 up
// arrow, 5 down arrow, 6 page up, 7 page down, 8 thumb; -1 none.
inline constexpr int sbLeftArrow = 0, sbRightArrow = 1, sbPageLeft = 2, sbPageRight = 3,
                     sbUpArrow = 4, sbDownArrow = 5, sbPageUp = 6, sbPageDown = 7, sbIndicator = 8;

struct ScrollBarGeometry {
  ScrollBarGeometry(TPoint size, bool vertical, int value, int min, int max, bool disabled);
  bool vertical;
  int t, l;    // thickness and length
  int track;   // l - 2t
  int m;       // pixels the thumb travels
  int pos;     // P: 1 + the thumb's offset from the first arrow
  bool thumb;  // false when too short or disabled: one page area
  // The part under a view-local point.
  int hitTest(TPoint p) const;
  // The rectangle of a part (view-local); empty for a part that is not there.
  TRect partRect(int part) const;
  // The value a thumb at position `p` (1..m + 1) stands for.
  int valueAt(int p, int min, int max) const;
};

}  // namespace gw
