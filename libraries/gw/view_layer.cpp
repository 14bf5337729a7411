// The pixel versions of the framework's view routines and the layer's start-up.
#include "gw/view_layer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "framework/group.h"
#include "framework/program.h"
#include "framework/routines.h"
#include "framework/scroller.h"
#include "framework/window.h"
#include "gw/event_driver.h"
#include "gw/frame.h"
#include "gw/image.h"
#include "gw/list_viewer.h"
#include "gw/patcher.h"
#include "gw/primitives.h"
#include "gw/scroll_bar.h"
#include "gw/sys_error.h"
#include "gw/view_services.h"
#include "pc/machine.h"

namespace gw {

// Redirects the framework's view, group, scroller, list and window routines to pixel versions and
// switches the graphics screen on and off. InitViewLayer patches the routine table before it sets
// the video mode, and DoneViewLayer undoes both. Repaints work through a group's clip, which is
// narrowed for one drawing and then set back to the full extent, and the next repaint relies on
// that. The resetCursor routines serve two purposes: they place the caret, or choose the mouse
// cursor while gSelecting is above zero.
uint8_t SVGAMode = 0x29;

namespace {

// A counter rather than a flag, so a nested SelectMouseCursor does not end the outer one's
// selection.
int gSelecting = 0;
// True while a drag outline is on the screen; caret placement and mouse cursor selection then do
// nothing.
bool gDragging = false;
bool gActive = false;
int gExpectedVersion = fw::kViewRoutinesVersion;

using fw::TGroup;
using fw::TPoint;
using fw::TRect;
using fw::TView;

// On a first start a version mismatch leaves DoneViewLayer nothing to undo, because gActive is
// still false; an unknown adapter is found after the patches, which are then removed.
[[noreturn]] void fatal(const char* line, int code) {
  // Nothing stays redirected and the screen is given back before the stop.
  DoneViewLayer();
  std::fputs(line, stdout);
  std::fputs("\n", stdout);
  std::fflush(stdout);
  pc::exit_program(code);
}

void postCursor(TView& v) {
  fw::TEvent e;
  e.what = fw::evCommand;
  e.message.command = cmRestoreCursor;
  e.message.infoPtr = GetViewCursor(&v);
  v.putEvent(e);
}

bool underMouse(const TView& v) { return v.mouseInView(MouseWhere); }

// ---- TView ----

void viewResetCursor(TView& v) {
  // During a selection the caret stays untouched, and a view away from the mouse posts nothing.
  if (gSelecting > 0) {
    if (underMouse(v) && !(v.state & sfGwNoCursor)) postCursor(v);
    return;
  }
  if (gDragging) return;
  const uint16_t need = fw::sfVisible | fw::sfCursorVis | fw::sfFocused;
  if ((v.state & need) != need) {
    HideCaret();
    return;
  }
  // p is carried up owner by owner: a cursor at (3,5) in a view at (10,20) inside a group at
  // (100,50) becomes (13,25), then (113,75). The caret shows only if no level hides it.
  TPoint p = v.cursor;
  TView* cur = &v;
  for (;;) {
    TGroup* g = cur->owner;
    if (!g) {
      PlaceCaret(p, (v.state & fw::sfCursorIns) != 0);
      return;
    }
    p += cur->origin;
    if (!(cur->state & fw::sfVisible) || (cur->state & fw::sfDisabled) ||
        !cur->getBounds().contains(p)) {
      HideCaret();
      return;
    }
    // The list runs front to back and the loop stops at cur, so only siblings in front of it can
    // cover the caret.
    for (TView* s = g->first(); s && s != cur; s = s->next) {
      if ((s->state & fw::sfVisible) && !(s->state & fw::sfDisabled) &&
          s->getBounds().contains(p)) {
        HideCaret();
        return;
      }
    }
    cur = g;
  }
}

void walkUnder(TView& v, TRect r, TView* last) {
  TGroup* g = v.owner;
  if (!g) return;
  // r is in the owner's coordinates. An empty intersection means that r lies wholly outside what
  // the group shows, so the whole of it is handed to the next owner.
  g->clip.intersect(r);
  if (g->clip.isEmpty()) {
    g->clip = g->getExtent();
    r.move(g->origin.x, g->origin.y);
    walkUnder(*g, r, nullptr);
    return;
  }
  g->drawSubViews(v.nextView(), last);
  TRect c = g->clip;
  c.move(g->origin.x, g->origin.y);
  r.move(g->origin.x, g->origin.y);
  // What sticks out of the group is split into the parts below, above, left and right of c. With a
  // clip of (0,10,20,30) and r of (-5,10,30,40), that leaves (-5,30,30,40), nothing, (-5,10,0,30)
  // and (20,10,30,30), before the move by the origin. The parts do not overlap, so nothing is
  // drawn twice on their account.
  TRect strips[4] = {TRect(r.a.x, c.b.y, r.b.x, r.b.y), TRect(r.a.x, r.a.y, r.b.x, c.a.y),
                     TRect(r.a.x, c.a.y, c.a.x, c.b.y), TRect(c.b.x, c.a.y, r.b.x, c.b.y)};
  g->clip = g->getExtent();
  for (auto& s : strips) {
    s.intersect(r);
    if (!s.isEmpty()) walkUnder(*g, s, nullptr);
  }
}

void viewDrawUnderRect(TView& v, TRect& r, TView* last) { walkUnder(v, r, last); }

uint16_t viewGetColor(TView& v, uint16_t color) { return GwGetColor(&v, color); }

// A view without a draw of its own leaves the pixels already there.
void viewDraw(TView&) {}

void viewCalcBounds(TView& v, TRect& bounds, TPoint delta) {
  bounds = v.getBounds();
  if (!v.owner) return;
  auto grow = [&](int& i, int s, int d) {
    if (v.growMode & fw::gfGrowRel) {
      // s is the owner's new size and s - d the old one; half the old size is added to round. An
      // edge at 50 in an owner grown from 100 to 200 goes to (10000 + 50) / 100 = 100. An old size
      // of zero leaves the edge alone.
      if (s - d != 0) i = (i * s + (s - d) / 2) / (s - d);
    } else {
      i += d;
    }
  };
  TPoint s = v.owner->size;
  if (v.growMode & fw::gfGrowLoX) grow(bounds.a.x, s.x, delta.x);
  if (v.growMode & fw::gfGrowHiX) grow(bounds.b.x, s.x, delta.x);
  if (v.growMode & fw::gfGrowLoY) grow(bounds.a.y, s.y, delta.y);
  if (v.growMode & fw::gfGrowHiY) grow(bounds.b.y, s.y, delta.y);
}

void clampSize(TView& v, TRect& b) {
  TPoint mn, mx;
  v.sizeLimits(mn, mx);
  // The top left corner stays. The inner max keeps the clamp's bounds in order, so a maximum below
  // the minimum yields the minimum.
  b.b.x = b.a.x + std::clamp(b.b.x - b.a.x, mn.x, std::max(mn.x, mx.x));
  b.b.y = b.a.y + std::clamp(b.b.y - b.a.y, mn.y, std::max(mn.y, mx.y));
}

void viewLocate(TView& v, TRect& bounds) {
  clampSize(v, bounds);
  TRect old = v.getBounds();
  if (bounds == old) return;
  v.changeBounds(bounds);
  if (v.owner && (v.state & fw::sfVisible)) {
    // Only the views behind are redrawn, and only where the view stood; a framed view adds its new
    // place and one pixel around for the frame.
    TRect r = old;
    if (v.options & fw::ofFramed) {
      r.Union(bounds);
      r.grow(1, 1);
    }
    TGroup* g = v.owner;
    g->clip.intersect(r);
    if (!g->clip.isEmpty()) g->drawSubViews(v.nextView(), nullptr);
    g->clip = g->getExtent();
  }
}

// The XOR outline of a drag, in the owner's coordinates.
void outline(TView& v, const TRect& r) {
  // Drawing the same rectangle twice restores the pixels, so each outline must be erased with
  // exactly the rectangle it was drawn with, before anything else paints there.
  TPoint o = v.owner ? ScreenOrigin(*v.owner) : TPoint{};
  TRect s = r;
  s.move(o.x, o.y);
  DrawBracket b(s);
  uint8_t op = GrGetWriteOp();
  GrSetWriteOp(opXor);
  FullScreenClip();
  GrRectangle(s.a.x, s.a.y, s.b.x - 1, s.b.y - 1, 7);
  GrSetWriteOp(op);
}

TRect keepWithin(TRect r, const TRect& limits, TPoint mn, TPoint mx, bool moving) {
  int w = std::clamp(r.b.x - r.a.x, mn.x, std::max(mn.x, mx.x));
  int h = std::clamp(r.b.y - r.a.y, mn.y, std::max(mn.y, mx.y));
  if (moving) {
    // The inner max pins a rectangle larger than the limits to their top left corner. With limits
    // 0 to 640, a window moved to 600..700 ends at 540..640.
    r.a.x = std::clamp(r.a.x, limits.a.x, std::max(limits.a.x, limits.b.x - w));
    r.a.y = std::clamp(r.a.y, limits.a.y, std::max(limits.a.y, limits.b.y - h));
  }
  r.b.x = std::min(r.a.x + w, limits.b.x);
  r.b.y = std::min(r.a.y + h, limits.b.y);
  // The minimum size comes last and so wins over the limits.
  if (r.b.x - r.a.x < mn.x) r.b.x = r.a.x + mn.x;
  if (r.b.y - r.a.y < mn.y) r.b.y = r.a.y + mn.y;
  return r;
}

void viewDragView(TView& v, fw::TEvent& event, uint8_t mode, TRect& limits, TPoint mn, TPoint mx) {
  int thickness = 0;
  if (event.what == fw::evCommand && event.message.command == fw::cmResize) {
    thickness = event.message.infoInt;
    v.getEvent(event);  // the mouse-down put back by the frame
  }
  v.setState(fw::sfDragging, true);
  gDragging = true;
  TRect r = v.getBounds();
  outline(v, r);
  if (event.what == fw::evMouseDown) {
    TPoint grab = v.owner ? v.owner->makeLocal(event.mouse.where) : event.mouse.where;
    TRect start = r;
    bool left = false, right = false, top = false, bottom = false;
    // A border thickness from cmResize turns the drag into a resize even where dmDragMove is set.
    bool move = (mode & fw::dmDragMove) && thickness == 0;
    if (!move) {
      if (thickness) {
        // Near a corner two tests hold at once, so both edges follow the mouse.
        left = grab.x < start.a.x + thickness;
        right = grab.x >= start.b.x - thickness;
        top = grab.y < start.a.y + thickness;
        bottom = grab.y >= start.b.y - thickness;
      } else {
        right = bottom = true;
      }
    }
    while (v.mouseEvent(event, fw::evMouseMove | fw::evMouseAuto)) {
      TPoint m = v.owner ? v.owner->makeLocal(event.mouse.where) : event.mouse.where;
      TPoint d = m - grab;
      // Each step starts from the original bounds and the total mouse travel, so clamping at a
      // limit does not add up to a drift from the pointer.
      TRect n = start;
      if (move) {
        n.move(d.x, d.y);
      } else {
        // Held a minimum width away from the right edge; otherwise keepWithin would push that edge
        // outwards.
        if (left) n.a.x = std::min(start.a.x + d.x, start.b.x - mn.x);
        if (right) n.b.x = start.b.x + d.x;
        if (top) n.a.y = std::min(start.a.y + d.y, start.b.y - mn.y);
        if (bottom) n.b.y = start.b.y + d.y;
      }
      n = keepWithin(n, limits, mn, mx, move);
      if (!(n == r)) {
        outline(v, r);
        r = n;
        outline(v, r);
      }
    }
    // The outline goes before locate repaints, and gDragging is cleared first so that the caret
    // can be placed again.
    outline(v, r);
    gDragging = false;
    v.locate(r);
  } else {
    TRect save = r;
    bool accepted = false;
    for (;;) {
      v.keyEvent(event);
      uint16_t k = event.keyDown.keyCode;
      bool shift = (event.keyDown.controlKeyState & 0x03) != 0;
      if (k == fw::kbEnter) {
        accepted = true;
        break;
      }
      if (k == fw::kbEsc) break;
      // Arrows step by 8 pixels, the grid to which groupChangeBounds rounds byte-aligned groups.
      TRect n = r;
      int dx = 0, dy = 0;
      switch (k) {
        case fw::kbLeft:
          dx = -8;
          break;
        case fw::kbRight:
          dx = 8;
          break;
        case fw::kbUp:
          dy = -8;
          break;
        case fw::kbDown:
          dy = 8;
          break;
        case fw::kbHome:
          n.move(limits.a.x - n.a.x, 0);
          break;
        case fw::kbEnd:
          n.move(limits.b.x - n.b.x, 0);
          break;
        case fw::kbPgUp:
          n.move(0, limits.a.y - n.a.y);
          break;
        case fw::kbPgDn:
          n.move(0, limits.b.y - n.b.y);
          break;
        default:
          continue;
      }
      bool grow = shift && (mode & fw::dmDragGrow);
      if (grow) {
        n.b.x += dx;
        n.b.y += dy;
      } else if (mode & fw::dmDragMove) {
        n.move(dx, dy);
      }
      n = keepWithin(n, limits, mn, mx, !grow);
      if (!(n == r)) {
        outline(v, r);
        r = n;
        outline(v, r);
      }
    }
    outline(v, r);
    gDragging = false;
    // Only Enter reaches locate; after Esc the view still has its old bounds, since the loop moved
    // nothing but the outline.
    if (accepted)
      v.locate(r);
    else
      r = save;
  }
  gDragging = false;
  v.setState(fw::sfDragging, false);
}

// ---- TGroup ----

void groupInit(TGroup& g) { g.options |= ofGwClipSiblings; }
// Groups get no off-screen buffer here.
void groupGetBuffer(TGroup&) {}

// For the caret the call goes down to the current subview. For the mouse cursor it goes to the
// front-most visible, enabled subview under the mouse.
void groupResetCursor(TGroup& g) {
  if (gSelecting == 0) {
    if (g.current)
      g.current->resetCursor();
    else
      viewResetCursor(g);
    return;
  }
  if (!(g.state & fw::sfVisible) || (g.state & fw::sfDisabled) || !underMouse(g) ||
      (g.state & sfGwNoCursor))
    return;
  TView* sub = g.firstThat([](TView* p) {
    return (p->state & fw::sfVisible) && !(p->state & fw::sfDisabled) && underMouse(*p);
  });
  // Posted before the subview is asked, so that its own cursor command follows the group's.
  postCursor(g);
  if (sub && (sub->state & sfGwNoCursor)) {
    // The group's own cursor applies at once.
    fw::TProgram::pending.what = fw::evNothing;
    SetMouseCursor(GetViewCursor(&g));
  } else if (sub) {
    sub->resetCursor();
  }
}

// Draws v with its clipping against the siblings in front suspended.
void drawUnclipped(TView& v) {
  // Only this one bit is saved, so a view that never had it does not gain it.
  uint16_t save = v.options & ofGwClipSiblings;
  v.options &= static_cast<uint16_t>(~ofGwClipSiblings);
  v.drawView();
  v.options |= save;
}

void groupDrawSubViews(TGroup& g, TView* p, TView* bottom) {
  // With no bottom given, the range runs to the back-most view; with p null as well, nothing is
  // drawn.
  if (!bottom && p) bottom = g.last;
  // When every view of the group follows, the bottom one (a window's frame
  // and background) paints under them all, so that what shows through their
  // transparent pixels is the window's own background.
  if (bottom && p == g.first() && bottom == g.last)
    drawUnclipped(*bottom);
  else if (bottom)
    bottom->drawView();
  // The bottom view is already drawn and is left out of both passes; overlays wait for the second,
  // so they end on top.
  for (TView* q = p; q && q != bottom; q = q->nextView())
    if (!(q->state & sfGwOverlay)) q->drawView();
  for (TView* q = p; q && q != bottom; q = q->nextView())
    if (q->state & sfGwOverlay) q->drawView();
}

void groupDraw(TGroup& g) {
  // With sfGwOwnClip a clip set beforehand is kept for this drawing, but it too is reset to the
  // extent afterwards.
  if (!(g.state & sfGwOwnClip)) g.clip = g.getClipRect();
  g.redraw();
  g.clip = g.getExtent();
}

void groupChangeBounds(TGroup& g, const TRect& b) {
  TRect bounds = b;
  // Rounds the left edge to the nearest multiple of 8 and keeps the width: 21 and 27 both give 24,
  // 28 gives 32. A move that rounds back to the old place ends at the comparison below.
  if (g.dragMode & dmGwByteAlign) {
    int w = bounds.b.x - bounds.a.x;
    bounds.a.x = (bounds.a.x + 4) & ~7;
    bounds.b.x = bounds.a.x + w;
  }
  if (bounds == g.getBounds()) return;
  TGroup* owner = g.owner;
  bool sameSize = bounds.b - bounds.a == g.size;
  // The block copy needs an unchanged size and nothing in front, or the pixels of a covering
  // sibling would move along.
  if (!owner || !sameSize || !(g.state & fw::sfFocused) || owner->first() != &g) {
    fw::defaultRoutines().groupChangeBounds(g, bounds);
    return;
  }
  // The front window moves by a block copy of what shows of it; only the
  // strips that had no source on the screen are drawn.
  TRect old = g.getBounds();
  TPoint org = ScreenOrigin(*owner);
  TRect visible = owner->getExtent();
  visible.intersect(TRect(-org.x, -org.y, GrGetMaxX() + 1 - org.x, GrGetMaxY() + 1 - org.y));
  TRect d = bounds;
  // d is cut to the visible target, s is its source cut again, and d is then derived back from s.
  // In an owner 640 wide, a window going from x = 600..700 to 500..600 has only 600..640 to copy,
  // so d is 500..540 and 540..600 must be drawn.
  d.intersect(visible);
  TRect s = d;
  s.move(old.a.x - bounds.a.x, old.a.y - bounds.a.y);
  s.intersect(visible);
  d = s;
  d.move(bounds.a.x - old.a.x, bounds.a.y - old.a.y);
  if (s.isEmpty()) {
    fw::defaultRoutines().groupChangeBounds(g, bounds);
    return;
  }
  {
    TRect ss = s, ds = d;
    ss.move(org.x, org.y);
    ds.move(org.x, org.y);
    TRect both = ss;
    both.Union(ds);
    DrawBracket bracket(both);
    // A caret left in the area would be copied along with the window.
    EraseCaretIn(both);
    uint8_t op = GrGetWriteOp();
    GrSetWriteOp(opReplace);
    FullScreenClip();
    GrCopyRect(GrGetPage(), ss.a.x, ss.a.y, ss.b.x - 1, ss.b.y - 1, GrGetPage(), ds.a.x, ds.a.y);
    GrSetWriteOp(op);
  }
  // Sets the bounds without a redraw, as most of the picture is already in place.
  g.setBounds(bounds);
  // Each strip is drawn whole, its frame under its subviews (see drawSubViews).
  const TRect strips[4] = {TRect(bounds.a.x, bounds.a.y, bounds.b.x, d.a.y),
                           TRect(bounds.a.x, d.b.y, bounds.b.x, bounds.b.y),
                           TRect(bounds.a.x, d.a.y, d.a.x, d.b.y),
                           TRect(d.b.x, d.a.y, bounds.b.x, d.b.y)};
  // The owner's clip confines each drawing to one strip around the copied part, and must be
  // widened again afterwards.
  for (const TRect& strip : strips) {
    if (strip.isEmpty()) continue;
    owner->clip = strip;
    g.drawView();
  }
  owner->clip = owner->getExtent();
  g.setCursor(g.cursor.x, g.cursor.y);
  if (g.current) g.current->setCursor(g.current->cursor.x, g.current->cursor.y);
}

void groupSetState(TGroup& g, uint16_t aState, bool enable) {
  if (aState == fw::sfVisible && enable) {
    // Shown: the framework's routine draws nothing, the group is drawn once.
    int width = g.size.x;
    // A width of zero makes the extent empty, so whatever the framework's routine draws is clipped
    // away. The clip is derived from the size and has to be recomputed after each change.
    g.size.x = 0;
    g.clip = g.getExtent();
    fw::defaultRoutines().groupSetState(g, aState, enable);
    g.size.x = width;
    g.clip = g.getExtent();
    g.drawView();
  } else {
    fw::defaultRoutines().groupSetState(g, aState, enable);
  }
  // Showing or hiding a group can change which view lies under a mouse that has not moved.
  if (aState == fw::sfVisible && g.owner) SelectMouseCursor(g.owner);
}

void scrollerSetState(fw::TScroller& s, uint16_t aState, bool enable) {
  // The qualified call runs the plain view's part and does not dispatch back to the scroller's own
  // setState.
  s.TView::setState(aState, enable);
}

// Character cells have no place on the pixel screen and are dropped.
void writeCells(TView&, int, int, int, const fw::TCell*) {}

}  // namespace

bool ViewLayerActive() { return gActive; }
bool Dragging() { return gDragging; }

void SelectMouseCursor(TView* v) {
  if (!v || gDragging) return;
  ++gSelecting;
  v->resetCursor();
  --gSelecting;
}

void SetExpectedRoutinesVersionForTests(int version) { gExpectedVersion = version; }

void InitViewLayer(uint8_t aMode) {
  auto& r = fw::routines();
  // Checked before the first patch, so a table of another version is left untouched.
  if (r.version != gExpectedVersion) fatal("Fatal: Version of VIEWS module mismatch !", 221);
  PatchCode(&r.viewResetCursor, &viewResetCursor);
  PatchCode(&r.viewDrawUnderRect, &viewDrawUnderRect);
  PatchCode(&r.viewDragView, &viewDragView);
  PatchCode(&r.viewGetColor, &viewGetColor);
  PatchCode(&r.viewDraw, &viewDraw);
  PatchCode(&r.viewCalcBounds, &viewCalcBounds);
  PatchCode(&r.viewLocate, &viewLocate);
  PatchCode(&r.scrollerSetState, &scrollerSetState);
  PatchCode(&r.scrollBarSetParams, &GwScrollBarSetParams);
  PatchCode(&r.listViewerHandleEvent, &GwListViewerHandleEvent);
  PatchCode(&r.listViewerSetState, &GwListViewerSetState);
  PatchCode(&r.groupInit, &groupInit);
  PatchCode(&r.groupGetBuffer, &groupGetBuffer);
  PatchCode(&r.groupResetCursor, &groupResetCursor);
  PatchCode(&r.groupDrawSubViews, &groupDrawSubViews);
  PatchCode(&r.groupDraw, &groupDraw);
  PatchCode(&r.groupChangeBounds, &groupChangeBounds);
  PatchCode(&r.groupSetState, &groupSetState);
  PatchCode(&r.windowStandardScrollBar, &GwWindowStandardScrollBar);
  PatchCode(&r.windowInitFrame, &GwWindowInitFrame);
  PatchCode(&r.windowSizeLimits, &GwWindowSizeLimits);
  PatchCode(&r.windowGetPalette, &GwWindowGetPalette);
  PatchCode(&r.writeCells, &writeCells);
  // Set before the mode is tried, because DoneViewLayer does nothing without it and fatal below
  // depends on it to remove the patches.
  gActive = true;
  InitGraphPrimitives();
  // Start mode 16 selects entry 6 (16 - 10), so SVGAMode must be set before this call.
  if (aMode == 16) ModeTable[6].bios = SVGAMode;
  GrDetectMode();
  // Start mode 10 keeps a known mode that is already on and otherwise takes the default. 11 to 14
  // and 16 select modes 1 to 4 and 6, so 13 gives 3; other values, such as 99, count as 10 but
  // always set the default mode.
  if (!(GrGetMode() != 0 && aMode == 10)) {
    if (aMode < 10 || (aMode > 14 && aMode != 16)) aMode = 10;
    GrSetMode(aMode == 10 ? GrDefaultMode() : static_cast<uint8_t>(aMode - 10));
  }
  if (GrGetMode() == 0) fatal("Fatal: Unknown graphic adapter mode !", 222);
  InitBuiltInImages();
  InitWaitCursor();
  SetCaretDrawer(nullptr, nullptr);
  InitGraphicMouse();
}

void DoneViewLayer() {
  // A second call, or one before any start, does nothing. Caret and mouse cursor are taken down
  // while the graphics mode is still on.
  if (!gActive) return;
  HideCaret();
  DoneGraphicMouse();
  GrRestoreMode();
  RemovePatches();
  gActive = false;
}

}  // namespace gw
