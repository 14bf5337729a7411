// Window geometry: interior, minimum size, scroll bar places, frame parts.
#include "gw/window_geometry.h"

namespace gw {

// Computes window frame geometry from the size and a FrameShape, keeping no state. FrameInner is
// the base of the title boxes and the hit test. With border 4 and title 18, a 200 by 100 window
// has its title bar in rows 3 to 20 and its interior at (4,21,196,96).
TRect InteriorRect(TPoint size, const FrameShape& f) {
  TRect r(0, 0, size.x, size.y);
  int b = f.thin() ? 1 : f.border;
  r.grow(-b, -b);
  if (f.titleBar()) r.a.y += f.title - 1;
  return r;
}

// Border 4 and title 18 give 44 by 26.
TPoint WindowMinSize(const FrameShape& f, bool hasFrame) {
  int b = hasFrame ? f.border : 0, t = hasFrame ? f.title : 0;
  if (f.thin()) b = 1;
  if (!f.titleBar()) t = 1;
  TPoint m;
  m.x = 2 * (b + t);
  m.y = m.x - t;
  return m;
}

// The bar reaches one pixel past the interior.
TRect StandardScrollBarBounds(const TRect& r, bool vertical, int barSize) {
  if (vertical) return TRect(r.b.x + 1 - barSize, r.a.y, r.b.x + 1, r.b.y + 2 - barSize);
  return TRect(r.a.x, r.b.y + 1 - barSize, r.b.x + 2 - barSize, r.b.y + 1);
}

TRect FrameInner(TPoint size, const FrameShape& f) {
  TRect r(0, 0, size.x, size.y);
  if (!f.thin()) r.grow(1 - f.border, 1 - f.border);
  return r;
}

TRect CloseBoxRect(TPoint size, const FrameShape& f) {
  TRect r = FrameInner(size, f);
  return TRect(r.a.x, r.a.y, r.a.x + f.title, r.a.y + f.title);
}

TRect ZoomBoxRect(TPoint size, const FrameShape& f) {
  TRect r = FrameInner(size, f);
  return TRect(r.b.x - f.title, r.a.y, r.b.x, r.a.y + f.title);
}

// Order matters: border and body are ruled out before the boxes, and the rest of the bar is title.
FramePart FrameHitTest(TPoint p, TPoint size, const FrameShape& f) {
  if (!TRect(0, 0, size.x, size.y).contains(p)) return FramePart::none;
  TRect inner = FrameInner(size, f);
  if (!inner.contains(p)) return FramePart::border;
  if (!f.titleBar() || p.y >= inner.a.y + f.title) return FramePart::body;
  if ((f.flags & 0x04) && CloseBoxRect(size, f).contains(p)) return FramePart::closeBox;
  if ((f.flags & 0x08) && ZoomBoxRect(size, f).contains(p)) return FramePart::zoomBox;
  return FramePart::title;
}

}  // namespace gw
