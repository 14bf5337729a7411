// The two hands of the wait cursor's clock face: the fast hand turns one of
// twelve steps each tick and moves the slow hand one step at each full turn.
#pragma once

#include "framework/geometry.h"

namespace gw {

// Offsets from the hot spot, twelve o'clock first, clockwise.
extern const fw::TPoint HandVectors[12];

struct ClockHands {
  int hand1 = 0, hand2 = 3;
  void tick() {
    if (++hand1 > 11) {
      hand1 = 0;
      if (++hand2 > 11) hand2 = 0;
    }
  }
  void reset() { hand1 = 0, hand2 = 3; }
};

}  // namespace gw
