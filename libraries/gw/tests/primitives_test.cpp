// The pixel engine against hand-worked pixels and a per-pixel model of fills.
#include "gw/primitives.h"

#include <set>
#include <vector>

#include "gw/tests/gw_fixture.h"
#include "pc/video.h"

namespace {

using namespace gw;
using gw_test::GwTest;

TEST_F(GwTest, ModesByAdapter) {
  struct Case {
    uint8_t al, bl, mode, expect;
    // -1 skips the BIOS check; it goes with the refused requests, where GrGetMode gives 0.
    int bios;
  } cases[] = {
      {0x1A, 8, 4, 4, 0x12},                         // VGA: 640x480
      {0x1A, 8, 3, 3, 0x10}, {0x1A, 4, 4, 0, -1},    // EGA refuses 640x480
      {0x1A, 4, 3, 3, 0x10}, {0x00, 8, 2, 2, 0x0E},  // no DCC: EGA assumed
      {0x1A, 2, 3, 0, -1},                           // neither
      {0x1A, 8, 0, 0, -1},   {0x1A, 8, 7, 0, -1},    // outside the table
      {0x1A, 8, 6, 0, -1},                           // the adapter has no 800x600
  };
  for (const auto& c : cases) {
    // Going back to BIOS text mode 3 keeps the graphics mode of SetUp or of the previous case from
    // passing for a success. The adapter code is set before InitGraphPrimitives so that the start
    // sees it.
    pc::set_video_mode(m, 3);
    SetDisplayCodeForTests(c.al, c.bl);
    InitGraphPrimitives();
    GrSetMode(c.mode);
    EXPECT_EQ(GrGetMode(), c.expect) << int(c.bl) << " " << int(c.mode);
    if (c.bios >= 0) {
      EXPECT_EQ(m.video_mode(), c.bios);
    }
  }
  SetDisplayCodeForTests(0x1A, 4);
  InitGraphPrimitives();
  EXPECT_EQ(GrDefaultMode(), 3);
  SetDisplayCodeForTests(0x1A, 8);
  InitGraphPrimitives();
  EXPECT_EQ(GrDefaultMode(), 4);
}

TEST_F(GwTest, DetectAndRestoreMode) {
  // This 3 is the BIOS text mode, while GrSetMode(3) below uses the layer's own numbering, in
  // which 3 is 640x350 or BIOS 0x10.
  pc::set_video_mode(m, 3);
  InitGraphPrimitives();
  GrSetMode(3);
  GrDetectMode();
  EXPECT_EQ(GrGetMode(), 3);
  EXPECT_EQ(GrGetMaxX(), 639);
  EXPECT_EQ(GrGetMaxY(), 349);
  GrRestoreMode();
  EXPECT_EQ(GrGetMode(), 0);
  EXPECT_EQ(m.video_mode(), 3);
  GrDetectMode();
  EXPECT_EQ(GrGetMode(), 0);
}

TEST_F(GwTest, ClipAcceptance) {
  struct Case {
    int x1, y1, x2, y2;
    bool taken;
  } cases[] = {
      {10, 10, 20, 20, true},  {0, 0, 639, 349, true}, {10, 10, 640, 20, false},
      {20, 10, 10, 20, false}, {-1, 0, 10, 10, false}, {5, 5, 5, 5, true},
  };
  for (const auto& c : cases) {
    // A known clip goes in first, so a refused one shows up as 1, 2, 3, 4 left untouched. Edges
    // are inclusive: 639 is the last column taken, 640 is refused, and a single point is a valid
    // clip.
    GrSetClip(1, 2, 3, 4);
    GrSetClip(c.x1, c.y1, c.x2, c.y2);
    int a, b, cc, d;
    GrGetClip(a, b, cc, d);
    std::vector<int> want =
        c.taken ? std::vector<int>{c.x1, c.y1, c.x2, c.y2} : std::vector<int>{1, 2, 3, 4};
    EXPECT_EQ((std::vector<int>{a, b, cc, d}), want);
  }
}

// Fills against the per-pixel rule: row (y - oy) mod 8, bit 7 - (x - ox) mod 8.
TEST_F(GwTest, FillsFollowThePatternModel) {
  const uint8_t user[8] = {0x81, 0, 0x3C, 0, 0xFF, 0, 0x18, 0};
  const uint8_t ops[] = {opReplace, opAnd, opOr, opXor};
  // Styles 0 to 11 index the table below; 12 stands for the user pattern.
  for (int style = 0; style <= 12; ++style) {
    for (int opaque = 0; opaque <= 1; ++opaque) {
      for (uint8_t op : ops) {
        // The background 5 makes the four operations tell apart: colour 6 gives 6, 4, 7 and 3 for
        // replace, and, or and xor, and the opaque background 9 gives 9, 1, 13 and 12.
        std::fill(m.fb.pixels.begin(), m.fb.pixels.end(), 5);
        if (style == 12)
          GrSetFillPattern(user, opaque, 9);
        else
          GrSetFillStyle(style, opaque, 9);
        GrSetWriteOp(op);
        // Columns 13 and 41 both fall inside a byte, so the two ragged ends are covered as well as
        // the whole bytes between them; the 16 rows run through the pattern twice.
        GrBar(13, 7, 41, 22, 6);  // anchored at (13, 7)
        GrSetWriteOp(opReplace);
        GrSetFillStyle(1, 0, 0);
        // The model's pattern.
        static const uint8_t table[12][8] = {
            {0, 0, 0, 0, 0, 0, 0, 0},
            {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
            {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF},
            {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
            {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83},
            {0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1},
            {0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B, 0xA5},
            {0x11, 0x11, 0x11, 0xFF, 0x11, 0x11, 0x11, 0xFF},
            {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
            {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},
            {0x02, 0x00, 0x20, 0x00, 0x02, 0x00, 0x20, 0x00},
            {0x22, 0x00, 0x88, 0x00, 0x22, 0x00, 0x88, 0x00},
        };
        const uint8_t* pat = style == 12 ? user : table[style];
        auto apply = [&](uint8_t p, uint8_t c) -> uint8_t {
          switch (op) {
            case opAnd:
              return p & c;
            case opOr:
              return p | c;
            case opXor:
              return p ^ c;
            default:
              return c;
          }
        };
        int bad = 0;
        // The scan is larger than the bar, so a pixel spilled over an edge counts as bad too.
        for (int y = 0; y < 30; ++y) {
          for (int x = 0; x < 50; ++x) {
            uint8_t want = 5;
            if (x >= 13 && x <= 41 && y >= 7 && y <= 22) {
              // With style 3 the top row of the bar uses 0x01, whose one bit is met at x - 13 = 7,
              // so the first lit pixel is (20, 7). Unlit pixels keep 5 unless the fill is opaque.
              bool on = style == 1 || (pat[(y - 7) % 8] & (0x80 >> ((x - 13) % 8)));
              if (on)
                want = apply(5, 6);
              else if (opaque == 1)
                want = apply(5, 9);
            }
            bad += px(x, y) != want;
          }
        }
        EXPECT_EQ(bad, 0) << "style " << style << " opaque " << opaque << " op " << int(op);
      }
    }
  }
}

TEST_F(GwTest, PatternAnchorAndOneByteSpan) {
  GrSetFillStyle(3, 0, 0);  // bit 7 set only in row 7
  uint8_t row0[8] = {0x80, 0, 0, 0, 0, 0, 0, 0};
  GrSetFillPattern(row0, 0, 0);
  GrSetColor(14);
  // GrFillRect takes its pattern from this origin and not from its own corner, unlike GrBar. One
  // bit per 8x8 cell then lands on (3, 5) and repeats at x = 11 and y = 13.
  GrSetPatternOrigin(3, 5);
  GrFillRect(0, 0, 30, 30);
  EXPECT_EQ(px(3, 5), 14);
  EXPECT_EQ(px(11, 5), 14);
  EXPECT_EQ(px(3, 13), 14);
  EXPECT_EQ(px(4, 5), 0);
  EXPECT_EQ(px(3, 6), 0);
  // Both ends inside one byte.
  GrSetFillStyle(1, 0, 0);
  // Columns 66 to 69 are bits 2 to 5 of the byte that covers 64 to 71, so the left and right masks
  // must be combined in one byte.
  GrBar(66, 40, 69, 40, 2);
  EXPECT_EQ(row(40, 64, 71), "..2222..");
  // Inverted corners draw nothing in a plain fill.
  GrSetColor(3);
  GrFillRect(80, 40, 70, 40);
  EXPECT_EQ(row(40, 70, 80), "...........");
}

TEST_F(GwTest, ClippingOfAreas) {
  // Both clip edges belong to the area, so 10 to 19 leaves 10 x 10 = 100 pixels of the larger bar.
  GrSetClip(10, 10, 19, 19);
  GrBar(0, 0, 100, 100, 4);
  EXPECT_EQ(countNonZero(), 100);
  GrBar(30, 30, 40, 40, 4);  // wholly outside
  EXPECT_EQ(countNonZero(), 100);
  GrSetClip(0, 0, 639, 349);
}

TEST_F(GwTest, RectangleDrawsEachPixelOnce) {
  // Under xor a pixel drawn twice disappears, so a corner shared by two sides would be missing
  // from the count. A 4x3 outline has 4 + 4 + 1 + 1 = 10 pixels.
  GrSetWriteOp(opXor);
  GrRectangle(0, 0, 3, 2, 7);
  EXPECT_EQ(countNonZero(), 10);
  EXPECT_EQ(row(0, 0, 3), "7777");
  EXPECT_EQ(row(1, 0, 3), "7..7");
  // The same outline with its corners swapped must hit the same pixels, which erases it.
  GrRectangle(3, 2, 0, 0, 7);
  EXPECT_EQ(countNonZero(), 0);
  GrRectangle(5, 5, 5, 5, 7);
  EXPECT_EQ(countNonZero(), 1);
  GrSetWriteOp(opReplace);
}

TEST_F(GwTest, LinesWalkBothWays) {
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {{0, 0, 10, 3},  {10, 3, 0, 0},   {5, 20, 8, 2},
               {0, 40, 0, 40}, {3, 50, 30, 50}, {20, 60, 2, 70}};
  for (const auto& c : cases) {
    std::fill(m.fb.pixels.begin(), m.fb.pixels.end(), 0);
    GrLine(c.x1, c.y1, c.x2, c.y2, 9);
    EXPECT_EQ(px(c.x1, c.y1), 9);
    EXPECT_EQ(px(c.x2, c.y2), 9);
    // A line has one pixel per step of its longer axis plus the start: (5,20)-(8,2) gives 18 + 1 =
    // 19, and the single point gives 1.
    EXPECT_EQ(countNonZero(), std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1)) + 1);
    std::vector<uint8_t> forward = m.fb.pixels;
    std::fill(m.fb.pixels.begin(), m.fb.pixels.end(), 0);
    GrLine(c.x2, c.y2, c.x1, c.y1, 9);
    // Equality with the forward picture means that ties are settled the same way from either end,
    // so a line can be erased by drawing it backwards.
    EXPECT_EQ(m.fb.pixels, forward);
  }
  // The walk of the Bresenham rule for (0,0)-(10,3).
  std::fill(m.fb.pixels.begin(), m.fb.pixels.end(), 0);
  // The exact height is 3x / 10. At x = 5 it is 1.5, and the tie goes to row 2; at x = 8 it is
  // 2.4, still row 2; at x = 9 it is 2.7, row 3.
  GrLine(0, 0, 10, 3, 1);
  EXPECT_EQ(row(0, 0, 10), "11.........");
  EXPECT_EQ(row(1, 0, 10), "..111......");
  EXPECT_EQ(row(2, 0, 10), ".....1111..");
  EXPECT_EQ(row(3, 0, 10), ".........11");
  // A colour beyond the mode draws nothing.
  std::fill(m.fb.pixels.begin(), m.fb.pixels.end(), 0);
  GrLine(0, 0, 50, 50, 16);
  GrEllipse(100, 100, 10, 10, 16);
  GrFillEllipse(100, 100, 10, 10, 16);
  EXPECT_EQ(countNonZero(), 0);
}

TEST_F(GwTest, EllipsesAreSymmetricAndSolid) {
  // A zero horizontal radius collapses to a vertical line of 2 * 6 + 1 = 13 pixels.
  GrEllipse(100, 100, 0, 6, 3);
  EXPECT_EQ(countNonZero(), 13);
  for (int y = 94; y <= 106; ++y) EXPECT_EQ(px(100, y), 3);
  std::fill(m.fb.pixels.begin(), m.fb.pixels.end(), 0);
  GrEllipse(200, 100, 20, 9, 5);
  for (int y = 80; y < 120; ++y)
    for (int x = 170; x < 230; ++x) {
      // The centre is (200, 100), so 400 - x and 200 - y are the mirrored coordinates.
      ASSERT_EQ(px(x, y), px(400 - x, y));
      ASSERT_EQ(px(x, y), px(x, 200 - y));
    }
  EXPECT_EQ(px(220, 100), 5);
  EXPECT_EQ(px(200, 91), 5);
  EXPECT_EQ(px(221, 100), 0);
  // XOR outline erases itself: each point once.
  GrSetWriteOp(opXor);
  GrEllipse(200, 100, 20, 9, 5);
  GrSetWriteOp(opReplace);
  EXPECT_EQ(countNonZero(), 0);
  GrEllipse(200, 100, 20, 9, 5);
  std::vector<uint8_t> outline = m.fb.pixels;
  GrFillEllipse(200, 100, 20, 9, 6);
  int holes = 0;
  // On each row the pixels between the first and the last 6 must be 6 as well; anything else is a
  // gap in the fill.
  for (int y = 91; y <= 109; ++y) {
    int first = -1, lastX = -1;
    for (int x = 180; x <= 220; ++x)
      if (px(x, y) == 6) {
        if (first < 0) first = x;
        lastX = x;
      }
    for (int x = first; x <= lastX; ++x) holes += px(x, y) != 6;
  }
  EXPECT_EQ(holes, 0);
  int uncovered = 0;
  // The outline was saved before the fill, so this checks that the fill reaches as far as the
  // outline and leaves no rim of colour 5.
  for (size_t i = 0; i < outline.size(); ++i) uncovered += outline[i] && m.fb.pixels[i] != 6;
  EXPECT_EQ(uncovered, 0);
}

TEST_F(GwTest, SizeFormulas) {
  EXPECT_EQ(GrImageSize(0, 0, 639, 349), 0);  // 112005 cannot be saved in one buffer
  // Four planes of whole bytes per row plus 5 more bytes: 80 pixels take 10 bytes, so 10 * 4 * 70
  // + 5 = 2805.
  EXPECT_EQ(GrImageSize(1, 1, 80, 70), 2805);
  EXPECT_EQ(GrImageSize(1, 1, 32, 32), 517);
  EXPECT_EQ(GrImageSize(5, 1, 4, 1), 0);
  // A bitmap has a single plane: 2 bytes * 24 rows + 5 = 53. Inverted corners give 0 in both
  // formulas.
  EXPECT_EQ(GrBitmapSize(1, 1, 16, 24), 53);
  EXPECT_EQ(GrBitmapSize(1, 1, 32, 32), 133);
  EXPECT_EQ(GrBitmapSize(1, 2, 1, 1), 0);
}

TEST_F(GwTest, ImagesRoundTripWithClipAndXor) {
  // The colours run through all four planes. Source column 3 and target column 101 sit at
  // different bits of their bytes (3 and 5), so the copy has to shift.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) m.fb.set(x + 3, y + 2, static_cast<uint8_t>((x * 7 + y) & 15));
  std::vector<uint8_t> buf(GrImageSize(3, 2, 32, 21));
  GrGetImage(3, 2, 32, 21, buf.data());
  // The image starts with its width and height, low byte first.
  EXPECT_EQ(buf[0] | buf[1] << 8, 30);
  EXPECT_EQ(buf[2] | buf[3] << 8, 20);
  GrPutImage(101, 50, buf.data());
  int bad = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) bad += px(x + 101, y + 50) != px(x + 3, y + 2);
  EXPECT_EQ(bad, 0);
  GrSetWriteOp(opXor);
  // Putting the image over its own copy with xor leaves 0 only if both land on the same pixels.
  GrPutImage(101, 50, buf.data());
  GrSetWriteOp(opReplace);
  bad = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) bad += px(x + 101, y + 50) != 0;
  EXPECT_EQ(bad, 0);
  // Clipped on the left and top: the image starts reading at the matching bit.
  GrSetClip(205, 104, 639, 349);
  // The clip cuts 5 columns and 4 rows, so screen (205, 104) shows image pixel (5, 4), which was
  // read from (8, 6).
  GrPutImage(200, 100, buf.data());
  GrSetClip(0, 0, 639, 349);
  EXPECT_EQ(px(204, 110), 0);
  EXPECT_EQ(px(205, 104), px(3 + 5, 2 + 4));
  EXPECT_EQ(px(229, 119), px(32, 21));
}

