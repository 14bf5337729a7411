// Pixel geometry of the graphic controls: window frame and interior, scroll
// bar, list viewer, clusters, gauges, message boxes, menus, cascade and tile.
#include <gtest/gtest.h>

#include "framework/constants.h"
#include "gw/cluster_layout.h"
#include "gw/gauge_math.h"
#include "gw/list_geometry.h"
#include "gw/menu_layout.h"
#include "gw/msgbox_layout.h"
#include "gw/scroll_bar_geometry.h"
#include "gw/tile_layout.h"
#include "gw/window_geometry.h"

namespace {

using namespace gw;
using fw::TPoint;
using fw::TRect;

TEST(WindowGeometry, InteriorAndMinimumSize) {
  // The shape has a border of 4 and a title 18 high that shares one row with the border, so the
  // interior starts at 4 + 18 - 1 = 21. With 0x80 in the flags the border is 1 and the start 18.
  // The minimum width with a title is two borders and two squares of 18: 8 + 36 = 44.
  struct Case {
    uint8_t flags;
    bool title;
    TRect interior;  // of a 300 x 200 window
    TPoint min;
  } cases[] = {
      {0x0F, true, TRect(4, 21, 296, 196), TPoint{44, 26}},
      {0x00, false, TRect(4, 4, 296, 196), TPoint{10, 9}},  // 2b + 2, 2b + 1
      {0x80 | 0x05, true, TRect(1, 18, 299, 199), TPoint{38, 20}},
      {0x80, false, TRect(1, 1, 299, 199), TPoint{4, 3}},
  };
  for (const Case& c : cases) {
    FrameShape f{4, 18, c.flags, c.title};
    EXPECT_EQ(InteriorRect({300, 200}, f), c.interior) << int(c.flags);
    EXPECT_EQ(WindowMinSize(f, true), c.min) << int(c.flags);
  }
}

TEST(WindowGeometry, StandardScrollBarsLeaveTheCorner) {
  TRect in(4, 21, 296, 196);
  // Each bar lies one pixel over the interior's edge: the right side is 297 and the left 297 - 15
  // = 282. The bars share a single pixel at (282, 182), and the corner beyond it stays free.
  EXPECT_EQ(StandardScrollBarBounds(in, true, 15), TRect(282, 21, 297, 183));
  EXPECT_EQ(StandardScrollBarBounds(in, false, 15), TRect(4, 182, 283, 197));
}

TEST(WindowGeometry, FrameParts) {
  FrameShape f{4, 18, 0x0F, true};
  // The boxes are 18 wide and start one pixel inside the border, so close covers x 3 to 20 and
  // zoom starts at 279. The right edge is exclusive: x 300 is outside the window.
  struct Case {
    TPoint p;
    FramePart part;
  } cases[] = {
      {{1, 100}, FramePart::border},   {{299, 199}, FramePart::border},
      {{3, 3}, FramePart::closeBox},   {{20, 3}, FramePart::closeBox},
      {{21, 10}, FramePart::title},    {{278, 10}, FramePart::title},
      {{279, 10}, FramePart::zoomBox}, {{150, 21}, FramePart::body},
      {{300, 10}, FramePart::none},
  };
  for (const Case& c : cases) EXPECT_EQ(FrameHitTest(c.p, {300, 200}, f), c.part) << c.p.x;
  // Without a close box its square is title bar.
  FrameShape g{4, 18, 0x01, true};
  EXPECT_EQ(FrameHitTest({5, 5}, {300, 200}, g), FramePart::title);
}

TEST(ScrollBarGeometry, ThumbAndParts) {
  // Two arrows of 15 leave a track of 70, and a thumb of 15 leaves 55 pixels of travel. Positions
  // run from 1 to 56, so value 5 of 0..10 gives 1 + 27.5, rounded to 29. The thumb then starts at
  // 14 + 29 = 43.
  ScrollBarGeometry g({15, 100}, true, 5, 0, 10, false);
  EXPECT_EQ(g.track, 70);
  EXPECT_EQ(g.m, 55);
  EXPECT_EQ(g.pos, 29);
  struct Case {
    int y, part;
  } cases[] = {{0, sbUpArrow},    {14, sbUpArrow},   {15, sbPageUp},   {42, sbPageUp},
               {43, sbIndicator}, {57, sbIndicator}, {58, sbPageDown}, {84, sbPageDown},
               {85, sbDownArrow}, {99, sbDownArrow}, {100, -1}};
  for (const Case& c : cases) EXPECT_EQ(g.hitTest({7, c.y}), c.part) << c.y;
  EXPECT_EQ(g.partRect(sbIndicator), TRect(0, 43, 15, 58));
  // The page areas are one pixel narrower than the bar on each long side, unlike the thumb.
  EXPECT_EQ(g.partRect(sbPageUp), TRect(1, 15, 14, 43));
  // The value at each end of the track and back from the thumb's place.
  EXPECT_EQ(g.valueAt(1, 0, 10), 0);
  EXPECT_EQ(g.valueAt(56, 0, 10), 10);
  // Going back rounds as well: 28 * 10 / 55 is 5.09, which gives the value 5 it came from.
  EXPECT_EQ(g.valueAt(g.pos, 0, 10), 5);
  // Horizontal codes.
  ScrollBarGeometry h({100, 15}, false, 0, 0, 10, false);
  EXPECT_EQ(h.hitTest({0, 7}), sbLeftArrow);
  EXPECT_EQ(h.hitTest({20, 7}), sbIndicator);
  EXPECT_EQ(h.hitTest({50, 7}), sbPageRight);
  EXPECT_EQ(h.hitTest({99, 7}), sbRightArrow);
}

TEST(ScrollBarGeometry, ShortOrDisabledBarHasNoThumb) {
  // 44 - 30 leaves a track of 14, one pixel too short for the thumb. The page-up area then fills
  // the track, yet a press there hits no part.
  ScrollBarGeometry s({15, 44}, true, 0, 0, 10, false);
  EXPECT_FALSE(s.thumb);
  EXPECT_EQ(s.hitTest({7, 20}), -1);
  EXPECT_EQ(s.partRect(sbPageUp), TRect(1, 15, 14, 29));
  EXPECT_TRUE(s.partRect(sbIndicator).isEmpty());
  // The track is long enough here, but the bar is disabled; its empty range still gives the first
  // position, 1.
  ScrollBarGeometry d({15, 100}, true, 0, 0, 0, true);
  EXPECT_FALSE(d.thumb);
  EXPECT_EQ(d.pos, 1);
}

TEST(ListGeometry, RowsCellsAndSteps) {
  // The height is cut to whole rows, 7 * 14 = 98, but a list lower than one row keeps its height.
  EXPECT_EQ(ListHeight(100, 14), 98);
  EXPECT_EQ(ListHeight(10, 14), 10);
  ListGeometry g{{200, 98}, 2, 14};
  EXPECT_EQ(g.rows(), 7);
  // Items run down the columns, seven to each, so item 9 is in the second column, third row.
  EXPECT_EQ(g.itemRect(9, 0), TRect(100, 28, 200, 42));
  EXPECT_EQ(g.itemAt({150, 30}, 0, 100), 9);
  // A press below the last of five items gives that last item, 4.
  EXPECT_EQ(g.itemAt({150, 30}, 0, 5), 4);
  ListSteps s = ListScrollSteps(g);
  // With two columns a page is both of them, 2 * 7, and an arrow moves by one column. A single
  // column pages by 6, which keeps one row in sight.
  EXPECT_EQ(s.vPage, 14);
  EXPECT_EQ(s.vArrow, 7);
  EXPECT_EQ(s.hPage, 12);
  ListSteps one = ListScrollSteps(ListGeometry{{200, 98}, 1, 14});
  EXPECT_EQ(one.vPage, 6);
  EXPECT_EQ(one.vArrow, 1);
}

TEST(ListGeometry, KeysAndTopItem) {
  ListGeometry g{{200, 98}, 1, 14};
  // The focus is on 12, the top item is 10 and there are 40 items. Home and End go to the ends of
  // the visible page, 10 and 10 + 6; the Ctrl keys go to the ends of the list. With one column,
  // Left and Right give -1, no move.
  struct Case {
    uint16_t key;
    int want;
  } cases[] = {{fw::kbHome, 10}, {fw::kbUp, 11},   {fw::kbDown, 13},     {fw::kbPgUp, 5},
               {fw::kbPgDn, 19}, {fw::kbEnd, 16},  {fw::kbCtrlPgDn, 39}, {fw::kbCtrlPgUp, 0},
               {fw::kbLeft, -1}, {fw::kbRight, -1}};
  for (const Case& c : cases) EXPECT_EQ(ListKeyFocus(c.key, 12, 10, g, 40), c.want) << c.key;
  ListGeometry two{{200, 98}, 2, 14};
  EXPECT_EQ(ListKeyFocus(fw::kbRight, 12, 10, two, 40), 19);
  // The list moves no further than it must: 20 becomes the bottom row, so the top is 20 - 6 = 14,
  // and a visible item leaves the top alone. With two columns the top is the first item of a
  // column: 30 is in the column from 28, so the view starts at 21.
  EXPECT_EQ(ListTopFor(20, 10, g), 14);
  EXPECT_EQ(ListTopFor(3, 10, g), 3);
  EXPECT_EQ(ListTopFor(12, 10, g), 10);
  EXPECT_EQ(ListTopFor(30, 0, two), 21);
  EXPECT_EQ(ListTopFor(3, 14, two), 0);
}

TEST(ClusterLayout, ItemsAndMoves) {
  ClusterLayout c({150, 62}, 14, 10, 4);
  EXPECT_EQ(c.w, 104);
  EXPECT_EQ(c.rows, 4);
  EXPECT_EQ(c.cols, 1);
  // Items start 3 pixels in from the corner and are 14 high, so item 2 is at 3 + 28 = 31. A point
  // right of x 107 belongs to no item.
  EXPECT_EQ(c.itemRect(2), TRect(3, 31, 107, 45));
  EXPECT_EQ(c.itemAt({50, 31}), 2);
  EXPECT_EQ(c.itemAt({120, 31}), -1);
  // Up, Down and Left wrap round the ends, but Right from the last item stays there.
  struct Case {
    uint16_t key;
    int from, to;
  } moves[] = {{fw::kbUp, 0, 3},    {fw::kbDown, 3, 0}, {fw::kbRight, 1, 2},
               {fw::kbRight, 3, 3}, {fw::kbLeft, 0, 3}, {fw::kbLeft, 2, 1}};
  for (const Case& m : moves) EXPECT_EQ(c.move(m.key, m.from), m.to) << m.key << " " << m.from;
  // Two columns of two: Right from the foot of the first column passes the
  // top of the second.
  ClusterLayout two({220, 34}, 14, 10, 4);
  // (34 - 6) / 14 gives two rows, so the first column holds items 0 and 1 and the second 2 and 3.
  EXPECT_EQ(two.rows, 2);
  EXPECT_EQ(two.cols, 2);
  EXPECT_EQ(two.move(fw::kbRight, 1), 3);
  EXPECT_EQ(two.move(fw::kbLeft, 2), 0);  // passes item 1, lower down
}

TEST(Gauge, ParamsAndPosition) {
  // Max is raised to Min first and the value is held in the range after that, so 7 in 10..5
  // becomes 10.
  EXPECT_EQ(NormalizeGauge(7, 10, 5), (GaugeParams{10, 10, 10}));
  EXPECT_EQ(NormalizeGauge(-3, 0, 5), (GaugeParams{0, 0, 5}));
  EXPECT_EQ(GaugePosition({1, 0, 3}, 100), 33);
  EXPECT_EQ(GaugePosition({2, 0, 3}, 100), 67);
  // An empty range gives 0 and must not lead to a division by zero.
  EXPECT_EQ(GaugePosition({4, 4, 4}, 100), 0);
  // The span of 60000 does not fit a signed 16-bit number, though each limit does.
  EXPECT_EQ(GaugePosition({30000, -30000, 30000}, 100), 100);
}

TEST(MessageBoxLayout, SizeAndPlaces) {
  // A 200 x 14 text, a 32 x 32 icon, two buttons.
  MsgBoxLayout l = LayoutMessageBox(TRect(), {200, 14}, {32, 32}, 2);
  // Whole division makes DX 18 and DY 20. The icon is at 4 + 18 and 21 + 20, the text 18 right of
  // it and centred on its height: 41 + (32 - 14) / 2 = 50. The buttons are placed from below: 136
  // - 20 - 22 = 94.
  EXPECT_EQ(l.bounds, TRect(0, 0, 296, 140));
  // Interior (4, 21)-(292, 136): DX = (288 - 232) / 3, DY = (115 - 32 - 22) / 3.
  EXPECT_EQ(l.icon, (TPoint{22, 41}));
  EXPECT_EQ(l.text, (TPoint{72, 50}));
  ASSERT_EQ(l.buttons.size(), 2u);
  EXPECT_EQ(l.buttons[0], (TPoint{20, 94}));
  EXPECT_EQ(l.buttons[1], (TPoint{156, 94}));
  // No icon: two gaps; no buttons: the text's width decides.
  MsgBoxLayout m = LayoutMessageBox(TRect(), {50, 14}, {0, 0}, 0);
  EXPECT_EQ(m.bounds, TRect(0, 0, 90, 122));
  EXPECT_TRUE(m.buttons.empty());
}

TEST(MenuLayout, BarBoxAndStatusCells) {
  // Stands in for a font: 8 pixels a character, with the tildes of the hot letter not counted.
  auto width = [](std::string_view s) {
    int n = 0;
    for (char c : s) n += c != '~';
    return n * 8;
  };
  fw::TMenu menu{fw::item("~O~pen", 100, 0, 0, "F3"), fw::newLine(),
                 fw::subMenu("~M~ore", 0, {fw::item("x", 1)})};
  auto bar = MenuBarItemRects(menu, 14, width);
  // Four letters and 16 pixels of margin make 48; the separator line keeps an empty cell, so the
  // rectangles stay in step with the menu items.
  EXPECT_EQ(bar[0], TRect(8, 1, 56, 15));
  EXPECT_EQ(bar[1], TRect(56, 1, 56, 15));
  // Open + 18 + F3 + 16 = 82; More + 42 = 74.
  EXPECT_EQ(MenuBoxSize(menu, 14, width), (TPoint{82, 51}));
  fw::TMenu small{fw::subMenu("ab", 0, {fw::item("x", 1)})};
  EXPECT_EQ(MenuBoxSize(small, 14, width).x, 58);
  fw::TMenu tiny{fw::item("a", 1)};
  EXPECT_EQ(MenuBoxSize(tiny, 14, width).x, 34);
  EXPECT_EQ(MenuBoxItemRect(2, 82, 14), TRect(1, 32, 81, 46));
  // A box that would pass the right or bottom edge is moved back: 640 - 82 = 558 and 350 - 51 =
  // 299. One that fits stays at the corner asked for.
  EXPECT_EQ(PlaceMenuBox(TRect(600, 300, 640, 350), {82, 51}), TRect(558, 299, 640, 350));
  EXPECT_EQ(PlaceMenuBox(TRect(10, 20, 640, 350), {82, 51}), TRect(10, 20, 92, 71));
  std::vector<fw::TStatusItem> items{
      {"~F1~ Help", fw::kbF1, 9}, {std::nullopt, fw::kbF10, 3}, {"~Alt-X~ Exit", fw::kbAltX, 1}};
  auto spans = StatusItemSpans(items, width);
  // Seven characters and 16 pixels give 72. The item without text takes no width but keeps its
  // entry, so spans and items share their indexes.
  EXPECT_EQ(spans[0], std::make_pair(0, 72));
  EXPECT_EQ(spans[1], std::make_pair(72, 72));
  EXPECT_EQ(spans[2], std::make_pair(72, 168));
}

TEST(TileLayout, CascadeAndTile) {
  auto c = CascadeRects(TRect(0, 0, 640, 320), 3, {44, 26}, 4, 18);
  ASSERT_TRUE(c);
  EXPECT_EQ((*c)[0].a, (TPoint{0, 0}));
  // Each window starts 4 right of and 20 below the one before, and all that are checked here reach
  // the far corner.
  EXPECT_EQ((*c)[2].a, (TPoint{8, 40}));
  EXPECT_EQ((*c)[2].b, (TPoint{640, 320}));
  EXPECT_FALSE(CascadeRects(TRect(0, 0, 55, 320), 3, {44, 26}, 4, 18));
  auto t = TileRects(TRect(0, 0, 640, 320), 5, false);
  ASSERT_TRUE(t);
  // Five windows make two columns, of two and then three. Heights come from the rounded edges 320
  // * k / 3, that is 106 and 213, so no gap is left between the tiles.
  EXPECT_EQ((*t)[0], TRect(0, 0, 320, 160));
  EXPECT_EQ((*t)[1], TRect(0, 160, 320, 320));
  EXPECT_EQ((*t)[2], TRect(320, 0, 640, 106));
  EXPECT_EQ((*t)[4], TRect(320, 213, 640, 320));
  // One pixel of width cannot be split into two columns, so there is no result at all.
  EXPECT_FALSE(TileRects(TRect(0, 0, 1, 320), 5, false));
}

}  // namespace
