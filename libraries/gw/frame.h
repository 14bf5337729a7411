// The graphic window frame: outlines, border bands with resize marks, a
// title bar with close and zoom boxes and the centred title; the mouse on it
// resizes, moves, closes and zooms the window. Also the window geometry the
// frame implies (interior, minimum size, palettes).
#pragma once

#include "framework/frame.h"
#include "framework/window.h"
#include "gw/stream.h"

namespace gw {

inline constexpr uint8_t wfGwThin = 0x80;

class TGwFrame : public fw::TFrame, public TStreamable {
 public:
  static constexpr uint16_t kStreamId = 1004;
  explicit TGwFrame(const fw::TRect& bounds);
  TGwFrame(const fw::TRect& bounds, int border, int title);
  static TStreamable* load(TStream& s);

  uint16_t streamId() const override { return kStreamId; }
  void store(TStream& s) const override;
  void draw() override;
  void setState(uint16_t aState, bool enable) override;
  void handleEvent(fw::TEvent& event) override;
  const fw::TPalette& getPalette() const override;
  virtual void drawCloseBox(const fw::TRect& r, bool pressed);
  virtual void drawBackground(const fw::TRect& r);
  virtual void drawZoomBox(const fw::TRect& r, bool pressed);
  virtual uint16_t closeCommand() const { return fw::cmClose; }
  void drawFrame(bool full);

  int borderWidth, titleHeight;

 private:
  fw::TWindow* window() const;
  // Tracks a box while the button is held; true when released inside.
  bool track(fw::TEvent& event, const fw::TRect& box, bool zoomBox);
};

void GetInteriorRect(fw::TRect& r, const fw::TWindow& w);

// The window routines of the layer (installed by the view layer).
fw::TFrame* GwWindowInitFrame(fw::TWindow& w);
void GwWindowSizeLimits(fw::TWindow& w, fw::TPoint& min, fw::TPoint& max);
const fw::TPalette& GwWindowGetPalette(const fw::TWindow& w);

}  // namespace gw
