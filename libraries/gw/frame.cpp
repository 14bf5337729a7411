// The graphic window frame and the window geometry.
#include "gw/frame.h"

#include <algorithm>
#include <string>

#include "gw/font.h"
#include "gw/image.h"
#include "gw/view_layer.h"
#include "gw/view_services.h"

namespace gw {

// Draws the window's outlines, border bands, title bar and boxes, and turns mouse presses on them
// into resize, move, close and zoom actions. drawFrame paints from the owner window's flags, title
// and size, and handleEvent recomputes the same rectangles for hit testing, so the two must change
// together. Close and zoom are posted as commands, while moving calls the window's dragView
// directly. The free functions at the end give windows the interior, minimum size and palette that
// go with this frame.
TGwFrame::TGwFrame(const fw::TRect& bounds) : TGwFrame(bounds, FrameBorder, FrameTitle) {}

TGwFrame::TGwFrame(const fw::TRect& bounds, int border, int title)
    : fw::TFrame(bounds), borderWidth(border), titleHeight(title) {
  growMode = fw::gfGrowHiX | fw::gfGrowHiY;
  eventMask |= fw::evBroadcast;
  options |= ofGwClipSiblings;
}

// The empty rectangle is a placeholder until LoadViewFields fills in the view; the two words must
// be read in the order store writes them.
TStreamable* TGwFrame::load(TStream& s) {
  auto* f = new TGwFrame(fw::TRect(0, 0, 0, 0));
  LoadViewFields(s, *f);
  f->borderWidth = static_cast<int16_t>(s.readWord());
  f->titleHeight = static_cast<int16_t>(s.readWord());
  return f;
}

void TGwFrame::store(TStream& s) const {
  StoreViewFields(s, *this);
  s.writeWord(static_cast<uint16_t>(borderWidth));
  s.writeWord(static_cast<uint16_t>(titleHeight));
}

// As used by the drawing code, entry 1 is the interior, 2 the lines, 3 and 5 the active title's
// bar and text, 4 and 6 the inactive ones, 7 and 8 the active and inactive border, 9 the resize
// marks, 10 the zoom box face, 11 and 12 the close mark's edges, and 15 the close box face.
const fw::TPalette& TGwFrame::getPalette() const {
  static const fw::TPalette p("\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x0F\x1A\x1B", 15);
  return p;
}

// Null when the owner is not a window, or there is no owner; callers must check.
fw::TWindow* TGwFrame::window() const { return dynamic_cast<fw::TWindow*>(owner); }

void TGwFrame::draw() { drawFrame(true); }

void TGwFrame::setState(uint16_t aState, bool enable) {
  // The old state has to be taken before the base class changes it, so that a call that changes
  // nothing does not repaint. The interior is left alone because its colours do not depend on
  // activity.
  bool was = (state & aState) != 0;
  fw::TView::setState(aState, enable);
  if (aState == fw::sfActive && was != enable && (state & fw::sfExposed)) drawFrame(false);
}

namespace {

uint8_t col(fw::TView& v, int i) { return static_cast<uint8_t>(v.getColor(i) & 0xFF); }

}  // namespace

// Rectangles exclude their right and bottom edges. For a 100 x 80 window with b = 4 and t = 18,
// the outer outline is the full extent, the bands are 2 pixels thick, the inner outline is
// (3,3)-(97,77) and the title bar is (3,3)-(97,21). The interior then starts at y = 21, just below
// the bar's lower line.
void TGwFrame::drawFrame(bool full) {
  fw::TWindow* w = window();
  if (!w) return;
  int W = size.x, H = size.y, b = borderWidth, t = titleHeight;
  uint8_t frameColor = col(*this, 2);
  bool active = state & fw::sfActive;
  uint8_t grip = col(*this, 9);
  uint16_t titleColors = getColor(active ? 0x0305 : 0x0406);
  uint8_t border = col(*this, active ? 7 : 8);
  DrawViewRect(getExtent(), false, frameColor, *this);
  fw::TRect r;
  if (!(w->flags & wfGwThin)) {
    fw::TRect bands[4] = {fw::TRect(1, 1, W - 1, b - 1), fw::TRect(1, H - b + 1, W - 1, H - 1),
                          fw::TRect(1, b - 1, b - 1, H - b + 1),
                          fw::TRect(W - b + 1, b - 1, W - 1, H - b + 1)};
    // Resize marks show only while the window is active and can grow; otherwise each band is one
    // plain strip.
    bool grips = (w->flags & fw::wfGrow) && active;
    for (int i = 0; i < 4; ++i) {
      fw::TRect band = bands[i];
      if (!grips) {
        FillViewRect(band, border, *this);
        continue;
      }
      bool horizontal = i < 2;
      // Horizontal bands start at 1 and vertical ones at b - 1, so the lengths differ to make both
      // marks end at b + t - 1. With b = 4 and t = 18 that is 1 + 20 = 3 + 18 = 21.
      int len = horizontal ? b + t - 2 : t;
      fw::TRect first = band, second = band, mid = band;
      if (horizontal) {
        first.b.x = first.a.x + len;
        second.a.x = second.b.x - len;
        // Grown by one pixel on each side, the middle part shares its long edges with the outer
        // and inner outlines, and its short edges become the dividers beside the marks.
        mid = fw::TRect(first.b.x - 1, band.a.y - 1, second.a.x + 1, band.b.y + 1);
      } else {
        first.b.y = first.a.y + len;
        second.a.y = second.b.y - len;
        mid = fw::TRect(band.a.x - 1, first.b.y - 1, band.b.x + 1, second.a.y + 1);
      }
      FillViewRect(first, grip, *this);
      FillViewRect(second, grip, *this);
      DrawViewRect(mid, false, frameColor, *this);
      fw::TRect inside = mid;
      inside.grow(-1, -1);
      FillViewRect(inside, border, *this);
    }
    r = fw::TRect(b - 1, b - 1, W - b + 1, H - b + 1);
    DrawViewRect(r, false, frameColor, *this);
  } else {
    r = fw::TRect(1, 1, W - 1, H - 1);
  }
  fw::TRect interior = r;
  interior.grow(-1, -1);
  std::string title = w->getTitle(80);
  if ((w->flags & (fw::wfClose | fw::wfZoom)) || !title.empty()) {
    fw::TRect bar(r.a.x, r.a.y, r.b.x, r.a.y + t);
    DrawViewRect(bar, false, frameColor, *this);
    interior.a.y += t - 1;
    fw::TRect text(bar.a.x + 1, bar.a.y, bar.b.x - 1, bar.b.y);
    // The boxes appear only on an active window; without them the title area spreads over their
    // place.
    if ((w->flags & fw::wfClose) && active) {
      drawCloseBox(fw::TRect(bar.a.x, bar.a.y, bar.a.x + t, bar.b.y), false);
      text.a.x = bar.a.x + t;
    }
    if ((w->flags & fw::wfZoom) && active) {
      drawZoomBox(fw::TRect(bar.b.x - t, bar.a.y, bar.b.x, bar.b.y), false);
      text.b.x = bar.b.x - t;
    }
    // Leaves the bar's upper and lower outline visible when the title area is filled.
    text.grow(0, -1);
    FillViewRect(text, static_cast<uint8_t>(titleColors >> 8), *this);
    std::string s = title + " ";
    if (w->number != 0) s += std::to_string(w->number);
    const TGwFont* font = GetViewFont(this);
    if (font && !text.isEmpty()) {
      // Limiting the width makes an overlong title start at the left edge and lose its end. For an
      // area of 60 and a text of 90, tw is 60 and the centring offset is 0 instead of -15.
      int tw = std::min(StrWidth(s, font), text.b.x - text.a.x);
      int th = std::min(font->getHeight(), text.b.y - text.a.y);
      int x = text.a.x + (text.b.x - text.a.x - tw) / 2;
      int y = text.a.y + (text.b.y - text.a.y - th) / 2;
      uint8_t fg = static_cast<uint8_t>(titleColors);
      DrawClipped(
          text,
          [&](const fw::TRect&) {
            // Fonts draw at screen positions, so the view's origin is added to the local x and y.
            fw::TPoint o = ScreenOrigin(*this);
            font->outText(o.x + x, o.y + y, s, 0, fg);
          },
          *this);
    }
  }
  if (full) drawBackground(interior);
}

void TGwFrame::drawCloseBox(const fw::TRect& r, bool pressed) {
  DrawViewRect(r, false, col(*this, 2), *this);
  fw::TRect in = r;
  in.grow(-1, -1);
  FillViewRect(in, col(*this, 15), *this);
  uint16_t c = getColor(0x0B0C);
  // Swapping the two edge colours makes the mark look pushed in. The lower and right lines come
  // last and therefore own the corners they share with the others.
  uint8_t tl = static_cast<uint8_t>(pressed ? c >> 8 : c),
          br = static_cast<uint8_t>(pressed ? c : c >> 8);
  int top = (in.a.y + in.b.y) / 2 - 2;
  int x1 = in.a.x + 3, x2 = in.b.x - 3;
  DrawViewHLine(x1, top, x2 - x1, tl, *this);
  DrawViewVLine(x1, top, 4, tl, *this);
  DrawViewHLine(x1, top + 3, x2 - x1, br, *this);
  DrawViewVLine(x2 - 1, top, 4, br, *this);
}

void TGwFrame::drawZoomBox(const fw::TRect& r, bool pressed) {
  fw::TWindow* w = window();
  // The window counts as zoomed when it is as large as its owner, which selects the down image.
  bool zoomed = w && w->owner && w->size == w->owner->size;
  DrawBevel(
      r, pressed, 10,
      [&](const fw::TRect& in) {
        FillViewRect(in, col(*this, 10), *this);
        TGwImage* im = BuiltInImage(zoomed ? imSmallDown : imSmallUp);
        int x = in.a.x + (in.b.x - in.a.x - im->size.x) / 2;
        int y = in.a.y + (in.b.y - in.a.y - im->size.y) / 2;
        DrawViewImage(x, y, im, *this);
      },
      *this);
}

// Outlines of framed subviews are drawn here, one pixel outside each view. Their bounds are in
// window coordinates, hence the shift by the frame's origin.
void TGwFrame::drawBackground(const fw::TRect& r) {
  FillViewRect(r, col(*this, 1), *this);
  fw::TWindow* w = window();
  if (!w) return;
  uint8_t c = col(*this, 2);
  w->forEach([&](fw::TView* p) {
    if (!(p->state & fw::sfVisible) || !(p->options & fw::ofFramed)) return;
    fw::TRect b = p->getBounds();
    b.grow(1, 1);
    b.move(-origin.x, -origin.y);
    DrawViewRect(b, false, c, *this);
  });
}

// The box is drawn pressed at once, then redrawn only when the pointer crosses its edge. The
// position is tested again after the loop, because the event that ends it may lie elsewhere than
// the last move.
bool TGwFrame::track(fw::TEvent& event, const fw::TRect& box, bool zoomBox) {
  bool inside = true, shown = true;
  auto show = [&](bool pressed) {
    if (zoomBox)
      drawZoomBox(box, pressed);
    else
      drawCloseBox(box, pressed);
  };
  show(true);
  while (mouseEvent(event, fw::evMouseMove | fw::evMouseAuto)) {
    inside = box.contains(makeLocal(event.mouse.where));
    if (inside != shown) {
      show(inside);
      shown = inside;
    }
  }
  inside = box.contains(makeLocal(event.mouse.where));
  if (shown) show(false);
  return inside;
}

void TGwFrame::handleEvent(fw::TEvent& event) {
  fw::TView::handleEvent(event);
  fw::TWindow* w = window();
  if (event.what != fw::evMouseDown || !(state & fw::sfActive) || !w) return;
  fw::TPoint p = makeLocal(event.mouse.where);
  if (!getExtent().contains(p)) return;
  int b = borderWidth, t = titleHeight;
  bool thin = w->flags & wfGwThin;
  fw::TRect inner = getExtent();
  // Gives the inner outline of drawFrame, so a press outside it is on a border band. A thin window
  // keeps its full extent and thus has no resize area.
  if (!thin) inner.grow(1 - b, 1 - b);
  if (!inner.contains(p)) {
    if (w->flags & fw::wfGrow) {
      // The press must be put back before the event is overwritten with the command. infoInt
      // carries b + t, the reach of the corner marks.
      putEvent(event);  // the mouse-down again, for the drag
      event.what = fw::evCommand;
      event.message.command = fw::cmResize;
      event.message.infoPtr = nullptr;
      event.message.infoInt = static_cast<int16_t>(b + t);
      w->handleEvent(event);
    }
    clearEvent(event);
    return;
  }
  // Below the title bar the press is left uncleared, so it stays available to others.
  if (p.y >= inner.a.y + t) return;
  fw::TRect closeBox(inner.a.x, inner.a.y, inner.a.x + t, inner.a.y + t);
  fw::TRect zoomBox(inner.b.x - t, inner.a.y, inner.b.x, inner.a.y + t);
  // Queued rather than handled on the spot, so the window is not closed while its frame is still
  // inside this method; infoPtr names the window meant.
  auto post = [&](uint16_t cmd) {
    fw::TEvent e;
    e.what = fw::evCommand;
    e.message.command = cmd;
    e.message.infoPtr = w;
    putEvent(e);
  };
  if ((w->flags & fw::wfClose) && closeBox.contains(p)) {
    // The zoom box area is excluded only if the window has one; otherwise that end of the bar also
    // drags. A double click zooms instead of dragging when zooming is allowed.
    if (track(event, closeBox, false)) post(closeCommand());
  } else if ((w->flags & fw::wfMove) && !((w->flags & fw::wfZoom) && zoomBox.contains(p))) {
    if (event.mouse.doubleClick && (w->flags & fw::wfZoom)) {
      post(fw::cmZoom);
    } else {
      fw::TRect limits = w->owner ? w->owner->getExtent() : fw::TRect(0, 0, 32767, 32767);
      fw::TPoint mn, mx;
      w->sizeLimits(mn, mx);
      w->dragView(event, static_cast<uint8_t>(w->dragMode | fw::dmDragMove), limits, mn, mx);
    }
  } else if ((w->flags & fw::wfZoom) && zoomBox.contains(p)) {
    if (track(event, zoomBox, true)) post(fw::cmZoom);
  }
  clearEvent(event);
}

// For windows that are not thin this must match the interior of drawFrame: with b = 4 and t = 18,
// a titled 100 x 80 window gives (4,21)-(96,76). The default measures apply if the frame is not a
// TGwFrame.
void GetInteriorRect(fw::TRect& r, const fw::TWindow& w) {
  auto* f = dynamic_cast<const TGwFrame*>(w.frame);
  int b = f ? f->borderWidth : FrameBorder, t = f ? f->titleHeight : FrameTitle;
  r = w.getExtent();
  if (w.flags & wfGwThin)
    r.grow(-1, -1);
  else
    r.grow(-b, -b);
  if ((w.flags & (fw::wfClose | fw::wfZoom)) || !w.title.empty()) r.a.y += t - 1;
}

fw::TFrame* GwWindowInitFrame(fw::TWindow& w) {
  w.dragMode |= dmGwByteAlign;
  return new TGwFrame(w.getExtent());
}

// Replaces the base minimum but keeps its maximum. With b = 4 and t = 18 the minimum is 44 x 26,
// which leaves room for the marks at both ends. Without title or boxes t counts as 1, giving 10 x
// 9.
void GwWindowSizeLimits(fw::TWindow& w, fw::TPoint& min, fw::TPoint& max) {
  w.fw::TView::sizeLimits(min, max);
  auto* f = dynamic_cast<const TGwFrame*>(w.frame);
  int b = f ? f->borderWidth : 0, t = f ? f->titleHeight : 0;
  if (w.flags & wfGwThin) b = 1;
  if (w.title.empty() && !(w.flags & (fw::wfClose | fw::wfZoom))) t = 1;
  min.x = 2 * (b + t);
  min.y = min.x - t;
}

const fw::TPalette& GwWindowGetPalette(const fw::TWindow& w) {
  static const fw::TPalette p0 = [] {
    std::string s;
    for (int i = 0x10; i <= 0x2D; ++i) s += static_cast<char>(i);
    return s;
  }();
  // The explicit length is needed because the string contains zero bytes.
  static const fw::TPalette p1(
      "\x03\x00\x04\x00\x01\x07\x0F\x07\x08\x0F\x00\x01\x09\x03\x00"
      "\x09\x07\x0F\x00\x09\x07\x07\x07\x08\x0F\x00\x07\x01\x00\x00",
      30);
  static const fw::TPalette p2(
      "\x07\x00\x04\x00\x01\x07\x0F\x07\x08\x0F\x00\x08\x00\x07\x00"
      "\x08\x07\x0F\x00\x06\x07\x07\x07\x08\x0F\x00\x07\x00\x00\x00",
      30);
  // Asking for the palette also updates the window's ofGwPaletteRoot option, cleared for palette 0
  // and set for others, so a changed palette number takes effect here.
  auto& mw = const_cast<fw::TWindow&>(w);
  if (w.palette == 0)
    mw.options &= static_cast<uint16_t>(~ofGwPaletteRoot);
  else
    mw.options |= ofGwPaletteRoot;
  return w.palette == 1 ? p1 : w.palette == 2 ? p2 : p0;
}

}  // namespace gw
