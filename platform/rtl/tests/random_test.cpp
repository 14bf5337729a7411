// The run time's random generator against its known draws.
#include "rtl/random.h"

#include <gtest/gtest.h>

#include <map>

#include "rtl/real48.h"

namespace {

TEST(Random, DrawsFromStateZero) {
  const std::map<int, std::pair<uint32_t, double>> checkpoints = {
      {1, {1u, 4.656612873077393e-10}},           {2, {134775814u, 0.06275987904518843}},
      {3, {3698175007u, 0.27790306555107236}},    {10, {1828254910u, 0.851347534917295}},
      {100, {3176944188u, 0.5206200797110796}},   {1000, {1995684248u, 0.9293128959834576}},
      {10000, {554857712u, 0.25837575644254684}}, {100000, {331400544u, 0.15432040393352509}},
  };
  rtl::Random g;
  EXPECT_EQ(g.state(), 0u);
  for (int draw = 1; draw <= 100000; ++draw) {
    double r = g.next();
    if (auto it = checkpoints.find(draw); it != checkpoints.end()) {
      EXPECT_EQ(g.state(), it->second.first) << draw;
      EXPECT_DOUBLE_EQ(r, it->second.second) << draw;
      EXPECT_EQ(rtl::Real48::round(r), r) << draw;  // exact in the 6-byte real
    }
  }
}

TEST(Random, MostNegativeStateGivesExactlyOne) {
  // The state before 80000000h solves s * a + 1 = 2^31; a's inverse mod 2^32 by Newton.
  uint32_t inv = 1;
  for (int i = 0; i < 5; ++i) inv *= 2 - 134775813u * inv;
  rtl::Random g((0x80000000u - 1u) * inv);
  EXPECT_EQ(g.next(), 1.0);
  EXPECT_EQ(g.state(), 0x80000000u);
  EXPECT_EQ(g.next(), 2147483647.0 / 2147483648.0);  // 80000001h
}

}  // namespace
