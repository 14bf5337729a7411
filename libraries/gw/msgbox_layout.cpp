// Message box layout.
#include "gw/msgbox_layout.h"

#include <algorithm>

#include "gw/window_geometry.h"

namespace gw {

// Places the icon, text and buttons inside the frame's interior, first computing the dialog size
// if r is empty. Spare width is split into equal gaps around the text and icon, spare height into
// three.
MsgBoxLayout LayoutMessageBox(fw::TRect r, fw::TPoint textSize, fw::TPoint iconSize, int n,
                              int border, int title) {
  bool icon = iconSize.x > 0 && iconSize.y > 0;
  int w = textSize.x, h = textSize.y, gaps = 2;
  if (icon) {
    gaps = 3;
    w += iconSize.x;
    h = std::max(h, iconSize.y);
  }
  if (r.isEmpty())
    r = fw::TRect(0, 0, std::max(w, n * ButtonWidth) + 2 * border + 16 * gaps,
                  2 * border + h + title + ButtonHeight + 60);
  MsgBoxLayout l;
  l.bounds = r;
  FrameShape f{border, title, 0x05, true};
  fw::TRect in = InteriorRect(fw::TPoint{r.b.x - r.a.x, r.b.y - r.a.y}, f);
  int iw = in.b.x - in.a.x, ih = in.b.y - in.a.y;
  int dx = (iw - w) / gaps, dy = (ih - h - ButtonHeight) / 3;
  int x = in.a.x + dx, y = in.a.y + dy;
  if (icon) {
    l.icon = {x, y};
    x += iconSize.x + dx;
    y += (iconSize.y - textSize.y) / 2;
  }
  l.text = {x, y};
  // Equal gaps before, between and after the buttons: an interior 288 wide with two buttons of 120
  // gives 16. With no buttons the divisor is still 1.
  int gap = (iw - n * ButtonWidth) / (n + 1);
  x = in.a.x + gap;
  for (int i = 0; i < n; ++i) {
    l.buttons.push_back({x, in.b.y - dy - ButtonHeight});
    x += ButtonWidth + gap;
  }
  return l;
}

}  // namespace gw
