// Machines for the layer's tests: one in 640x350 graphics with the primitives
// started, and one with the whole view layer and the system font started.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "gw/bitmap_font.h"
#include "gw/event_driver.h"
#include "gw/primitives.h"
#include "gw/view_layer.h"
#include "gw/view_services.h"
#include "pc/machine.h"
#include "pc/video.h"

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

// The view layer in EGA mode with the 8x14 system font and no mouse.
class ViewLayerTest : public ::testing::Test {
 protected:
  pc::Machine m{"gw"};
  void SetUp() override {
    pc::set_machine(&m);
    gw::SetDisplayCodeForTests(0x1A, 8);
    gw::SetMousePresentForTests(0);
    gw::InitViewLayer(13);
    gw::SysFont = gw::TGwBitmapFont::create(pc::rom_font(14), 14);
  }
  void TearDown() override {
    delete gw::SysFont;
    gw::SysFont = nullptr;
    gw::DoneViewLayer();
    gw::SetMousePresentForTests(-1);
    pc::set_machine(nullptr);
  }
};

}  // namespace gw_test
