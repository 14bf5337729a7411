// The run time's random generator (see random.h).
#include "rtl/random.h"

namespace rtl {

double Random::next() {
  state_ = state_ * 134775813u + 1u;
  // The magnitude in 64 bits: 80000000h has no positive 32-bit counterpart.
  int64_t s = static_cast<int32_t>(state_);
  return static_cast<double>(s < 0 ? -s : s) / 2147483648.0;
}

}  // namespace rtl