TEST_F(GwTest, BitmapsInThreeWays) {
  // 10 x 2: row 0 = 1100000001, row 1 = 0011111110.
  const uint8_t bmp[] = {10, 0, 2, 0, 0xC0, 0x40, 0x3F, 0x80};
  std::fill(m.fb.pixels.begin(), m.fb.pixels.end(), 1);
  // The plain form paints the set bits and leaves the clear ones; the inverse form does the
  // opposite, so the 4s survive the second call.
  GrDrawBitmap(0, 0, bmp, 4);
  EXPECT_EQ(row(0, 0, 9), "4411111114");
  GrDrawBitmapInverse(0, 0, bmp, 2);
  EXPECT_EQ(row(0, 0, 9), "4422222224");
  EXPECT_EQ(row(1, 0, 9), "2244444442");
  // The opaque form paints both, and column 10 keeps its 1 because the padding bits of the row are
  // not drawn.
  GrDrawBitmapOpaque(0, 5, bmp, 15, 0);
  EXPECT_EQ(row(5, 0, 10), "FF.......F1");
  // Each GrBitmapRow call moves down one line. From bit 2, row 0 has six clear bits and leaves the
  // background, while row 1 has six set bits.
  GrBeginBitmapRows(20, 25, 8, 0, 2);  // from bit 2 of each row
  GrBitmapRow(bmp + 4, 9);
  GrBitmapRow(bmp + 6, 9);
  EXPECT_EQ(row(8, 20, 25), "111111");
  EXPECT_EQ(row(9, 20, 25), "999999");
}

