// The 6-byte real's rounding and byte layout (see real48.h).
#include "rtl/real48.h"

#include <cmath>

namespace rtl {
namespace {

// The common step between a double and the 6-byte form: round and encode both build on it, and an
// exponent of 0 makes them ignore the other fields.
struct Parts {
  bool negative;
  int exponent;          // E, 1..255; 0 for the value 0
  uint64_t significand;  // 40 bits with the leading 1
};

Parts split(double v) {
  if (!std::isfinite(v)) throw Real48Overflow();
  Parts p{std::signbit(v), 0, 0};
  if (v == 0) return p;
  int e = 0;
  double m = std::frexp(std::fabs(v), &e);       // [0.5, 1)
  double s = std::nearbyint(std::ldexp(m, 40));  // ties to even in the default mode
  // Rounding up can reach 2^40, one bit too many; half of it with the exponent raised by one is
  // the same value.
  if (s >= 0x1p40) {
    s = 0x1p39;
    ++e;
  }
  // frexp gives 1.0 as 0.5 * 2^1, so e = 1 and E = 129, matching the 2^(E - 129) of the format.
  // The limits are tested after rounding, which may have raised e.
  int biased = e + 128;
  if (biased > 255) throw Real48Overflow();
  if (biased < 1) return {p.negative, 0, 0};
  p.exponent = biased;
  p.significand = static_cast<uint64_t>(s);
  return p;
}

}  // namespace

double Real48::round(double v) {
  Parts p = split(v);
  if (p.exponent == 0) return 0.0;
  // Dividing by 2^39 turns the significand into 1 + f / 2^39.
  double r = std::ldexp(static_cast<double>(p.significand), p.exponent - 129 - 39);
  return p.negative ? -r : r;
}

bool Real48::fits(double v) {
  try {
    split(v);
    return true;
  } catch (const Real48Overflow&) {
    return false;
  }
}

Real48::Bytes Real48::encode(double v) {
  Parts p = split(v);
  Bytes b{};
  if (p.exponent == 0) return b;
  b[0] = static_cast<uint8_t>(p.exponent);
  // Dropping the leading 1 leaves 39 bits, so bit 7 of byte 5 is free for the sign.
  uint64_t f = p.significand - (uint64_t{1} << 39);
  for (int i = 1; i <= 5; ++i) b[i] = static_cast<uint8_t>(f >> (8 * (i - 1)));
  if (p.negative) b[5] |= 0x80;
  return b;
}

double Real48::decode(const Bytes& b) {
  if (b[0] == 0) return 0.0;
  uint64_t f = 0;
  // Starts at byte 5, the most significant, and masks out its sign bit; the leading 1 is put back
  // below.
  for (int i = 5; i >= 1; --i) f = f << 8 | (i == 5 ? b[i] & 0x7F : b[i]);
  double v = std::ldexp(static_cast<double>(f | uint64_t{1} << 39), b[0] - 129 - 39);
  return (b[5] & 0x80) ? -v : v;
}

}  // namespace rtl
