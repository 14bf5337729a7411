// The pixel measures of the graphic input line: caret offsets, the character
// under a point, the hidden widths on either side and scrolling by pixels in
// whole characters, for a font whose characters may differ in width.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/geometry.h"

namespace gw {

struct InputMeasure {
  std::string_view text;
  int firstPos = 0;
  fw::TRect textRect;
  std::function<int(uint8_t)> advance;  // a character's advance
  bool password = false;                // every character measured as "*"

  int adv(int index) const;  // advance of text[index]
  // x of the caret i characters right of firstPos (left for negative i).
  int offset(int i) const;
  // The caret position under x (left edge of the character under it).
  int charAt(int x) const;
  // d < 0: width hidden left; d > 0: width that does not fit right; 0: visible width.
  int room(int d) const;
  // Limits delta to the room that way; true when there is any.
  bool canScroll(int& delta) const;
  // Moves firstPos a character at a time until |delta| pixels are scrolled.
  void scrollBy(int delta);
  // Characters from firstPos that begin left of textRect.b.x.
  int visibleCount() const;
};

// The scroll step of the mouse over a margin: -Q left, +Q right, else 0.
int InputMouseDelta(const fw::TRect& textRect, int mouseX);
// The scroll that brings a caret at x back into the text area, in steps of a
// third of its width; 0 when it is inside. A caret exactly at the right edge
// counts as outside and scrolls one step: the distance is counted from the
// area's last pixel, so the caret always lands inside (counted from the edge
// itself it would be 0 and the caret would stay on the edge, unseen).
int InputCaretScroll(const fw::TRect& textRect, int caretX);

}  // namespace gw
