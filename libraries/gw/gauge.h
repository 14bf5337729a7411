// Progress gauges: a bar filling the part of the view that the value takes
// of its range (left to right, or bottom up), and one that also shows the
// percentage in its middle. Driven directly or by the cmGaugeValue broadcast.
#pragma once

#include <cstdint>

#include "framework/view.h"
#include "gw/gauge_math.h"
#include "gw/stream.h"

namespace gw {

inline constexpr uint16_t cmGaugeValue = 1020;
inline constexpr uint8_t gfGwVertical = 0x01, gfGwBroadcast = 0x02;

class TGwGauge : public fw::TView, public TStreamable {
 public:
  static constexpr uint16_t kStreamId = 1022;
  TGwGauge(const fw::TRect& bounds, uint8_t aFlags);
  static TStreamable* load(TStream& s);

  uint16_t streamId() const override { return kStreamId; }
  void store(TStream& s) const override;
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
  const fw::TPalette& getPalette() const override;
  virtual void setParams(int aValue, int aMin, int aMax);
  void setRange(int aMin, int aMax) { setParams(value, aMin, aMax); }
  void setValue(int aValue) { setParams(aValue, min, max); }
  int position(int len) const { return GaugePosition(GaugeParams{value, min, max}, len); }

  int16_t value = 0, min = 0, max = 0;
  uint8_t flags;

 protected:
  void loadFields(TStream& s);
};

class TGwPercentGauge : public TGwGauge {
 public:
  static constexpr uint16_t kStreamId = 1023;
  explicit TGwPercentGauge(const fw::TRect& bounds) : TGwGauge(bounds, 0) {}
  static TStreamable* load(TStream& s);

  uint16_t streamId() const override { return kStreamId; }
  void draw() override;
  void setParams(int aValue, int aMin, int aMax) override;

  int16_t percent = 0;
};

}  // namespace gw
