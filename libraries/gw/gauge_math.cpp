// Gauge arithmetic.
#include "gw/gauge_math.h"

#include <algorithm>

namespace gw {

// Orders the limits before clamping, since std::clamp needs min <= max; GaugePosition scales the
// kept value to pixels.
GaugeParams NormalizeGauge(int value, int min, int max) {
  max = std::max(max, min);
  value = std::clamp(value, min, max);
  return GaugeParams{static_cast<int16_t>(value), static_cast<int16_t>(min),
                     static_cast<int16_t>(max)};
}

int GaugePosition(const GaugeParams& p, int len) {
  int32_t range = int32_t{p.max} - p.min;
  if (range == 0) return 0;
  // Half the range is added to round to nearest: value 2 of 0..3 over 10 pixels gives (20 + 1) / 3
  // = 7.
  return static_cast<int>((int32_t{p.value - p.min} * len + range / 2) / range);
}

}  // namespace gw
