// Checked arithmetic of the laboratory (see real.h).
#include "real.h"

#include <cmath>

namespace kortex {

Real::Real(double v) {
  if (std::isnan(v)) throw InvalidCoefficients{kInvalidOp};
  if (std::fabs(v) > kRealMax) throw InvalidCoefficients{kOverflow};
  v_ = std::fabs(v) < kRealMin ? 0.0 : v;
}

Real operator/(Real a, Real b) {
  if (b.v_ == 0) throw InvalidCoefficients{kDivByZero};
  return Real(a.v_ / b.v_);
}

Real Exp(Real x) {
  // ln(kRealMax): above it the result cannot be held.
  if (x.v() > 88.02969193111305) throw InvalidCoefficients{kOverflow};
  return Real(std::exp(x.v()));
}

Real Ln(Real x) {
  if (x.v() <= 0) throw InvalidCoefficients{kInvalidOp};
  return Real(std::log(x.v()));
}

int32_t Trunc(Real x) {
  double t = std::trunc(x.v());
  if (t >= 2147483648.0 || t < -2147483648.0) throw InvalidCoefficients{kInvalidOp};
  return static_cast<int32_t>(t);
}

}  // namespace kortex
