// The graphics library against probe points of the framebuffer.
#include "graph/graph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/machine.h"
#include "pc/video.h"

namespace {

using namespace graph;

class Graph : public ::testing::Test {
 protected:
  pc::Machine m{"graph"};
  void SetUp() override { pc::set_machine(&m); }
  void TearDown() override {
    refuse_for_tests(Refusal::Init, 0);
    pc::set_machine(nullptr);
  }
  void open(int driver = CGA, int mode = CGAHi) {
    int d = driver, md = mode;
    InitGraph(d, md, "");
    ASSERT_EQ(GraphResult(), kOk);
  }
  int px(int x, int y) const { return m.fb.get(x, y); }
  // The row y from x1 to x2 as '#' (non-zero) and '.'.
  std::string row(int y, int x1, int x2) const {
    std::string s;
    for (int x = x1; x <= x2; ++x) s += px(x, y) ? '#' : '.';
    return s;
  }
  int count_set() const {
    int n = 0;
    for (auto p : m.fb.pixels) n += p != 0;
    return n;
  }
};

TEST_F(Graph, ModesAndResults) {
  struct Case {
    int driver, mode, width, height, colours, bios;
  } cases[] = {
      {CGA, CGAHi, 640, 200, 2, 6},      {CGA, CGAC1, 320, 200, 4, 4},
      {EGA, EGA350, 640, 350, 16, 0x10}, {VGA, VGA480, 640, 480, 16, 0x12},
      {Detect, 0, 640, 480, 16, 0x12},
  };
  for (const auto& c : cases) {
    open(c.driver, c.mode);
    EXPECT_EQ(m.video_mode(), c.bios);
    EXPECT_EQ(GetMaxX(), c.width - 1);
    EXPECT_EQ(GetMaxY(), c.height - 1);
    EXPECT_EQ(GetMaxColor(), c.colours - 1);
    EXPECT_EQ(GetColor(), c.colours - 1);
  }
  CloseGraph();
  EXPECT_EQ(m.video_mode(), 3);
  EXPECT_FALSE(m.graphics_mode());
  Line(0, 0, 5, 5);
  EXPECT_EQ(GraphResult(), kNotOpen);

  int d = CGA, md = 9;
  InitGraph(d, md, "");
  EXPECT_EQ(d, kBadMode);
  EXPECT_EQ(GraphResult(), kBadMode);
  EXPECT_EQ(GraphResult(), kOk);
  refuse_for_tests(Refusal::Init, kNoDisplay);
  d = CGA, md = CGAHi;
  InitGraph(d, md, "");
  EXPECT_EQ(GraphResult(), kNoDisplay);
  EXPECT_EQ(GraphErrorMsg(kNoDisplay), "no graphics display found");
  EXPECT_FALSE(m.graphics_mode());
}

}  // namespace
