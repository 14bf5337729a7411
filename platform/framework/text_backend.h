// The text back end: the default routines of the view back end table, which
// draw into the machine's text page.
#pragma once

#include "framework/routines.h"

namespace fw::text {

void viewResetCursor(TView&);
void viewDrawUnderRect(TView&, TRect&, TView* lastView);
void viewDragView(TView&, TEvent&, uint8_t mode, TRect& limits, TPoint minSize, TPoint maxSize);
uint16_t viewGetColor(TView&, uint16_t color);
void viewDraw(TView&);
void viewCalcBounds(TView&, TRect&, TPoint delta);
void viewLocate(TView&, TRect&);
void scrollerSetState(TScroller&, uint16_t state, bool enable);
void scrollBarSetParams(TScrollBar&, int value, int min, int max, int pgStep, int arStep);
void listViewerHandleEvent(TListViewer&, TEvent&);
void listViewerSetState(TListViewer&, uint16_t state, bool enable);
void groupInit(TGroup&);
void groupGetBuffer(TGroup&);
void groupResetCursor(TGroup&);
void groupDrawSubViews(TGroup&, TView* p, TView* bottom);
void groupDraw(TGroup&);
void groupChangeBounds(TGroup&, const TRect&);
void groupSetState(TGroup&, uint16_t state, bool enable);
TScrollBar* windowStandardScrollBar(TWindow&, uint16_t options);
TFrame* windowInitFrame(TWindow&);
void windowSizeLimits(TWindow&, TPoint& min, TPoint& max);
const TPalette& windowGetPalette(const TWindow&);
void hideMouse();
void showMouse();
void writeCells(TView&, int x, int y, int count, const TCell* cells);

// How a cell of a view shows on the screen.
enum class CellShow { Hidden, Visible, Shadowed };
// Whether local cell (x, y) of `v` shows, and where on the screen.
CellShow cellShows(const TView& v, int x, int y, TPoint& screen);

}  // namespace fw::text
