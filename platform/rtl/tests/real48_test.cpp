// The 6-byte real: byte layout, rounding to nearest even, the range ends.
#include "rtl/real48.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Bytes = rtl::Real48::Bytes;

// Checks a 48-bit floating type in four groups: the byte patterns, the rounding, both ends of the
// range and the operators. Inputs are doubles, and round() is the reference for what a value
// becomes after encode and decode. Exact comparison is used where a single wrong last bit has to
// fail the test.
TEST(Real48, EncodesTheLayout) {
  // The first byte is the exponent, with 1.0 at 0x81, and the top bit of the last byte is the
  // sign. So 10.0 = 1.25 * 2^3 gives 0x81 + 3 = 0x84, and its fraction 0.25 gives 0x20 out of
  // 0x80.
  const std::pair<double, Bytes> cases[] = {
      {1.0, {0x81, 0, 0, 0, 0, 0}},
      {0.5, {0x80, 0, 0, 0, 0, 0}},
      {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
      {2.0, {0x82, 0, 0, 0, 0, 0}},
      {10.0, {0x84, 0, 0, 0, 0, 0x20}},
      {0.1, {0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}},
      {0.0, {0, 0, 0, 0, 0, 0}},
      {rtl::Real48::kMax, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
      {rtl::Real48::kMin, {0x01, 0, 0, 0, 0, 0}},
  };
  for (const auto& [v, bytes] : cases) {
    EXPECT_EQ(rtl::Real48::encode(v), bytes) << v;
    EXPECT_EQ(rtl::Real48::decode(bytes), rtl::Real48::round(v)) << v;
  }
  EXPECT_DOUBLE_EQ(rtl::Real48::decode({0x7D, 0xCD, 0xCC, 0xCC, 0xCC, 0x4C}), 0.10000000000002274);
  // The exponent byte alone decides zero, whatever the other bytes hold.
  EXPECT_EQ(rtl::Real48::decode({0, 1, 2, 3, 4, 0x85}), 0.0);
}

TEST(Real48, RoundsToNearestWithTiesToEven) {
  const double one = 1.0, ulp = 0x1p-39;
  EXPECT_EQ(rtl::Real48::round(one + ulp / 2), one);                // tie: down to even
  EXPECT_EQ(rtl::Real48::round(one + 3 * ulp / 2), one + 2 * ulp);  // tie: up to even
  EXPECT_EQ(rtl::Real48::round(one + ulp * 0.51), one + ulp);
  EXPECT_EQ(rtl::Real48::round(-(one + ulp * 0.49)), -one);
  EXPECT_EQ(rtl::Real48::round(2 - ulp / 4), 2.0);  // carries into the exponent
  // 1/3 * 2^41 is 0xAAAAAAAAAA and about 0.67 more, so the last digit goes up to B.
  EXPECT_EQ(rtl::Real48::round(1.0 / 3), 0xAAAAAAAAABp-41);
  for (double v : {0.25, 1e-30, 123456.789, -7.0, 3.0e37})
    EXPECT_EQ(rtl::Real48::round(rtl::Real48::decode(rtl::Real48::encode(v))),
              rtl::Real48::round(v));
}

TEST(Real48, UnderflowIsZeroAndOverflowIsAnError) {
  EXPECT_EQ(rtl::Real48::round(1e-39), 0.0);
  EXPECT_EQ(rtl::Real48::round(-1e-300), 0.0);
  // Rounding comes before the underflow test: this value lies below kMin but rounds up to it.
  EXPECT_EQ(rtl::Real48::round(rtl::Real48::kMin * (1 - 0x1p-45)), rtl::Real48::kMin);
  EXPECT_THROW(rtl::Real48::round(1.8e38), rtl::Real48Overflow);
  EXPECT_THROW(rtl::Real48::encode(-1e39), rtl::Real48Overflow);
  EXPECT_THROW(rtl::Real48::round(INFINITY), rtl::Real48Overflow);
  EXPECT_THROW(rtl::Real48::round(NAN), rtl::Real48Overflow);
  EXPECT_TRUE(rtl::Real48::fits(1.7e38));
  EXPECT_FALSE(rtl::Real48::fits(1.71e38));
  rtl::Real48 big = 1.0e38;
  EXPECT_THROW(big + big, rtl::Real48Overflow);
}

TEST(Real48, ArithmeticRoundsEveryResult) {
  rtl::Real48 step = 1.0 / 7, hi = 0;
  for (int i = 0; i < 7; ++i) hi += step;
  // Steps just below 1 are 2^-40, about 9.1e-13, so the sum ends one step short.
  EXPECT_LT(hi.value(), 1.0);
  EXPECT_NEAR(hi.value(), 1 - 9.1e-13, 1e-14);
  rtl::Real48 a = 0.1, b = 0.2, c = 0.3;
  EXPECT_EQ((a + b - c).value(), 0.0);  // in double this is 5.6e-17
}

}  // namespace
