// A machine in 640x350 graphics with the primitives started, for the layer's tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gw/primitives.h"
#include "pc/machine.h"

namespace gw_test {

class GwTest : public ::testing::Test {
 protected:
  pc::Machine m{"gw"};
  void SetUp() override {
    pc::set_machine(&m);
    gw::SetDisplayCodeForTests(0x1A, 8);
    gw::InitGraphPrimitives();
    gw::GrSetMode(3);
    ASSERT_EQ(gw::GrGetMode(), 3);
  }
  void TearDown() override { pc::set_machine(nullptr); }
  int px(int x, int y) const { return m.fb.get(x, y); }
  // Row y from x1 to x2: '.' for colour 0, else the colour as a hex digit.
  std::string row(int y, int x1, int x2) const {
    std::string s;
    for (int x = x1; x <= x2; ++x) s += "0123456789ABCDEF"[px(x, y) & 15];
    for (auto& c : s)
      if (c == '0') c = '.';
    return s;
  }
  int countNonZero() const {
    int n = 0;
    for (auto p : m.fb.pixels) n += p != 0;
    return n;
  }
};

}  // namespace gw_test
