// Input line measures.
#include "gw/input_measure.h"

#include <cstdlib>

namespace gw {

// Works in the same pixel coordinates as textRect, adding up character advances from firstPos.
// offset turns a caret index into an x and charAt goes the other way. To scroll, canScroll first
// limits the step to the hidden width, then scrollBy moves whole characters.
int InputMeasure::adv(int index) const {
  return advance(password ? uint8_t{'*'} : static_cast<uint8_t>(text[index]));
}

int InputMeasure::offset(int i) const {
  int x = textRect.a.x;
  if (i >= 0) {
    for (int k = firstPos; k < firstPos + i && k < static_cast<int>(text.size()); ++k) x += adv(k);
  } else {
    for (int k = firstPos + i; k < firstPos; ++k)
      if (k >= 0) x -= adv(k);
  }
  return x;
}

int InputMeasure::charAt(int x) const {
  int n = static_cast<int>(text.size());
  int p = firstPos, cx = textRect.a.x;
  // A character is hit up to its right edge: with 8-pixel characters starting at 10, x 17 finds
  // the first and x 18 the second.
  while (p < n && cx + adv(p) <= x) {
    cx += adv(p);
    ++p;
  }
  return p;
}

int InputMeasure::room(int d) const {
  int n = static_cast<int>(text.size());
  if (d < 0) {
    int w = 0;
    for (int k = 0; k < firstPos && k < n; ++k) w += adv(k);
    return w;
  }
  int w = 0;
  for (int k = firstPos; k < n; ++k) w += adv(k);
  int avail = textRect.b.x - textRect.a.x;
  if (d > 0) return w > avail ? w - avail : 0;
  return w < avail ? w : avail;
}

bool InputMeasure::canScroll(int& delta) const {
  if (delta == 0) return false;
  int r = room(delta);
  if (delta < 0 && -delta > r) delta = -r;
  if (delta > 0 && delta > r) delta = r;
  return r != 0;
}

void InputMeasure::scrollBy(int delta) {
  int n = static_cast<int>(text.size());
  int done = 0;
  // Whole characters may overshoot the step: 10 pixels over 8-pixel characters moves two, 16
  // pixels. Either end of the text stops the loop early.
  while (done < std::abs(delta)) {
    if (delta < 0) {
      if (firstPos == 0) break;
      --firstPos;
      done += adv(firstPos);
    } else {
      if (firstPos >= n) break;
      done += adv(firstPos);
      ++firstPos;
    }
  }
}

int InputMeasure::visibleCount() const {
  int n = static_cast<int>(text.size());
  int x = textRect.a.x, c = 0;
  for (int k = firstPos; k < n && x < textRect.b.x; ++k) {
    x += adv(k);
    ++c;
  }
  return c;
}

int InputMouseDelta(const fw::TRect& r, int mouseX) {
  // A quarter of the width, rounded up: 101 pixels give 104 / 4 = 26.
  int q = (r.b.x - r.a.x + 3) / 4;
  if (mouseX < r.a.x) return -q;
  if (mouseX > r.b.x) return q;
  return 0;
}

int InputCaretScroll(const fw::TRect& r, int x) {
  int step = (r.b.x - r.a.x + 2) / 3;
  // An area without width would otherwise cause a division by zero below.
  if (step <= 0) return 0;
  if (x < r.a.x) {
    int dist = r.a.x - x;
    // Rounds the distance up to whole steps: with a width of 90 the step is 30, and a caret 5
    // pixels to the left scrolls by -30.
    return -((dist + step - 1) / step) * step;
  }
  if (x >= r.b.x) {
    int dist = x - (r.b.x - 1);
    return ((dist + step - 1) / step) * step;
  }
  return 0;
}

}  // namespace gw
