// The run time's random generator: a 32-bit state, 0 at program start and
// never seeded from anything; each draw steps S = S * 134775813 + 1 (mod 2^32)
// and gives |S read as signed 32-bit| / 2^31, a real in [0, 1]. One object
// per program run, so every run draws the same sequence.
#pragma once

#include <cstdint>

namespace rtl {

class Random {
 public:
  Random() = default;
  // Starts from another state (tests only; the programs always start at 0).
  explicit Random(uint32_t state) : state_(state) {}
  double next();
  uint32_t state() const { return state_; }

 private:
  uint32_t state_ = 0;
};

}  // namespace rtl
