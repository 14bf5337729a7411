// The window's picture and its scaling: what changed is all that is drawn,
// and every picture pixel gets an even share of the window.
#include "pc/window_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "pc/machine.h"
#include "pc/video.h"
#include "pc/window_scaler.h"

namespace {

using pc::window::Picture;
using pc::window::Rect;
using pc::window::Scaler;

bool covers(const std::vector<Rect>& rs, int x, int y) {
  return std::any_of(rs.begin(), rs.end(), [&](const Rect& r) {
    return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
  });
}

long area(const std::vector<Rect>& rs) {
  return std::accumulate(rs.begin(), rs.end(), 0L,
                         [](long a, const Rect& r) { return a + long(r.w) * r.h; });
}

TEST(WindowPicture, OnlyWhatChangedIsDamaged) {
  pc::Machine m("pic");
  Picture p;
  ASSERT_TRUE(p.update(m));
  EXPECT_EQ(p.width(), 640);
  EXPECT_EQ(p.height(), 400);
  EXPECT_EQ(area(p.damage()), 640L * 400);  // the first picture is all new
  EXPECT_FALSE(p.update(m));

  m.text.put(10, 3, pc::Cell{'A', 0x1E});
  ASSERT_TRUE(p.update(m));
  ASSERT_EQ(p.damage().size(), 1u);
  EXPECT_EQ(p.damage()[0].x, 80);
  EXPECT_EQ(p.damage()[0].y, 48);
  EXPECT_EQ(area(p.damage()), 8L * 16);
  EXPECT_EQ(p.pixels()[48 * 640 + 80], 0x0000AAu);  // blue background at the glyph's corner

  // A graphics mode: the whole new picture, then only the strips of a moved pixel pair.
  ASSERT_TRUE(pc::set_video_mode(m, pc::kModeCga2));
  ASSERT_TRUE(p.update(m));
  EXPECT_EQ(p.height(), 200);
  EXPECT_EQ(area(p.damage()), 640L * 200);
  m.fb.set(5, 3, 1);
  m.fb.set(600, 150, 1);
  ASSERT_TRUE(p.update(m));
  EXPECT_TRUE(covers(p.damage(), 5, 3));
  EXPECT_TRUE(covers(p.damage(), 600, 150));
  EXPECT_FALSE(covers(p.damage(), 300, 100));
  EXPECT_LE(area(p.damage()), 2L * 8);
  // Drawing the same pixel again changes nothing that shows.
  m.fb.set(5, 3, 1);
  EXPECT_FALSE(p.update(m));
}

TEST(WindowScaler, AreaIsTheLargestFourByThree) {
  Rect a = pc::window::picture_area(1280, 1000);
  EXPECT_EQ(a.w, 1280);
  EXPECT_EQ(a.h, 960);
  EXPECT_EQ(a.y, 20);
  a = pc::window::picture_area(641, 401);
  EXPECT_EQ(a.w, 534);
  EXPECT_EQ(a.h, 400);
}

// Every picture column takes its share of the window: exactly where the
// scale is whole, within a tenth elsewhere (nearest pixels at 1.5 give one
// column 1 window pixel and the next 2, a third off), and none is dropped.
TEST(WindowScaler, EveryPixelTakesAnEvenShare) {
  struct Case {
    int src, dst;
    bool exact;
  } cases[] = {{640, 1280, true}, {320, 1280, true}, {480, 960, true},   {200, 960, false},
               {400, 960, false}, {350, 960, false}, {640, 1000, false}, {640, 534, false}};
  for (const auto& c : cases) {
    Scaler::Axis a = Scaler::make_axis(c.src, c.dst);
    std::vector<long> share(static_cast<size_t>(c.src), 0);
    bool blended = false;
    for (int d = 0; d < c.dst; ++d) {
      share[a.i0[d]] += 256 - a.w[d];
      share[a.i1[d]] += a.w[d];
      blended |= a.w[d] != 0;
    }
    EXPECT_EQ(blended, !c.exact) << c.src << "->" << c.dst;
    double want = 256.0 * c.dst / c.src;
    for (int s = 0; s < c.src; ++s) {
      if (c.exact)
        EXPECT_EQ(share[s], want) << c.src << "->" << c.dst << " pixel " << s;
      else if (c.dst > c.src)
        EXPECT_NEAR(share[s], want, want / 10) << c.src << "->" << c.dst << " pixel " << s;
      else
        EXPECT_GT(share[s], 0) << c.src << "->" << c.dst << " pixel " << s;
    }
  }
}

TEST(WindowScaler, DrawsOnlyTheWindowPixelsOfARectangle) {
  std::vector<uint32_t> src(640 * 200, 0);
  for (int x = 0; x < 640; x += 2) src[100 * 640 + x] = 0xFFFFFF;  // a one-pixel pattern
  Scaler s;
  Rect area = pc::window::picture_area(1280, 960);
  s.set(640, 200, area);
  std::vector<uint32_t> win(1280 * 960, 0x123456);
  Rect d = s.draw(src.data(), Rect{10, 100, 4, 1}, win.data(), 1280);
  EXPECT_EQ(d.x, 20);  // two window pixels a column, exactly
  EXPECT_EQ(d.w, 8);
  EXPECT_GE(d.h, 4);
  EXPECT_LE(d.h, 7);
  EXPECT_EQ(win[0], 0x123456u);  // nothing else touched
  // Inside the row, columns alternate in pairs of whole window pixels.
  int y = d.y + d.h / 2;
  for (int x = d.x; x < d.x + d.w; ++x)
    EXPECT_EQ(win[static_cast<size_t>(y) * 1280 + x], ((x / 2) % 2 == 0) ? 0xFFFFFFu : 0u) << x;
}

}  // namespace