TEST_F(GwTest, CopyRectOverlapsWithoutSmear) {
  for (int x = 0; x < 24; ++x)
    for (int y = 0; y < 4; ++y) m.fb.set(16 + x, 10 + y, static_cast<uint8_t>(1 + x % 15));
  std::string before = row(11, 16, 39);
  struct Case {
    int dx, dy;
  } cases[] = {{8, 0}, {-8, 0}, {3, 1}, {-5, -2}, {0, 2}};
  for (const auto& c : cases) {
    std::vector<uint8_t> save = m.fb.pixels;
    // Copying must ignore the current write operation and also leave it in force, hence the check
    // after the call.
    GrSetWriteOp(opXor);
    GrCopyRect(0, 16, 10, 39, 13, 0, 16 + c.dx, 10 + c.dy);
    EXPECT_EQ(GrGetWriteOp(), opXor);
    GrSetWriteOp(opReplace);
    EXPECT_EQ(row(11 + c.dy, 16 + c.dx, 39 + c.dx), before) << c.dx << "," << c.dy;
    // The overlapping copy has damaged the source strip, so the next case needs the saved screen.
    m.fb.pixels = save;
  }
  // Between pages: page 1 of the 640x350 mode.
  GrCopyRect(0, 16, 10, 39, 13, 1, 0, 0);
  GrCopyRect(1, 0, 0, 23, 3, 0, 100, 100);
  EXPECT_EQ(row(101, 100, 123), before);
}

}  // namespace
