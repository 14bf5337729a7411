// Desktop: background, window cycling, tiling and cascading.
#include "framework/desktop.h"

#include <cmath>
#include <vector>

#include "framework/window.h"

namespace fw {

// Fills the desktop with a patterned background and arranges the windows over it. Cycling, tiling
// and cascading first collect the views they concern into a list, front to back, and only then
// move or select them, so the walk through the group is finished before its order changes.
TBackground::TBackground(const TRect& bounds, uint8_t aPattern) : TView(bounds), pattern(aPattern) {
  growMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::draw() {
  TDrawBuffer b;
  b.moveChar(0, pattern, mapColor(1), size.x);
  writeLine(0, 0, size.x, size.y, b);
}

const TPalette& TBackground::getPalette() const {
  static const TPalette p("\x01", 1);
  return p;
}

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
  growMode = gfGrowHiX | gfGrowHiY;
  background = new TBackground(getExtent(), defaultBkgrnd);
  insert(background);
}

namespace {

bool isTileable(TView* p) { return (p->options & ofTileable) && (p->state & sfVisible); }

std::vector<TView*> tileables(TDeskTop& d) {
  std::vector<TView*> v;
  d.forEach([&](TView* p) {
    if (isTileable(p)) v.push_back(p);
  });
  return v;  // front to back
}

}  // namespace

void TDeskTop::handleEvent(TEvent& event) {
  // The group and its views see the event first; only what is still a command afterwards is
  // handled here.
  TGroup::handleEvent(event);
  if (event.what != evCommand) return;
  auto selectable = [](TView* p) {
    return (p->state & sfVisible) && (p->options & ofSelectable) && !(p->state & sfDisabled);
  };
  switch (event.message.command) {
    case cmNext: {
      // The current window goes to the back; the next one comes forward.
      std::vector<TView*> w;
      forEach([&](TView* p) {
        if (selectable(p)) w.push_back(p);
      });
      // A single window has nothing to change places with, and valid can refuse the change; the
      // command is cleared in either case.
      if (w.size() > 1 && valid(cmReleasedFocus)) {
        // With A, B and C from front to back, A goes just in front of the background and B is
        // selected.
        w[0]->putInFrontOf(background);
        w[1]->select();
      }
      clearEvent(event);
      break;
    }
    case cmPrev: {
      std::vector<TView*> w;
      forEach([&](TView* p) {
        if (selectable(p)) w.push_back(p);
      });
      if (w.size() > 1 && valid(cmReleasedFocus)) w.back()->select();
      clearEvent(event);
      break;
    }
    default:
      break;
  }
}

void TDeskTop::tile(const TRect& r) {
  std::vector<TView*> w = tileables(*this);
  int n = static_cast<int>(w.size());
  if (n == 0) return;
  // Five windows give 3 columns, the square root of 5 rounded up; base is then 1 and extra 2, so
  // the columns hold 1, 2 and 2 windows.
  int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  int width = r.b.x - r.a.x, height = r.b.y - r.a.y;
  // Column c holds n / cols windows, the last n % cols columns one more.
  std::vector<TRect> rects;
  int extra = n % cols, base = n / cols;
  for (int c = 0; c < cols; ++c) {
    int rows = base + (c >= cols - extra ? 1 : 0);
    // Each edge is computed from the full width, so rounding leaves no gaps: 80 cells in 3 columns
    // split at 26 and 53.
    int x0 = r.a.x + width * c / cols, x1 = r.a.x + width * (c + 1) / cols;
    for (int k = 0; k < rows; ++k) {
      int y0 = r.a.y + height * k / rows, y1 = r.a.y + height * (k + 1) / rows;
      rects.emplace_back(x0, y0, x1, y1);
    }
  }
  // All sizes are checked before a window is moved, so a failure leaves the layout as it was.
  for (int i = 0; i < n; ++i) {
    TPoint mn, mx;
    w[static_cast<size_t>(i)]->sizeLimits(mn, mx);
    const TRect& t = rects[static_cast<size_t>(i)];
    if (t.b.x - t.a.x < mn.x || t.b.y - t.a.y < mn.y) {
      tileError();
      return;
    }
  }
  lock();
  // The front window takes the first place, so reading order follows z-order.
  for (int i = 0; i < n; ++i) w[static_cast<size_t>(i)]->locate(rects[static_cast<size_t>(i)]);
  unlock();
}

void TDeskTop::cascade(const TRect& r) {
  std::vector<TView*> w = tileables(*this);
  int n = static_cast<int>(w.size());
  if (n == 0) return;
  TPoint mn, mx;
  w[0]->sizeLimits(mn, mx);
  // The front window gets the smallest rectangle, n - 1 cells less each way: for three windows in
  // 80 by 23 that is 78 by 21.
  if (r.b.x - r.a.x - (n - 1) < mn.x || r.b.y - r.a.y - (n - 1) < mn.y) {
    tileError();
    return;
  }
  lock();
  // The back window at the corner, each one in front one cell further in.
  for (int i = 0; i < n; ++i) {
    int k = n - 1 - i;
    TRect t(r.a.x + k, r.a.y + k, r.b.x, r.b.y);
    w[static_cast<size_t>(i)]->locate(t);
  }
  unlock();
}

}  // namespace fw
