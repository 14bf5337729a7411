// TScrollBar: arrows, page areas and a thumb over a value range; tells its
// owner of changes by broadcast.
#pragma once

#include "framework/view.h"

namespace fw {

inline constexpr uint16_t sbHorizontal = 0x0000, sbVertical = 0x0001, sbHandleKeyboard = 0x0002;

class TScrollBar : public TView {
 public:
  explicit TScrollBar(const TRect& bounds);
  void draw() override;
  void handleEvent(TEvent& event) override;
  const TPalette& getPalette() const override;
  void setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep);
  void setRange(int aMin, int aMax) { setParams(value, aMin, aMax, pgStep, arStep); }
  void setStep(int aPgStep, int aArStep) { setParams(value, minVal, maxVal, aPgStep, aArStep); }
  void setValue(int aValue) { setParams(aValue, minVal, maxVal, pgStep, arStep); }
  virtual void scrollDraw();
  bool vertical() const { return size.x == 1; }

  int value = 0, minVal = 0, maxVal = 0, pgStep = 1, arStep = 1;
  // Which part of the bar a local point is on: 0 up/left arrow, 1 down/right
  // arrow, 2 page up/left, 3 page down/right, 4 thumb; -1 outside.
  int partAt(TPoint local) const;
  int thumbPos() const;
};

}  // namespace fw
