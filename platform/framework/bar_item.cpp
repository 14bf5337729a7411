// BarColors and drawBarItem.
#include "framework/bar_item.h"

#include "framework/text_util.h"

namespace fw {

// Looks up a bar item's four state colours when constructed, so drawing only has to choose among
// them. Items are drawn left to right, each returning the column where the next can start.
BarColors::BarColors(TView& bar)
    : normal(bar.getColor(0x0301)),
      select(bar.getColor(0x0604)),
      normalDisabled(bar.getColor(0x0202)),
      selectDisabled(bar.getColor(0x0505)) {}

uint16_t BarColors::of(bool selected, bool enabled) const {
  if (selected) return enabled ? select : selectDisabled;
  return enabled ? normal : normalDisabled;
}

int drawBarItem(TDrawBuffer& b, int x, std::string_view text, uint16_t color) {
  int len = cstrLen(text);
  // Blanks the padding too: a 4-cell text at x = 0 fills 6 cells.
  b.moveChar(x, ' ', static_cast<uint8_t>(color & 0xFF), len + 2);
  b.moveCStr(x + 1, text, color);
  return x + len + 2;
}

}  // namespace fw
