// The routine table in force and its text defaults.
#include "framework/routines.h"

#include "framework/text_backend.h"

namespace fw {

// Keeps two tables of view routines: a constant one filled from the text back end, and the one in
// force, which starts as its copy on first use and is open to change through the reference
// routines() returns. The entries are positional, so their order must follow the members of
// ViewRoutines. Restoring assigns the whole table, the version included.
const ViewRoutines& defaultRoutines() {
  static const ViewRoutines d = {
      kViewRoutinesVersion,
      text::viewResetCursor,
      text::viewDrawUnderRect,
      text::viewDragView,
      text::viewGetColor,
      text::viewDraw,
      text::viewCalcBounds,
      text::viewLocate,
      text::scrollerSetState,
      text::scrollBarSetParams,
      text::listViewerHandleEvent,
      text::listViewerSetState,
      text::groupInit,
      text::groupGetBuffer,
      text::groupResetCursor,
      text::groupDrawSubViews,
      text::groupDraw,
      text::groupChangeBounds,
      text::groupSetState,
      text::windowStandardScrollBar,
      text::windowInitFrame,
      text::windowSizeLimits,
      text::windowGetPalette,
      text::hideMouse,
      text::showMouse,
      text::writeCells,
  };
  return d;
}

ViewRoutines& routines() {
  static ViewRoutines r = defaultRoutines();
  return r;
}

void restoreDefaultRoutines() { routines() = defaultRoutines(); }

}  // namespace fw
