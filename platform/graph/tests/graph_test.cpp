// The graphics library against probe points of the framebuffer.
#include "graph/graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pc/machine.h"
#include "pc/png.h"
#include "pc/video.h"

namespace {

using namespace graph;

// Googletest builds a new fixture for each test, so each one starts with its own machine. SetUp
// makes it the current machine, which the graph calls draw on, and TearDown detaches it before the
// member is destroyed.
class Graph : public ::testing::Test {
 protected:
  pc::Machine m{"graph"};
  void SetUp() override { pc::set_machine(&m); }
  void TearDown() override {
    // A refusal stays in force until it is set to 0, so one left by ModesAndResults would make
    // open() fail in later tests.
    refuse_for_tests(Refusal::Init, 0);
    pc::set_machine(nullptr);
  }
  void open(int driver = CGA, int mode = CGAHi) {
    // Copies, since InitGraph may change both arguments.
    int d = driver, md = mode;
    InitGraph(d, md, "");
    // Reading the result also resets it to kOk. A failed ASSERT leaves this helper but not the
    // test that called it.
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
    // Counts pixels of any non-zero colour, not their values.
    for (auto p : m.fb.pixels) n += p != 0;
    return n;
  }
};

// Checks that each driver and mode pair gives the expected video mode, size and colour count, then
// that errors are reported once and cleared.
TEST_F(Graph, ModesAndResults) {
  struct Case {
    int driver, mode, width, height, colours, bios;
  } cases[] = {
      {CGA, CGAHi, 640, 200, 2, 6},      {CGA, CGAC1, 320, 200, 4, 4},
      {EGA, EGA350, 640, 350, 16, 0x10}, {VGA, VGA480, 640, 480, 16, 0x12},
      {Detect, 0, 640, 480, 16, 0x12},
  };
  for (const auto& c : cases) {
    // The modes are opened one after another without closing. The return to mode 3 below therefore
    // also shows that a repeated InitGraph keeps the original text mode.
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

  // 9 is no CGA mode. The error must appear both in d and in GraphResult, and the second
  // GraphResult reads kOk because the first one cleared it.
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

TEST_F(Graph, LinePatternsAndThickness) {
  open();
  // The pattern field matters just for kUserPattern; the named styles bring their own, so they
  // pass 0.
  struct Case {
    int style;
    uint16_t pattern;
    int thickness;
    const char* row;  // x 0..31 of the middle row
  } cases[] = {
      {kSolid, 0, kThin, "################################"},
      {kUserPattern, 0xFF00, kThin, "########........########........"},
      {kUserPattern, 0x003F, kThin, "..........######..........######"},
      {kDashed, 0, kThick, "####....####....####....####...."},
      {kDotted, 0, kThin, "##..##..##..##..##..##..##..##.."},
  };
  for (const auto& c : cases) {
    ClearDevice();
    SetLineStyle(c.style, c.pattern, c.thickness);
    Line(0, 10, 31, 10);
    EXPECT_EQ(row(10, 0, 31), c.row) << c.style << " " << c.pattern;
    // Thickness 3 on a flat line repeats the same pattern in the rows above and below; a thin line
    // must leave both rows empty.
    std::string beside = c.thickness == kThick ? c.row : std::string(32, '.');
    EXPECT_EQ(row(9, 0, 31), beside);
    EXPECT_EQ(row(11, 0, 31), beside);
  }
  // A steep thick line widens across: columns 4..6.
  ClearDevice();
  SetLineStyle(kSolid, 0, kThick);
  Line(5, 0, 5, 7);
  EXPECT_EQ(row(3, 0, 9), "....###...");
  // The pattern restarts at each segment; LineTo moves the current position.
  ClearDevice();
  // Four pixels on, twelve off. The first segment sets x 0..3 and leaves 4 and 5 off; the second
  // starts again at the shared point 5 and sets 5..8.
  SetLineStyle(kUserPattern, 0xF000, kThin);
  MoveTo(0, 20);
  LineTo(5, 20);
  LineTo(11, 20);
  EXPECT_EQ(row(20, 0, 11), "####.####...");
  EXPECT_EQ(GetX(), 11);
  // Colour 0 erases; in 2 colours 7 is white.
  SetLineStyle(kSolid, 0, kThin);
  SetColor(0);
  Line(0, 20, 11, 20);
  EXPECT_EQ(row(20, 0, 11), "............");
  SetColor(7);
  PutPixel(3, 3, 7);
  EXPECT_EQ(px(3, 3), 1);
}

TEST_F(Graph, RectangleBarAndHugeCoordinates) {
  open();
  SetLineStyle(kSolid, 0, kThick);
  Rectangle(10, 10, 20, 16);
  // Row 9 is the upper neighbour of the top side. It spans x 10..20 and no more, because flat
  // sides thicken vertically and the upright sides start at row 10.
  EXPECT_EQ(row(9, 8, 22), "..###########..");
  // The upright sides at x 10 and 20 widen to 9..11 and 19..21.
  EXPECT_EQ(row(13, 8, 22), ".###.......###.");
  SetLineStyle(kSolid, 0, kThin);
  ClearDevice();
  // Both corners are included: x 2..4, rows 2 and 3, so row 4 stays empty.
  Bar(2, 2, 4, 3);
  EXPECT_EQ(row(2, 0, 6), "..###..");
  EXPECT_EQ(row(4, 0, 6), ".......");
  // Far beyond 16 bits: clamped, then clipped to the screen.
  ClearDevice();
  Line(-100000, 50, 100000, 50);
  EXPECT_EQ(row(50, 0, 639), std::string(640, '#'));
  // Clamps to (32767, 32767), still off the screen, so the count stays at the 640 pixels of the
  // line.
  PutPixel(70000, 70000, 1);
  EXPECT_EQ(count_set(), 640);
}

TEST_F(Graph, ViewportClipsAndClearsOnlyItsRectangle) {
  open();
  // A white screen makes any clearing outside the viewport visible.
  Bar(0, 0, 639, 199);
  SetViewPort(100, 50, 109, 59, true);
  ClearViewPort();
  EXPECT_EQ(GetX(), 0);
  EXPECT_EQ(row(50, 98, 111), "##..........##");
  EXPECT_EQ(row(49, 98, 111), "##############");
  EXPECT_EQ(row(60, 98, 111), "##############");
  // The 10 x 10 viewport accounts for exactly 100 cleared pixels.
  EXPECT_EQ(count_set(), 640 * 200 - 100);
  // Drawing is relative to the viewport and clipped to it.
  SetColor(0);
  // Runs over absolute x 95..150. Colour 0 on the cleared area shows nothing, so the white pixels
  // on both sides prove that the line was clipped.
  Line(-5, 2, 50, 2);
  EXPECT_EQ(row(52, 98, 111), "##..........##");
  SetColor(1);
  Line(-5, 3, 50, 3);
  EXPECT_EQ(row(53, 98, 111), "##############");
  // Read relative to the viewport, so this is screen pixel (100, 53).
  EXPECT_EQ(GetPixel(0, 3), 1);
  // A viewport off the screen is refused and the old one kept.
  SetViewPort(0, 0, 640, 10, true);
  EXPECT_EQ(GraphResult(), kFailed);
  Viewport vp;
  GetViewSettings(vp);
  EXPECT_EQ(vp.x1, 100);
  GraphDefaults();
  GetViewSettings(vp);
  EXPECT_EQ(vp.x2, 639);
  EXPECT_EQ(vp.y2, 199);
}

TEST_F(Graph, XorImageTwiceRestoresAndClipsAtTheEdges) {
  open();
  Bar(0, 0, 103, 7);
  std::vector<uint8_t> img(ImageSize(0, 0, 103, 7));
  // 104 pixels at 1 bit make 13 bytes a row, for 8 rows, after the 4-byte header.
  EXPECT_EQ(img.size(), 4u + 13 * 8);
  GetImage(0, 0, 103, 7, img);
  // The image is solid white, so XOR over its own source turns the whole bar black.
  PutImage(0, 0, img, kXor);
  EXPECT_EQ(count_set(), 0);
  Line(0, 52, 639, 52);
  auto before = m.fb.pixels;
  PutImage(272, 50, img, kXor);
  // The image starts at x 272. Row 52 already holds a white line, which XOR turns black there,
  // while the black row 51 turns white.
  EXPECT_EQ(row(52, 270, 277), "##......");
  EXPECT_EQ(row(51, 270, 277), "..######");
  PutImage(272, 50, img, kXor);
  EXPECT_EQ(m.fb.pixels, before);
  // Partly off every edge: only the visible part changes.
  for (auto [x, y] : {std::pair{-50, -3}, {600, 195}, {-200, 100}, {700, 300}}) {
    PutImage(x, y, img, kCopy);
    PutImage(x, y, img, kXor);
  }
  EXPECT_EQ(m.fb.pixels, before);
  PutImage(600, 196, img, kCopy);
  // Of the 104 columns, 600..639 fit, and row 199 shows the fourth row of the image.
  EXPECT_EQ(row(199, 598, 639), ".." + std::string(40, '#'));
  // Too short a buffer is refused.
  std::vector<uint8_t> small(8);
  GetImage(0, 0, 103, 7, small);
  EXPECT_EQ(GraphResult(), kFailed);
}

TEST_F(Graph, ImagesKeepFourColours) {
  open(CGA, CGAC1);
  // Colours 0, 1, 2, 3 pack into the single byte 0x1B, so a wrong bit order or shift would change
  // the copied colours.
  for (int c = 0; c < 4; ++c) PutPixel(c, 0, c);
  std::vector<uint8_t> img(ImageSize(0, 0, 3, 0));
  GetImage(0, 0, 3, 0, img);
  PutImage(10, 5, img, kCopy);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(px(10 + c, 5), c);
  EXPECT_EQ(m.fb.palette[3].r, 0xFF);  // CGAC1: colour 3 is white
  EXPECT_EQ(m.fb.palette[1].g, 0xFF);  // light cyan
}

TEST_F(Graph, CirclesArcsAndFloodFill) {
  open();
  Circle(20, 20, 5);
  // Radius 5 puts the edge at x 15 and 25, eleven pixels across.
  EXPECT_EQ(row(20, 13, 27), "..#.........#..");
  EXPECT_EQ(px(20, 15), 1);
  EXPECT_EQ(px(20, 25), 1);
  EXPECT_EQ(px(20, 14), 0);
  // The circle is drawn in colour 1, so 1 is the border. A gap in the outline would let the fill
  // leak, which the empty row 14 checks for.
  FloodFill(20, 20, 1);
  EXPECT_EQ(row(20, 13, 27), "..###########..");
  EXPECT_EQ(row(14, 13, 27), "...............");
  // Arc: the upper half only.
  ClearDevice();
  // Angles run with y up, so 0..180 is the top half: (50, 40) is drawn and (50, 60) is not. (60,
  // 50) lies at angle 0, which shows that the start angle is included.
  Arc(50, 50, 0, 180, 10);
  EXPECT_EQ(px(50, 40), 1);
  EXPECT_EQ(px(50, 60), 0);
  EXPECT_EQ(px(60, 50), 1);
  // A flood seeded on the border does nothing.
  FloodFill(50, 40, 1);
  EXPECT_EQ(px(0, 0), 0);
}

TEST_F(Graph, TextIsTransparentAndCellsAreOpaque) {
  open();
  Bar(0, 0, 639, 15);
  // Text in colour 0 on white: only the glyph's pixels change.
  SetColor(0);
  OutTextXY(0, 0, "I");
  // Glyph rows are bytes with the leftmost pixel in bit 7, hence 0x80 >> x in the checks.
  const uint8_t* glyph = pc::glyph8(m, 'I');
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(px(x, y), (glyph[y] & (0x80 >> x)) ? 0 : 1);
  // A cell write repaints the whole cell: glyph white, the rest black.
  pc::graphics_put_char(m, 1, 1, 'I', 7);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(px(8 + x, 8 + y), (glyph[y] & (0x80 >> x)) ? 1 : 0);
  pc::graphics_put_char(m, 2, 1, ' ', 7);
  EXPECT_EQ(row(12, 16, 23), "........");
  // A cell write is also recorded in the text buffer, so the character can be read back.
  EXPECT_EQ(m.text.get(1, 1).ch, 'I');
}

TEST_F(Graph, TextJustificationSizesAndDirections) {
  open();
  // The boxes follow from "WW" being 16 x 8 at size 1. Centred on 320 it spans 312..327; at size 4
  // it is 64 x 32, so 288..351 and 84..115 around (320, 100). Vertical text swaps the sides to 8 x
  // 16.
  struct Case {
    int font, dir, size, h, v, x, y;
    int bx1, by1, bx2, by2;  // the box that must hold every pixel drawn
  } cases[] = {
      {kBitmapFont, kHorizontal, 1, kLeft, kTop, 10, 10, 10, 10, 25, 17},
      {kBitmapFont, kHorizontal, 1, kCentre, kTop, 320, 10, 312, 10, 327, 17},
      {kBitmapFont, kHorizontal, 4, kCentre, kCentre, 320, 100, 288, 84, 351, 115},
      {kBitmapFont, kVertical, 1, kLeft, kTop, 10, 10, 10, 10, 17, 25},
      {kBitmapFont, kVertical, 1, kCentre, kCentre, 100, 100, 96, 92, 103, 107},
  };
  for (const auto& c : cases) {
    ClearDevice();
    SetTextStyle(c.font, c.dir, c.size);
    SetTextJustify(c.h, c.v);
    OutTextXY(c.x, c.y, "WW");
    // If nothing is drawn, these start values pass all four box checks; the width check at the end
    // of the loop then fails, since -1 - 9999 is negative.
    int minx = 9999, miny = 9999, maxx = -1, maxy = -1;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 640; ++x)
        if (px(x, y)) {
          minx = std::min(minx, x), maxx = std::max(maxx, x);
          miny = std::min(miny, y), maxy = std::max(maxy, y);
        }
    EXPECT_GE(minx, c.bx1);
    EXPECT_GE(miny, c.by1);
    EXPECT_LE(maxx, c.bx2);
    EXPECT_LE(maxy, c.by2);
    EXPECT_GT(maxx - minx, (c.bx2 - c.bx1) / 2) << "nothing much drawn";
  }
  // Vertical text reads bottom-up: the first letter is lowest.
  ClearDevice();
  SetTextStyle(kBitmapFont, kVertical, 1);
  SetTextJustify(kLeft, kTop);
  OutTextXY(0, 0, "-I");
  // The turned text is 16 high and '-' takes rows 8..15. Glyph x becomes row 15 - x, so x 1..6
  // covers rows 14..9, and glyph row 3 becomes column 3.
  EXPECT_EQ(px(3, 12), 1);  // '-' lies across x 1..6 at row 3 of its glyph: turned, a column
  // OutText moves the position only for left-justified horizontal text.
  SetTextStyle(kBitmapFont, kHorizontal, 2);
  MoveTo(5, 5);
  OutText("abc");
  EXPECT_EQ(GetX(), 5 + 48);
  SetTextJustify(kCentre, kTop);
  OutText("abc");
  EXPECT_EQ(GetX(), 5 + 48);
}

TEST_F(Graph, StrokedFontFitsTheTitle) {
  open();
  SetTextStyle(kTriplexFont, kHorizontal, 4);
  SetTextJustify(kCentre, kCentre);
  int w = TextWidth("Dynamic Programming"), h = TextHeight("Dynamic Programming");
  // The bounds are loose, so small changes to the generated glyphs pass, but the title must still
  // fit the screen.
  EXPECT_GT(w, 300);
  EXPECT_LT(w, 560);
  EXPECT_GE(h, 20);
  EXPECT_LE(h, 32);
  OutTextXY(320, 148, "Dynamic Programming");
  int drawn = count_set();
  EXPECT_GT(drawn, 500);
  // The text is centred on row 148, so the rows just outside its height must stay empty across the
  // whole screen.
  for (int x = 0; x < 640; ++x) {
    EXPECT_EQ(px(x, 148 - h / 2 - 2), 0);
    EXPECT_EQ(px(x, 148 + h / 2 + 2), 0);
  }
}

TEST_F(Graph, ProgramGlyphsOverrideTheFont) {
  open();
  auto brace = pc::glyph_from_picture({"....####", "...#....", "...#....", "...#....", "...#....",
                                       "...#....", "...#....", "...#...."});
  // Both ways of drawing text, OutTextXY and the cell write, must pick up the replaced glyph.
  pc::override_glyph8(m, 0xF2, brace);
  OutTextXY(0, 0, "\xF2");
  EXPECT_EQ(row(0, 0, 7), "....####");
  EXPECT_EQ(row(5, 0, 7), "...#....");
  pc::graphics_put_char(m, 0, 2, 0xF2, 1);
  EXPECT_EQ(row(16, 0, 7), "....####");
  // The neighbouring code still comes from the ROM font, which holds 8 bytes per glyph, so the
  // override replaced one glyph and did not spill over.
  EXPECT_EQ(pc::glyph8(m, 0xF3)[0], pc::rom_font(8)[0xF3 * 8]);
}

TEST_F(Graph, ConsoleTeletypeWrapsAndScrolls) {
  open();
  // The 640 x 200 screen holds 80 x 25 cells of 8 x 8, so this is the last one.
  m.text.set_cursor(79, 24);
  pc::graphics_teletype(m, 'A', 7);  // last cell: wraps and scrolls
  EXPECT_EQ(m.text.cursor_x(), 0);
  EXPECT_EQ(m.text.cursor_y(), 24);
  // The wrap from the last row scrolls everything up by one, taking the 'A' from row 24 to 23 and
  // leaving pixel rows 192..199 blank.
  EXPECT_EQ(m.text.get(79, 23).ch, 'A');
  EXPECT_GT(count_set(), 0);
  for (int y = 192; y < 200; ++y) EXPECT_EQ(row(y, 0, 639), std::string(640, '.'));
  EXPECT_TRUE(pc::graphics_teletype(m, 7, 7));
}

TEST_F(Graph, RegistrationRefusals) {
  // Graphics are not opened here: registration has to work before InitGraph.
  EXPECT_GE(RegisterBGIdriver(CGA), 0);
  EXPECT_GE(RegisterBGIfont(kTriplexFont), 0);
  refuse_for_tests(Refusal::Driver, kNoDriver);
  EXPECT_LT(RegisterBGIdriver(CGA), 0);
  EXPECT_EQ(GraphResult(), kNoDriver);
  // Driver and font refusals are ended inside the test, as TearDown resets just the Init one.
  refuse_for_tests(Refusal::Driver, 0);
  refuse_for_tests(Refusal::Font, kNoFont);
  EXPECT_LT(RegisterBGIfont(kTriplexFont), 0);
  refuse_for_tests(Refusal::Font, 0);
  EXPECT_EQ(GraphErrorMsg(kNoFont), "font not found");
}

// A sheet of the 256 glyphs of a ROM font, 16 to a row, one pixel apart.
pc::Framebuffer glyph_sheet(int height) {
  pc::Framebuffer fb;
  // Each column takes 8 pixels and a gap, plus one leading gap: 16 * 9 + 1 = 145. Rows are laid
  // out in the same way.
  fb.width = 16 * 9 + 1;
  fb.height = 16 * (height + 1) + 1;
  fb.colours = 2;
  fb.pixels.assign(static_cast<size_t>(fb.width) * fb.height, 0);
  fb.palette[1] = {255, 255, 255};
  const uint8_t* font = pc::rom_font(height);
  for (int c = 0; c < 256; ++c)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < 8; ++x)
        if (font[c * height + y] & (0x80 >> x))
          fb.set(1 + (c % 16) * 9 + x, 1 + (c / 16) * (height + 1) + y, 1);
  return fb;
}

// Compares with the golden file; GRAPH_UPDATE_GOLDEN=1 rewrites it instead.
void expect_golden(const std::string& png, const std::string& name) {
  std::string path = std::string(SUITE_SOURCE_DIR) + "/tests/golden/" + name;
  // Any value of the variable triggers the rewrite, even 0, and nothing is compared in that run.
  if (std::getenv("GRAPH_UPDATE_GOLDEN")) {
    std::ofstream(path, std::ios::binary) << png;
    return;
  }
  std::ifstream f(path, std::ios::binary);
  ASSERT_TRUE(f) << path;
  std::stringstream want;
  want << f.rdbuf();
  // The files are compared byte by byte, so a change in the PNG encoding fails even if the picture
  // is the same. EXPECT_TRUE keeps the binary data out of the failure message.
  EXPECT_TRUE(want.str() == png) << name << " differs from its golden file";
}

TEST(Fonts, GlyphSheetOf8x8) { expect_golden(pc::encode_png(glyph_sheet(8)), "font8x8.png"); }

}  // namespace

namespace {
// Clearing pixels must also blank the characters recorded for those cells. Bar, ClearViewPort and
// ClearDevice are tried in turn on a row holding A, B, C and D.
TEST_F(Graph, FillsAndClearsForgetTheCellsTheyCover) {
  open();
  for (int col = 0; col < 4; ++col) pc::graphics_put_char(m, col, 2, 'A' + col, 7);
  SetFillStyle(kSolidFill, 1);
  Bar(8, 16, 15, 23);  // covers cell (1, 2) exactly
  EXPECT_EQ(m.text.get(0, 2).ch, 'A');
  EXPECT_EQ(m.text.get(1, 2).ch, ' ');
  // Shrinks the viewport to the pixels of cell (2, 2), so ClearViewPort must blank the C and keep
  // the D beside it.
  SetViewPort(16, 16, 23, 23, true);
  ClearViewPort();  // cell (2, 2)
  SetViewPort(0, 0, 639, 199, true);
  EXPECT_EQ(m.text.get(2, 2).ch, ' ');
  EXPECT_EQ(m.text.get(3, 2).ch, 'D');
  ClearDevice();
  EXPECT_EQ(m.text.get(0, 2).ch, ' ');
}
}  // namespace
