// The graphic scroller: a view onto a larger area that draws each visible
// piece of itself through drawContents, with the part beyond the area's
// limit filled in the background colour.
#pragma once

#include "framework/scroller.h"

namespace gw {

class TGwScroller : public fw::TScroller {
 public:
  using fw::TScroller::TScroller;
  void draw() override;
  // Draws the part `area` of the contents (in content pixels, inside the
  // limit) whose top left shows at the view-local point `at`; the clip window
  // is set to the piece, so the primitives may be used in screen pixels.
  virtual void drawContents(fw::TPoint at, const fw::TRect& area) = 0;
};

}  // namespace gw
