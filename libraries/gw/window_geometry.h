// Pixel geometry of graphic windows: the interior inside the frame, the
// smallest size the border and title allow, where the standard scroll bars
// go, and which part of the frame a point falls on.
#pragma once

#include <cstdint>

#include "framework/geometry.h"

namespace gw {

using fw::TPoint;
using fw::TRect;

// What decides a window's frame: its border and title sizes, its flags and
// whether it has a title text.
struct FrameShape {
  int border = 4, title = 18;
  uint8_t flags = 0;
  bool hasTitle = false;
  bool thin() const { return flags & 0x80; }  // a one-pixel frame, no border band
  // A title bar is drawn for a close or zoom box or a title text.
  bool titleBar() const { return hasTitle || (flags & (0x04 | 0x08)); }
};

// The interior of a window of `size` (its own coordinates).
TRect InteriorRect(TPoint size, const FrameShape& f);
// The smallest window size; `hasFrame` false counts border and title as 0.
TPoint WindowMinSize(const FrameShape& f, bool hasFrame);
// Bounds of a standard scroll bar along the interior's right or bottom edge.
TRect StandardScrollBarBounds(const TRect& interior, bool vertical, int barSize);

// The frame parts a mouse press can land on.
enum class FramePart { none, border, body, closeBox, title, zoomBox };
// The inner outline (b - 1 in from the edge; the extent for a thin frame)
// that holds the title bar and the interior.
TRect FrameInner(TPoint size, const FrameShape& f);
FramePart FrameHitTest(TPoint p, TPoint size, const FrameShape& f);
// The close and zoom squares of the title bar.
TRect CloseBoxRect(TPoint size, const FrameShape& f);
TRect ZoomBoxRect(TPoint size, const FrameShape& f);

}  // namespace gw
