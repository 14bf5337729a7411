// Text back end of views and groups: cells written straight to the text page
// where no view in front covers them and every owner's clip allows them;
// shadows darken what lies under them.
#include "framework/text_backend.h"

#include <algorithm>

#include "framework/group.h"
#include "pc/machine.h"

namespace fw::text {

// Puts cells on the text page without an off-screen copy: writeCells asks cellShows about each
// cell, and only those not hidden reach the page. cellShows climbs from the view through its
// owners, testing clips and the siblings in front, so the order in which subviews draw doesn't
// matter. A group's clip is shared state that viewDrawUnderRect and groupDraw narrow for one
// redraw and then put back. Moves and resizes pass from viewDragView through moveGrow and locate
// to viewLocate, which sets the bounds and repaints the area left behind.
CellShow cellShows(const TView& v, int x, int y, TPoint& screen) {
  if (x < 0 || y < 0 || x >= v.size.x || y >= v.size.y) return CellShow::Hidden;
  const TView* p = &v;
  TPoint pt{x + v.origin.x, y + v.origin.y};
  bool shadow = false;
  while (TGroup* g = p->owner) {
    if (!g->clip.contains(pt)) return CellShow::Hidden;
    // Siblings before p in the list lie in front of it, so only they can cover the cell. pt is in
    // the owner's coordinates here, as their bounds are.
    for (TView* s = g->first(); s && s != p; s = s->next) {
      if (!(s->state & sfVisible)) continue;
      TRect b = s->getBounds();
      if (b.contains(pt)) return CellShow::Hidden;
      if (s->state & sfShadow) {
        // With a shadow size of 2 by 1, a sibling at (0,0)-(10,5) shades (2,1)-(12,6); the part
        // under the sibling itself has already returned Hidden. The loop goes on, because a later
        // sibling may still hide a shaded cell.
        b.move(TView::shadowSize.x, TView::shadowSize.y);
        if (b.contains(pt)) shadow = true;
      }
    }
    pt += g->origin;
    p = g;
  }
  screen = pt;
  return shadow ? CellShow::Shadowed : CellShow::Visible;
}

// Cells outside the view are dropped by cellShows, so x and count may overrun its edges, but the
// array must still hold count cells.
void writeCells(TView& v, int x, int y, int count, const TCell* cells) {
  if (!(v.state & sfExposed)) return;
  auto& page = pc::machine().text;
  for (int i = 0; i < count; ++i) {
    TPoint s;
    CellShow c = cellShows(v, x + i, y, s);
    if (c == CellShow::Hidden) continue;
    TCell cell = cells[i];
    if (c == CellShow::Shadowed) cell.attr = TView::shadowAttr;
    page.put(s.x, s.y, cell);
  }
}

void viewResetCursor(TView& v) {
  auto& page = pc::machine().text;
  if ((v.state & (sfVisible | sfCursorVis | sfFocused)) == (sfVisible | sfCursorVis | sfFocused) &&
      (v.state & sfExposed)) {
    TPoint s;
    // A cell in shadow doesn't qualify either: the cursor shows only where the view is fully
    // visible.
    if (cellShows(v, v.cursor.x, v.cursor.y, s) == CellShow::Visible) {
      page.set_cursor(s.x, s.y);
      if (v.state & sfCursorIns)
        page.set_cursor_shape(0, 7);
      else
        page.set_cursor_shape(6, 7);
      return;
    }
  }
  page.set_cursor_shape(0x20, 0);
}

// The rectangle is in the owner's coordinates. The last parameter is ignored, so the redraw runs
// over the whole subview list, limited only by the narrowed clip.
void viewDrawUnderRect(TView& v, TRect& r, TView*) {
  TGroup* g = v.owner;
  if (!g) return;
  TRect save = g->clip;
  g->clip.intersect(r);
  if (!g->clip.isEmpty()) g->drawSubViews(g->first(), nullptr);
  g->clip = save;
}

void viewDraw(TView& v) {
  TDrawBuffer b;
  b.moveChar(0, ' ', v.mapColor(1), v.size.x);
  v.writeLine(0, 0, v.size.x, v.size.y, b);
}

// Maps the low and high bytes separately up the owner chain. If the view's palette has 6 as its
// first entry, index 1 becomes 6, which is then looked up in the owner's palette. An empty palette
// passes the index on, index 0 stays 0, and an index past the end or a zero entry gives errorAttr.
uint16_t viewGetColor(TView& v, uint16_t color) {
  auto map = [&](uint8_t c) -> uint8_t {
    if (c == 0) return 0;
    for (const TView* p = &v; p; p = p->owner) {
      const TPalette& pal = p->getPalette();
      if (!pal.empty()) {
        if (c > pal.size()) return TView::errorAttr;
        c = static_cast<uint8_t>(pal[c - 1]);
        if (c == 0) return TView::errorAttr;
      }
    }
    return c;
  };
  uint8_t lo = map(static_cast<uint8_t>(color & 0xFF));
  uint8_t hi = map(static_cast<uint8_t>(color >> 8));
  return static_cast<uint16_t>(hi << 8 | lo);
}

void viewCalcBounds(TView& v, TRect& bounds, TPoint delta) {
  bounds = v.getBounds();
  if (!v.owner) return;
  TPoint s = v.owner->size;
  auto grow = [&](int& i, int sz, int d) {
    if (v.growMode & gfGrowRel) {
      // The owner already has its new size, so subtracting the delta gives the old one. Half the
      // old size is added to round to nearest: an edge at 5 in an owner going from 40 to 60
      // becomes (300 + 20) / 40 = 8.
      int old = sz - d;
      if (old > 0) i = (i * sz + (old >> 1)) / old;
    } else {
      i += d;
    }
  };
  if (v.growMode & gfGrowLoX) grow(bounds.a.x, s.x, delta.x);
  if (v.growMode & gfGrowHiX) grow(bounds.b.x, s.x, delta.x);
  if (v.growMode & gfGrowLoY) grow(bounds.a.y, s.y, delta.y);
  if (v.growMode & gfGrowHiY) grow(bounds.b.y, s.y, delta.y);
  TPoint mn, mx;
  v.sizeLimits(mn, mx);
  // The near corner stays and the far edge gives way. The upper limit is raised to at least the
  // lower one because std::clamp requires ordered bounds.
  bounds.b.x = bounds.a.x + std::clamp(bounds.b.x - bounds.a.x, mn.x, std::max(mn.x, mx.x));
  bounds.b.y = bounds.a.y + std::clamp(bounds.b.y - bounds.a.y, mn.y, std::max(mn.y, mx.y));
}

void viewLocate(TView& v, TRect& bounds) {
  TPoint mn, mx;
  v.sizeLimits(mn, mx);
  bounds.b.x = bounds.a.x + std::clamp(bounds.b.x - bounds.a.x, mn.x, std::max(mn.x, mx.x));
  bounds.b.y = bounds.a.y + std::clamp(bounds.b.y - bounds.a.y, mn.y, std::max(mn.y, mx.y));
  TRect old = v.getBounds();
  if (bounds == old) return;
  v.changeBounds(bounds);
  if (v.owner && (v.state & sfVisible)) {
    if (v.state & sfShadow) {
      old.b += TView::shadowSize;
      bounds.b += TView::shadowSize;
    }
    // The union covers the old and new places with their shadows, so cells the view has left are
    // repainted as well. The caller's rectangle has been altered by now, by the limits and by the
    // shadow.
    old.Union(bounds);
    v.drawUnderRect(old, nullptr);
  }
}

namespace {

// Moves or sizes `v` to follow `p` (owner coordinates) within the limits.
void moveGrow(TView& v, TPoint p, TPoint s, uint8_t mode, const TRect& limits, TPoint minSize,
              TPoint maxSize) {
  // The size is settled first because the position limits below depend on it.
  s.x = std::clamp(s.x, minSize.x, std::max(minSize.x, maxSize.x));
  s.y = std::clamp(s.y, minSize.y, std::max(minSize.y, maxSize.y));
  // Keeps at least one column and row inside the limits: with limits 0 to 80 and a width of 10, x
  // may run from -9 to 79.
  p.x = std::min(std::max(p.x, limits.a.x - s.x + 1), limits.b.x - 1);
  p.y = std::min(std::max(p.y, limits.a.y - s.y + 1), limits.b.y - 1);
  if (mode & dmLimitLoX) p.x = std::max(p.x, limits.a.x);
  if (mode & dmLimitLoY) p.y = std::max(p.y, limits.a.y);
  if (mode & dmLimitHiX) p.x = std::min(p.x, limits.b.x - s.x);
  if (mode & dmLimitHiY) p.y = std::min(p.y, limits.b.y - s.y);
  TRect r(p.x, p.y, p.x + s.x, p.y + s.y);
  v.locate(r);
}

}  // namespace

// Runs its own event loop and returns only when the mouse button is released or, from the
// keyboard, on Enter or Esc.
void viewDragView(TView& v, TEvent& event, uint8_t mode, TRect& limits, TPoint minSize,
                  TPoint maxSize) {
  v.setState(sfDragging, true);
  if (event.what == evMouseDown) {
    TPoint local = v.owner ? v.owner->makeLocal(event.mouse.where) : event.mouse.where;
    if (mode & dmDragMove) {
      // Keeps the grabbed point under the pointer: origin 5 pressed at 8 gives -3, so a pointer at
      // 12 puts the origin at 9.
      TPoint offset = v.origin - local;
      while (v.mouseEvent(event, evMouseMove | evMouseAuto)) {
        TPoint m = v.owner ? v.owner->makeLocal(event.mouse.where) : event.mouse.where;
        moveGrow(v, m + offset, v.size, mode, limits, minSize, maxSize);
      }
    } else {
      TPoint offset = v.size - local;
      while (v.mouseEvent(event, evMouseMove | evMouseAuto)) {
        TPoint m = v.owner ? v.owner->makeLocal(event.mouse.where) : event.mouse.where;
        moveGrow(v, v.origin, m + offset, mode, limits, minSize, maxSize);
      }
    }
  } else {
    // Kept so that Esc can put the view back where the drag began.
    TRect saveBounds = v.getBounds();
    for (;;) {
      TPoint p = v.origin, s = v.size;
      v.keyEvent(event);
      uint16_t k = event.keyDown.keyCode;
      bool shift = (event.keyDown.controlKeyState & 0x03) != 0;
      int dx = 0, dy = 0;
      if ((k & 0xFF) == 0) {
        switch (k) {
          case kbLeft:
            dx = -1;
            break;
          case kbRight:
            dx = 1;
            break;
          case kbUp:
            dy = -1;
            break;
          case kbDown:
            dy = 1;
            break;
          case kbCtrlLeft:
            dx = -8;
            break;
          case kbCtrlRight:
            dx = 8;
            break;
          default:
            break;
        }
      }
      if (k == kbEnter) break;
      if (k == kbEsc) {
        v.locate(saveBounds);
        break;
      }
      if (dx == 0 && dy == 0) continue;
      if (shift && (mode & dmDragGrow)) {
        s.x += dx;
        s.y += dy;
      } else if (mode & dmDragMove) {
        p.x += dx;
        p.y += dy;
      } else {
        continue;
      }
      moveGrow(v, p, s, mode, limits, minSize, maxSize);
    }
  }
  v.setState(sfDragging, false);
}

void groupInit(TGroup&) {}
void groupGetBuffer(TGroup&) {}

void groupResetCursor(TGroup& g) {
  if (g.current)
    g.current->resetCursor();
  else
    viewResetCursor(g);
}

void groupDrawSubViews(TGroup&, TView* p, TView* bottom) {
  // Back to front is not needed: every cell is clipped against the views in front.
  while (p && p != bottom) {
    p->drawView();
    p = p->nextView();
  }
}

void groupDraw(TGroup& g) {
  TRect save = g.clip;
  // getClipRect gives the part its owner lets through; intersecting with the saved clip also keeps
  // a narrower area set by viewDrawUnderRect.
  g.clip = g.getClipRect();
  g.clip.intersect(save);
  g.redraw();
  g.clip = save;
}

void groupChangeBounds(TGroup& g, const TRect& bounds) {
  TPoint d = (bounds.b - bounds.a) - g.size;
  if (d == TPoint{0, 0}) {
    g.setBounds(bounds);
    g.drawView();
    return;
  }
  // The new size must be in place before the loop, as calcBounds reads the owner's size, and the
  // clip must follow it or cells in a grown area would stay hidden.
  g.setBounds(bounds);
  g.clip = g.getExtent();
  g.lock();
  g.forEach([&](TView* p) {
    TRect r;
    p->calcBounds(r, d);
    p->changeBounds(r);
  });
  g.unlock();
  g.drawView();
}

void groupSetState(TGroup& g, uint16_t aState, bool enable) {
  g.TView::setState(aState, enable);
  if (aState & (sfActive | sfDragging)) {
    g.lock();
    g.forEach([&](TView* p) { p->setState(aState, enable); });
    g.unlock();
  }
  // Focus goes to the current subview alone, while active and dragging go to all of them and
  // exposure to the visible ones.
  if ((aState & sfFocused) && g.current) g.current->setState(sfFocused, enable);
  if (aState & sfExposed) {
    g.forEach([&](TView* p) {
      if (p->state & sfVisible) p->setState(sfExposed, enable);
    });
  }
}

void hideMouse() { pc::machine().mouse.shown = false; }
void showMouse() { pc::machine().mouse.shown = true; }

}  // namespace fw::text
