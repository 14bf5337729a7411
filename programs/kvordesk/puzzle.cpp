// The 15-puzzle window.
#include "puzzle.h"

#include "puzzle_view.h"

namespace kvordesk {

using namespace fw;

// Makes a fixed-size window without grow or zoom and fills the area inside its frame with the
// puzzle view.
TPuzzleWindow::TPuzzleWindow() : TWindow(TRect(1, 1, 21, 7), "Puzzle", wnNoNumber) {
  flags &= static_cast<uint8_t>(~(wfGrow | wfZoom));
  growMode = 0;
  TRect r = getExtent();
  r.grow(-1, -1);
  insert(new TPuzzleView(r));
}

}  // namespace kvordesk
