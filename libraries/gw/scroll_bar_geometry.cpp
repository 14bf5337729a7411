// Scroll bar geometry: thumb position, hit test, part rectangles.
#include "gw/scroll_bar_geometry.h"

#include <algorithm>

namespace gw {

// Converts between a scroll bar's value and pixel positions along its long axis. The constructor
// fixes the measures once, and hitTest, partRect and valueAt work from them, so a changed size or
// value needs a new object.
ScrollBarGeometry::ScrollBarGeometry(TPoint size, bool vert, int value, int min, int max,
                                     bool disabled)
    : vertical(vert) {
  t = vertical ? size.x : size.y;
  l = vertical ? size.y : size.x;
  track = l - 2 * t;
  m = t < track ? track - t : track;
  if (max == min)
    pos = 1;
  else
    pos = ((max - min) / 2 + (value - min) * m) / (max - min) + 1;
  thumb = l >= 3 * t && !disabled;
}

int ScrollBarGeometry::hitTest(TPoint p) const {
  int w = vertical ? t : l, h = vertical ? l : t;
  if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) return -1;
  int s = vertical ? p.y : p.x;
  int base = vertical ? 4 : 0;
  if (s < t) return base;
  if (s >= l - t) return base + 1;
  if (l < 3 * t) return -1;
  if (s < t + pos - 1) return base + 2;
  if (s < 2 * t + pos - 1) return sbIndicator;
  return base + 3;
}

TRect ScrollBarGeometry::partRect(int part) const {
  // Along the long axis [a, b), across it [c, d).
  int a = 0, b = 0, c = 0, d = t;
  int k = part == sbIndicator ? 8 : part % 4;
  switch (k) {
    case 0:
      a = 0, b = t;
      break;
    case 1:
      a = l - t, b = l;
      break;
    case 2:
      // Without a thumb this area takes the whole track and part 3 is empty.
      a = t, b = thumb ? t + pos - 1 : l - t;
      c = 1, d = t - 1;
      break;
    case 3:
      if (!thumb) return TRect();
      a = 2 * t + pos - 1, b = l - t;
      c = 1, d = t - 1;
      break;
    case 8:
      if (!thumb) return TRect();
      a = t + pos - 1, b = 2 * t + pos - 1;
      break;
  }
  if (b < a) b = a;
  return vertical ? TRect(c, a, d, b) : TRect(a, c, b, d);
}

int ScrollBarGeometry::valueAt(int p, int min, int max) const {
  if (m <= 0) return min;
  p = std::clamp(p, 1, m + 1);
  // Reverses the constructor's formula, also rounding: position 35 in that example gives (3400 +
  // 34) / 68 = 50.
  return ((p - 1) * (max - min) + m / 2) / m + min;
}

}  // namespace gw
