// The run time's 6-byte real: byte 0 the biased exponent E (0: the value 0),
// bytes 1..5 a 39-bit fraction f little-endian with the sign in bit 7 of
// byte 5; value = (-1)^sign * (1 + f / 2^39) * 2^(E - 129). Real48 holds a
// double that is always exactly such a value: every construction and every
// operation rounds to it (nearest, ties to even; below the smallest value
// 0; beyond the largest, or not finite, Real48Overflow).
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <stdexcept>

namespace rtl {

struct Real48Overflow : std::overflow_error {
  Real48Overflow() : std::overflow_error("real overflow") {}
};

class Real48 {
 public:
  using Bytes = std::array<uint8_t, 6>;
  static constexpr double kMax = 0x1.fffffffffep126;  // FF FF FF FF FF 7F, 1.7014118346e38
  static constexpr double kMin = 0x1p-128;            // 01 00 00 00 00 00, 2.9387e-39

  // `v` rounded to the nearest 6-byte real; throws Real48Overflow.
  static double round(double v);
  // True when `v` rounds without overflow.
  static bool fits(double v);
  static Bytes encode(double v);  // rounds first; throws Real48Overflow
  static double decode(const Bytes& b);

  Real48() = default;
  Real48(double v) : v_(round(v)) {}  // NOLINT: reals convert silently, as they did
  double value() const { return v_; }
  Bytes bytes() const { return encode(v_); }

  friend Real48 operator+(Real48 a, Real48 b) { return Real48(a.v_ + b.v_); }
  friend Real48 operator-(Real48 a, Real48 b) { return Real48(a.v_ - b.v_); }
  friend Real48 operator*(Real48 a, Real48 b) { return Real48(a.v_ * b.v_); }
  friend Real48 operator/(Real48 a, Real48 b) { return Real48(a.v_ / b.v_); }
  Real48 operator-() const { return Real48(-v_); }
  Real48& operator+=(Real48 b) { return *this = *this + b; }
  Real48& operator-=(Real48 b) { return *this = *this - b; }
  friend bool operator==(Real48 a, Real48 b) { return a.v_ == b.v_; }
  friend auto operator<=>(Real48 a, Real48 b) { return a.v_ <=> b.v_; }

 private:
  double v_ = 0;
};

}  // namespace rtl
