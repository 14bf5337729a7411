// TWindow: a movable, sizable, closable, zoomable framed group with a title
// and a number (1-9 shown and picked by Alt and the digit).
#pragma once

#include <string>

#include "framework/group.h"

namespace fw {

class TFrame;
class TScrollBar;

class TWindow : public TGroup {
 public:
  TWindow(const TRect& bounds, std::string_view title, int16_t number);
  ~TWindow() override;

  virtual void close();
  virtual std::string getTitle(int maxSize) const;
  void handleEvent(TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  void sizeLimits(TPoint& min, TPoint& max) override;
  const TPalette& getPalette() const override;
  TScrollBar* standardScrollBar(uint16_t options);
  TFrame* initFrame();
  virtual void zoom();
  void shutDown() override;

  uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;
  TRect zoomRect;
  int16_t number;
  int16_t palette = wpBlueWindow;
  TFrame* frame = nullptr;
  std::string title;

  static TPoint minWinSize;
};

}  // namespace fw
