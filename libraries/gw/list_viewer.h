// The graphic list viewer: items in rows of the view font's height and in
// columns, the focused item in the focus colours with the caret at its
// start, pixel hit-testing and the list keys; and the layer's handling and
// state routines for every framework list viewer.
#pragma once

#include <cstdint>
#include <string>

#include "framework/list_viewer.h"
#include "gw/list_geometry.h"
#include "gw/stream.h"

namespace gw {

class TGwListViewer : public fw::TListViewer, public TStreamable {
 public:
  static constexpr uint16_t kStreamId = 1007;
  TGwListViewer(const fw::TRect& bounds, int aNumCols, fw::TScrollBar* aHScrollBar,
                fw::TScrollBar* aVScrollBar);

  uint16_t streamId() const override { return kStreamId; }
  void store(TStream& s) const override;
  void draw() override;
  const fw::TPalette& getPalette() const override;
  virtual void drawItem(const fw::TRect& r, int item, int indent);
  virtual void getItemSize(fw::TPoint& s);
  // Focuses an item: the bar follows and the top item shows it; only the
  // two items are redrawn when the top stays.
  virtual void focusItem(int item);
  void drawItemAt(int item);

  ListGeometry geometry();
  int numCols;
};

void GwListViewerHandleEvent(fw::TListViewer& l, fw::TEvent& event);
void GwListViewerSetState(fw::TListViewer& l, uint16_t aState, bool enable);

}  // namespace gw
