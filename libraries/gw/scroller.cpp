// The graphic scroller.
#include "gw/scroller.h"

#include <algorithm>

#include "gw/primitives.h"
#include "gw/view_services.h"

namespace gw {

using fw::TPoint;
using fw::TRect;

// Paints a scrolled view one visible screen piece at a time. Each piece is shifted to view-local
// pixels, then by delta to content pixels, and cut to the limit before drawContents gets it.
void TGwScroller::draw() {
  TPoint org = ScreenOrigin(*this);
  uint8_t bg = static_cast<uint8_t>(getColor(1));
  DrawClipped(
      getClipRect(),
      [&](const TRect& screen) {
        TRect piece = screen;
        piece.move(-org.x, -org.y);
        TRect area = piece;
        area.move(delta.x, delta.y);
        area.intersect(TRect(0, 0, limit.x, limit.y));
        if (!area.isEmpty()) drawContents(piece.a, area);
        // Beyond the limit: the strip right of it and the strip below it.
        int right = limit.x - delta.x, bottom = limit.y - delta.y;
        GrSetColor(bg);
        if (piece.b.x > right) {
          TRect r(std::max(piece.a.x, right), piece.a.y, piece.b.x, piece.b.y);
          r.move(org.x, org.y);
          GrBar(r.a.x, r.a.y, r.b.x - 1, r.b.y - 1, bg);
        }
        if (piece.b.y > bottom) {
          // Ending at `right` avoids painting the corner twice: with limit.x 100 and delta.x 30, a
          // piece spanning 0..90 gets 70..90 above and 0..70 here.
          TRect r(piece.a.x, std::max(piece.a.y, bottom), std::min(piece.b.x, right), piece.b.y);
          r.move(org.x, org.y);
          if (!r.isEmpty()) GrBar(r.a.x, r.a.y, r.b.x - 1, r.b.y - 1, bg);
        }
      },
      *this);
}

}  // namespace gw
