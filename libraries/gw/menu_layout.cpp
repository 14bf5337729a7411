// Menu layout.
#include "gw/menu_layout.h"

#include <algorithm>

namespace gw {

// Computes the cells of the menu bar, menu boxes and status line from text widths supplied by the
// caller. Bar and status cells run left to right, and an item without text still gets an empty
// cell, so that result index and item index stay equal.
std::vector<fw::TRect> MenuBarItemRects(const fw::TMenu& menu, int fontH, const TextWidth& width) {
  std::vector<fw::TRect> r;
  int x = 8;
  for (const auto& it : menu.items) {
    int w = it.name.empty() ? 0 : width(it.name) + 16;
    r.emplace_back(x, 1, x + w, fontH + 1);
    x += w;
  }
  return r;
}

fw::TPoint MenuBoxSize(const fw::TMenu& menu, int h, const TextWidth& width) {
  int w = 34;
  for (const auto& it : menu.items) {
    // An unnamed item does not widen the box, but it still counts as a full row in the height.
    if (it.name.empty()) continue;
    int need = width(it.name) + 18;
    if (it.subMenu)
      need = width(it.name) + 42;
    else if (it.command && !it.param.empty())
      need += width(it.param) + 16;
    w = std::max(w, need);
  }
  // With a font height of 16 and three items this is 8 + 2 + 48 = 58; MenuBoxItemRect then places
  // the rows from 5 to 53.
  int height = h / 2 + 2 + h * static_cast<int>(menu.items.size());
  return {w, height};
}

fw::TRect MenuBoxItemRect(int index, int boxWidth, int h) {
  int y = h / 4 + 1 + h * index;
  return fw::TRect(1, y, boxWidth - 1, y + h);
}

fw::TRect PlaceMenuBox(const fw::TRect& bounds, fw::TPoint size) {
  // Each axis is shifted back just far enough to end at the limit.
  int x = bounds.a.x + size.x <= bounds.b.x ? bounds.a.x : bounds.b.x - size.x;
  int y = bounds.a.y + size.y <= bounds.b.y ? bounds.a.y : bounds.b.y - size.y;
  return fw::TRect(x, y, x + size.x, y + size.y);
}

std::vector<std::pair<int, int>> StatusItemSpans(const std::vector<fw::TStatusItem>& items,
                                                 const TextWidth& width) {
  std::vector<std::pair<int, int>> spans;
  int x = 0;
  for (const auto& it : items) {
    if (!it.text || it.text->empty()) {
      spans.emplace_back(x, x);
      continue;
    }
    int w = width(*it.text) + 16;
    spans.emplace_back(x, x + w);
    x += w;
  }
  return spans;
}

}  // namespace gw
