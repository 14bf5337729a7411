// The bitmap system font: measures, clipping, dither and its stored record.
#include <memory>

#include "gw/bitmap_font.h"
#include "gw/tests/gw_fixture.h"
#include "pc/cp866.h"
#include "pc/video.h"

namespace {

using namespace gw;
using namespace pc::literals;
using gw_test::GwTest;

class Font : public GwTest {
 protected:
  std::unique_ptr<TGwBitmapFont> f{TGwBitmapFont::create(pc::rom_font(14), 14)};
};

TEST_F(Font, Measures) {
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->getHeight(), 14);
  EXPECT_EQ(StrWidth("Файл"_cp, f.get()), 32);
  EXPECT_EQ(CStrWidth("~Ф~айл"_cp, f.get()), 32);
  EXPECT_EQ(CStrWidth("~~", f.get()), 0);
  const std::string file("Файл"_cp);
  EXPECT_EQ(StrWidthZ(file.c_str(), f.get()), 32);
  EXPECT_EQ(StrWidthZ(nullptr, f.get()), 0);
  // The baseline is the bottom row of "Z".
  const uint8_t* z = pc::rom_font(14) + 'Z' * 14;
  int bottom = 13;
  while (bottom > 0 && !z[bottom]) --bottom;
  EXPECT_EQ(f->baseline, bottom);
}

TEST_F(Font, LeftClipDropsWholeCharacters) {
  // "AB" at x 100 as the reference; then "xxAB" from 20 px left of the clip.
  f->outText(100, 50, "AB", 0, 15);
  GrSetClip(220, 0, 639, 349);
  f->outText(200, 80, "xxAB", 0, 15);
  GrSetClip(0, 0, 639, 349);
  int bad = 0;
  for (int y = 0; y < 14; ++y)
    for (int x = 4; x < 16; ++x) bad += px(100 + x, 50 + y) != px(216 + x, 80 + y);
  EXPECT_EQ(bad, 0);
  for (int y = 80; y < 94; ++y) EXPECT_EQ(row(y, 200, 219), std::string(20, '.'));
}

TEST_F(Font, BackgroundAndDither) {
  std::fill(m.fb.pixels.begin(), m.fb.pixels.end(), 3);
  f->outTextBk(0, 0, "A", 0, 15, 15);  // Bg = Fg: no box
  int threes = 0;
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 8; ++x) threes += px(x, y) == 3;
  EXPECT_GT(threes, 20);
  f->outTextBk(8, 0, "A", 0, 15, 1);
  for (int y = 0; y < 14; ++y)
    for (int x = 8; x < 16; ++x) EXPECT_TRUE(px(x, y) == 15 || px(x, y) == 1);
  // Dithered: the glyph rows under AAh, 55h, AAh...
  std::fill(m.fb.pixels.begin(), m.fb.pixels.end(), 0);
  const uint8_t* g = pc::rom_font(14) + 219 * 14;  // the full block
  f->outText(0, 20, std::string(1, char(219)), 1, 9);
  for (int r = 0; r < 14; ++r) {
    uint8_t want = g[r] & DitherMask(r), got = 0;
    for (int x = 0; x < 8; ++x)
      if (px(x, 20 + r)) got |= 0x80 >> x;
    EXPECT_EQ(got, want) << r;
  }
  EXPECT_EQ(DitherMask(0), 0xAA);
  EXPECT_EQ(DitherMask(1), 0x55);
}

TEST_F(Font, StoredRecord) {
  RegisterGwFonts();
  struct Case {
    uint8_t code;
    int height;
  } cases[] = {{0, 8}, {1, 14}, {2, 16}, {14, 14}, {16, 16}};
  for (const auto& c : cases) {
    const uint8_t* src = pc::rom_font(c.height);
    TStream s;
    s.writeWord(TGwBitmapFont::kStreamId);
    s.writeWord(static_cast<uint16_t>(256 * c.height));
    s.write(src, 256 * c.height);
    s.writeByte(c.code);
    s.seek(0);
    std::unique_ptr<TStreamable> p(s.get());
    ASSERT_NE(p, nullptr) << int(c.code);
    auto* bf = static_cast<TGwBitmapFont*>(p.get());
    EXPECT_EQ(bf->getHeight(), c.height);
    TStream out;
    out.put(bf);
    auto want = s.bytes();
    want.back() = static_cast<uint8_t>(c.height);  // the height itself is written
    EXPECT_EQ(out.bytes(), want);
  }
  // A size that does not match the height is refused.
  TStream bad;
  bad.writeWord(TGwBitmapFont::kStreamId);
  bad.writeWord(100);
  bad.write(std::string(100, 'x').data(), 100);
  bad.writeByte(1);
  bad.seek(0);
  EXPECT_EQ(bad.get(), nullptr);
  EXPECT_EQ(FontResult, frBadFormat);
}

}  // namespace
