// The arithmetic of the progress gauges: the kept parameters and the filled
// length, rounded to the nearest pixel.
#pragma once

#include <cstdint>

namespace gw {

struct GaugeParams {
  int16_t value = 0, min = 0, max = 0;
  friend bool operator==(const GaugeParams&, const GaugeParams&) = default;
};
// Max raised to Min, Value held inside Min..Max.
GaugeParams NormalizeGauge(int value, int min, int max);
// The part of `len` that Value fills; 0 when the range is empty.
int GaugePosition(const GaugeParams& p, int len);

}  // namespace gw
