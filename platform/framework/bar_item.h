// One item of the one-line bars, the menu bar and the status line: " text "
// in the colour of its state, from the menu palette's four item colours.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/draw_buffer.h"
#include "framework/view.h"

namespace fw {

struct BarColors {
  uint16_t normal, select, normalDisabled, selectDisabled;
  explicit BarColors(TView& bar);
  uint16_t of(bool selected, bool enabled) const;
};

// Draws " text " from column x in colour `color`; returns the column after it.
int drawBarItem(TDrawBuffer& b, int x, std::string_view text, uint16_t color);

}  // namespace fw
