// The graphic scroll bar: 3D arrow buttons, page areas and a square thumb,
// tracked by the mouse in pixels (a dotted outline follows the mouse while
// the thumb is dragged). Also the layer's routines for every framework
// scroll bar and the standard scroll bars of windows.
#pragma once

#include <cstdint>

#include "framework/scroll_bar.h"
#include "framework/window.h"
#include "gw/scroll_bar_geometry.h"
#include "gw/stream.h"

namespace gw {

inline constexpr uint8_t sbGwVertical = 0x01, sbGwLiveTrack = 0x04;

class TGwScrollBar : public fw::TScrollBar, public TStreamable {
 public:
  static constexpr uint16_t kStreamId = 1005;
  // Vertical when narrower than tall, ScrollBarSize thick.
  explicit TGwScrollBar(const fw::TRect& bounds);
  // Of the given kind (sbGwVertical, sbGwLiveTrack) and thickness.
  TGwScrollBar(const fw::TRect& bounds, uint8_t aFlags, int aSize);
  static TStreamable* load(TStream& s);

  uint16_t streamId() const override { return kStreamId; }
  void store(TStream& s) const override;
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
  const fw::TPalette& getPalette() const override;
  virtual void drawPart(bool pressed, int part);

  bool isVertical() const { return flags & sbGwVertical; }
  ScrollBarGeometry geometry() const;
  int hitTest(fw::TPoint local) const { return geometry().hitTest(local); }
  // The framework's step for a part (arrows by arStep, pages by pgStep).
  int scrollStep(int part) const;

  uint8_t flags = 0;
  uint8_t lock = 0;  // while set, nothing is drawn

 private:
  void trackThumb(fw::TEvent& event);
  void trackPart(fw::TEvent& event, int part);
  void drawMoving();
};

// The layer's SetParams for every scroll bar: the framework's rule without
// its drawing, disabled exactly when Min = Max, thumb and pages redrawn.
void GwScrollBarSetParams(fw::TScrollBar& s, int value, int min, int max, int pgStep, int arStep);
// A graphic scroll bar inside the window's frame (right or bottom edge).
fw::TScrollBar* GwWindowStandardScrollBar(fw::TWindow& w, uint16_t options);

}  // namespace gw
