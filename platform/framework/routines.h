// The view back end: the routines of the view layer that a graphics layer
// replaces, each called through one slot of this table. The text back end
// fills the defaults; a graphics layer installs its own, may suspend, resume
// and restore them, and calls defaultRoutines() where it builds on the text
// behaviour. Internal callers always go through the slots (moveTo/growTo ->
// locate, drawHide -> drawUnderRect, redraw -> drawSubViews, the window
// constructor -> initFrame, every cell written -> writeCells).
#pragma once

#include <cstdint>
#include <string>

#include "framework/geometry.h"
#include "pc/text_page.h"

namespace fw {

class TView;
class TGroup;
class TWindow;
class TFrame;
class TScroller;
class TScrollBar;
class TListViewer;
struct TEvent;
using TCell = pc::Cell;
using TPalette = std::string;

struct ViewRoutines {
  int version;
  // TView
  void (*viewResetCursor)(TView&);
  void (*viewDrawUnderRect)(TView&, TRect&, TView* lastView);
  void (*viewDragView)(TView&, TEvent&, uint8_t mode, TRect& limits, TPoint minSize,
                       TPoint maxSize);
  uint16_t (*viewGetColor)(TView&, uint16_t color);
  void (*viewDraw)(TView&);
  void (*viewCalcBounds)(TView&, TRect&, TPoint delta);
  void (*viewLocate)(TView&, TRect&);
  // TScroller, TScrollBar, TListViewer
  void (*scrollerSetState)(TScroller&, uint16_t state, bool enable);
  void (*scrollBarSetParams)(TScrollBar&, int value, int min, int max, int pgStep, int arStep);
  void (*listViewerHandleEvent)(TListViewer&, TEvent&);
  void (*listViewerSetState)(TListViewer&, uint16_t state, bool enable);
  // TGroup
  void (*groupInit)(TGroup&);  // runs at the end of the constructor
  void (*groupGetBuffer)(TGroup&);
  void (*groupResetCursor)(TGroup&);
  void (*groupDrawSubViews)(TGroup&, TView* p, TView* bottom);
  void (*groupDraw)(TGroup&);
  void (*groupChangeBounds)(TGroup&, const TRect&);
  void (*groupSetState)(TGroup&, uint16_t state, bool enable);
  // TWindow
  TScrollBar* (*windowStandardScrollBar)(TWindow&, uint16_t options);
  TFrame* (*windowInitFrame)(TWindow&);
  void (*windowSizeLimits)(TWindow&, TPoint& min, TPoint& max);
  const TPalette& (*windowGetPalette)(const TWindow&);
  // The mouse cursor.
  void (*hideMouse)();
  void (*showMouse)();
  // Output of `count` cells at local (x, y) of a view, clipped to what shows.
  void (*writeCells)(TView&, int x, int y, int count, const TCell* cells);
};

inline constexpr int kViewRoutinesVersion = 1;

// The table in force, and the text defaults.
ViewRoutines& routines();
const ViewRoutines& defaultRoutines();
// Puts every slot back to its default.
void restoreDefaultRoutines();

}  // namespace fw
