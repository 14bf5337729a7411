// Checked arithmetic with the range of the 6-byte real: every result above
// about 1.7e38 is an overflow (205), a zero divisor is 200, the logarithm of
// a value not above zero and a truncation beyond 32 bits are invalid
// operations (207); results below about 2.9e-39 become 0.
#pragma once

#include <cstdint>

#include "lab_fault.h"

namespace kortex {

inline constexpr double kRealMax = 1.7014118346046923e38;
inline constexpr double kRealMin = 2.938735877055719e-39;

class Real {
 public:
  constexpr Real() = default;
  Real(double v);  // checked: overflow and NaN raise, underflow gives 0
  double v() const { return v_; }

  friend Real operator+(Real a, Real b) { return Real(a.v_ + b.v_); }
  friend Real operator-(Real a, Real b) { return Real(a.v_ - b.v_); }
  friend Real operator*(Real a, Real b) { return Real(a.v_ * b.v_); }
  friend Real operator/(Real a, Real b);
  friend Real operator-(Real a) { return Real(-a.v_); }
  Real& operator+=(Real b) { return *this = *this + b; }
  Real& operator-=(Real b) { return *this = *this - b; }
  friend bool operator<(Real a, Real b) { return a.v_ < b.v_; }
  friend bool operator>(Real a, Real b) { return a.v_ > b.v_; }
  friend bool operator<=(Real a, Real b) { return a.v_ <= b.v_; }
  friend bool operator>=(Real a, Real b) { return a.v_ >= b.v_; }
  friend bool operator==(Real a, Real b) { return a.v_ == b.v_; }

 private:
  double v_ = 0;
};

Real Exp(Real x);
Real Ln(Real x);
// Cut towards zero into a 32-bit integer.
int32_t Trunc(Real x);

}  // namespace kortex
