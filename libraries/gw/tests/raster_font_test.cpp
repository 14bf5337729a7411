// The raster font: the file checks, the glyphs turned from columns into
// rows, the code page table and the drawing.
#include "gw/raster_font.h"

#include <memory>
#include <string>
#include <vector>

#include "gw/tests/gw_fixture.h"
#include "pc/cp866.h"

namespace {

using namespace gw;
using namespace pc::literals;
using gw_test::GwTest;
using Bytes = std::vector<uint8_t>;

// Low byte first, over bytes that must exist already: the vector is not extended.
void put16(Bytes& b, size_t at, unsigned v) {
  b[at] = static_cast<uint8_t>(v);
  b[at + 1] = static_cast<uint8_t>(v >> 8);
}
void put32(Bytes& b, size_t at, uint32_t v) {
  put16(b, at, v & 0xFFFF);
  put16(b, at + 2, v >> 16);
}

struct Glyph {
  // One row is a 16-bit word, so a glyph can be at most 16 pixels wide.
  int width;
  std::vector<uint16_t> rows;  // bit 15 leftmost
};

// A font of height 3: each glyph is written column by column after the table.
struct FontSpec {
  int version = 0x300;
  int pixWidth = 0, avgWidth = 5, maxWidth = 10;
  // The default is counted from the first character, not given as a code: 2 means "-" here.
  uint8_t first = '+', dflt = 0;
  uint32_t flags = 2;
  std::vector<Glyph> glyphs;
};

Bytes makeFont(const FontSpec& sp) {
  const bool v3 = sp.version == 0x300;
  // The glyph table starts at 118 in version 2.0 and 148 in 3.0. An entry is a width word with a
  // word offset (4 bytes) or a 32-bit offset (6 bytes), and 18 bytes when either bit of 0x0C is
  // set.
  const size_t entry = !v3 ? 4 : (sp.flags & 0x0C) ? 18 : 6, table = v3 ? 148 : 118, h = 3;
  Bytes b(table + entry * sp.glyphs.size(), 0);
  put16(b, 0, static_cast<unsigned>(sp.version));
  put16(b, 74, 2);  // ascent
  put16(b, 86, static_cast<unsigned>(sp.pixWidth));
  put16(b, 88, h);
  put16(b, 91, static_cast<unsigned>(sp.avgWidth));
  put16(b, 93, static_cast<unsigned>(sp.maxWidth));
  b[95] = sp.first;
  b[96] = static_cast<uint8_t>(sp.first + sp.glyphs.size() - 1);
  b[97] = sp.dflt;
  if (v3) put32(b, 118, sp.flags);
  // The current end of the file is the offset of the glyph about to be appended, so the entry is
  // filled before its bytes are pushed. In a 3.0 file with three 6-byte entries the first glyph
  // lands at 148 + 18 = 166.
  for (size_t i = 0; i < sp.glyphs.size(); ++i) {
    const Glyph& g = sp.glyphs[i];
    size_t e = table + i * entry;
    put16(b, e, static_cast<unsigned>(g.width));
    if (v3)
      put32(b, e + 2, static_cast<uint32_t>(b.size()));
    else
      put16(b, e + 2, static_cast<unsigned>(b.size()));
    // Column 0 takes the high byte of each row and column 1 the low byte, so the plus is stored as
    // 0C FF 0C, then 00 C0 00.
    for (int c = 0; c < (g.width + 7) / 8; ++c)
      for (size_t r = 0; r < h; ++r) b.push_back(static_cast<uint8_t>(g.rows[r] >> (8 - 8 * c)));
  }
  // The size field can be written only now that the glyph bytes are in.
  put32(b, 2, static_cast<uint32_t>(b.size()));
  return b;
}

// "+", ",", "-": a 10-pixel-wide plus, a 2-pixel comma, a 4-pixel dash.
FontSpec threeGlyphs() {
  FontSpec sp;
  sp.glyphs = {
      {10, {0x0C00, 0xFFC0, 0x0C00}}, {2, {0x0000, 0x4000, 0x8000}}, {4, {0x0000, 0xF000, 0x0000}}};
  return sp;
}

class RasterFont : public GwTest {};

TEST_F(RasterFont, GlyphsBecomeRows) {
  std::unique_ptr<TGwRasterFont> f(TGwRasterFont::create(makeFont(threeGlyphs())));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->baseline, 2);
  EXPECT_EQ(f->getHeight(), 3);
  EXPECT_EQ(f->entrySize, 6);
  EXPECT_EQ(f->tableOffset, 148);
  ASSERT_EQ(f->glyphWidth('+'), 10);
  const uint8_t* r = f->glyphRows('+');
  // The loader has regrouped the columns, so the two bytes of a row now lie side by side.
  EXPECT_EQ(Bytes(r, r + 6), (Bytes{0x0C, 0x00, 0xFF, 0xC0, 0x0C, 0x00}));
  int x = 20, y = 30;
  // Equal foreground and background colours leave the unset pixels alone.
  f->drawChar(x, y, '+', 0, 14, 14);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(row(30, 20, 29), "....EE....");
  EXPECT_EQ(row(31, 20, 29), "EEEEEEEEEE");
  EXPECT_EQ(row(32, 20, 29), "....EE....");
  // The same rows through CharRow.
  uint8_t buf[3] = {0, 0, 0};
  int at = 4;
  // Ten set bits placed from bit 4 fill bits 4 to 13, which gives 0F FC, and the position moves on
  // to 14.
  f->charRow('+', 1, buf, at);
  EXPECT_EQ(at, 14);
  EXPECT_EQ(Bytes(buf, buf + 3), (Bytes{0x0F, 0xFC, 0x00}));
}

TEST_F(RasterFont, Metrics) {
  struct Case {
    const char* what;
    int version, pixWidth;
    uint32_t flags;
    int widthOfComma, flagsWanted;
  } cases[] = {
      {"2.0 proportional", 0x200, 0, 0, 2, 0x01},
      {"2.0 fixed at the maximum", 0x200, 10, 0, 10, 0x00},
      {"3.0 fixed flag", 0x300, 5, 1, 5, 0x08},
      {"3.0 proportional flag", 0x300, 5, 2, 2, 0x09},
      {"3.0 colour bits kept", 0x300, 5, 0xE1, 5, 0xE8},
      {"3.0 proportional ABC widths", 0x300, 0, 8, 2, 0x0D},
  };
  // A fixed font reports its pixel width even for the 2-pixel comma. In the expected flags 0x01
  // marks proportional, 0x08 version 3.0 and 0x04 the ABC widths, while the colour bits 0xE0 pass
  // through.
  for (const auto& c : cases) {
    FontSpec sp = threeGlyphs();
    sp.version = c.version;
    sp.pixWidth = c.pixWidth;
    sp.flags = c.flags;
    std::unique_ptr<TGwRasterFont> f(TGwRasterFont::create(makeFont(sp)));
    ASSERT_NE(f, nullptr) << c.what;
    EXPECT_EQ(f->getCharWidth(','), c.widthOfComma) << c.what;
    EXPECT_EQ(f->getCharAdvance(','), c.widthOfComma) << c.what;
    EXPECT_EQ(f->flags, c.flagsWanted) << c.what;
    EXPECT_EQ(f->entrySize, c.version == 0x200 ? 4 : (c.flags & 0x0C) ? 18 : 6) << c.what;
  }
}

TEST_F(RasterFont, CodesOutsideTheFontUseTheDefault) {
  FontSpec sp = threeGlyphs();
  // "-" is 4 pixels wide and stands in both for "A", above the last code, and for 0, below the
  // first.
  sp.dflt = 2;
  std::unique_ptr<TGwRasterFont> f(TGwRasterFont::create(makeFont(sp)));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->glyphWidth('A'), 4);
  EXPECT_EQ(f->glyphWidth(0), 4);
  EXPECT_EQ(StrWidth("+A,", f.get()), 10 + 4 + 2);
}

TEST_F(RasterFont, BoxDrawingShowsTheMappedGlyph) {
  std::unique_ptr<TGwRasterFont> f(TGwRasterFont::create(makeFont(threeGlyphs())));
  ASSERT_NE(f, nullptr);
  f->outText(0, 0, "+", 0, 15);
  // Every box code that maps to "+" (and "─" to "-") draws the same pixels.
  for (uint8_t box : {uint8_t(0xC5), uint8_t(0xDA), uint8_t(0xBF), uint8_t(0xC4)}) {
    std::fill(m.fb.pixels.begin() + 640 * 10, m.fb.pixels.end(), 0);
    f->outText(0, 10, std::string(1, char(box)), 0, 15);
    const uint8_t same = box == 0xC4 ? '-' : '+';
    f->outText(40, 10, std::string(1, char(same)), 0, 15);
    // Twelve columns are compared, two more than the plus is wide, so stray pixels to its right
    // would show.
    for (int r = 10; r < 13; ++r) EXPECT_EQ(row(r, 0, 11), row(r, 40, 51)) << int(box);
  }
}

TEST_F(RasterFont, CodePageTable) {
  struct Case {
    uint8_t from, to;
  } cases[] = {{'A', 'A'},   {0x80, 0xC0}, {0xAF, 0xEF}, {0xE0, 0xF0}, {0xEF, 0xFF},
               {0xB0, 0x5F}, {0xB3, 0xA6}, {0xBA, 0xA6}, {0xC1, 0x2D}, {0xC5, 0x2B},
               {0xCD, 0x2D}, {0xDB, 0x5F}, {0xDD, 0xA6}, {0xDF, 0x5F}, {0xF0, 0xAD},
               {0xF1, 0xB1}, {0xF6, 0xF7}, {0xFC, 0xB3}, {0xFD, 0xB2}, {0xFF, 0x20}};
  for (const auto& c : cases) EXPECT_EQ(RasterFontCode(c.from), c.to) << int(c.from);
  // "Ё" is 0xF0 in code page 866, so this agrees with the 0xF0 entry above.
  EXPECT_EQ(RasterFontCode("Ё"_cp[0]), 0xAD);
}

TEST_F(RasterFont, DitherAndBackground) {
  FontSpec sp;
  sp.glyphs = {{8, {0xFF00, 0xFF00, 0xFF00}}};
  std::unique_ptr<TGwRasterFont> f(TGwRasterFont::create(makeFont(sp)));
  ASSERT_NE(f, nullptr);
  int x = 0, y = 0;
  // Dithering keeps every other pixel and shifts by one on the next row; with a different
  // background colour the dropped pixels take that colour, as the second call shows.
  f->drawChar(x, y, '+', 1, 15, 15);
  EXPECT_EQ(row(0, 0, 7), "F.F.F.F.");
  EXPECT_EQ(row(1, 0, 7), ".F.F.F.F");
  x = 0;
  y = 10;
  f->drawChar(x, y, '+', 1, 15, 2);
  EXPECT_EQ(row(10, 0, 7), "F2F2F2F2");
}

TEST_F(RasterFont, RefusesDamagedFiles) {
  struct Case {
    const char* what;
    size_t at;
    int value;  // a byte to set; -1 cuts the file there
    uint16_t result;
  } cases[] = {
      {"vector font", 66, 1, frVector},
      {"version 1.0", 1, 1, frBadFormat},
      {"pixel width neither average nor maximum", 86, 7, frBadFormat},
      {"file size field disagrees", 2, 0, frBadFormat},
      {"default beyond the last", 97, 3, frBadFormat},
      {"last before first", 96, '*', frBadFormat},
      {"glyph offset beyond the file", 151, 0x40, frBadFormat},
      {"cut inside the table", 150, -1, frBadFormat},
      {"cut inside the header", 60, -1, frBadFormat},
  };
  for (const auto& c : cases) {
    Bytes b = makeFont(threeGlyphs());
    if (c.value < 0) {
      b.resize(c.at);
      // The size field is corrected after the cut, so the refusal has to come from the missing
      // header or table and not from a size mismatch.
      put32(b, 2, static_cast<uint32_t>(b.size()));
    } else {
      b[c.at] = static_cast<uint8_t>(c.value);
    }
    // Cleared for each case, or the error of the previous one could satisfy the check.
    FontResult = frOk;
    EXPECT_EQ(TGwRasterFont::create(b), nullptr) << c.what;
    EXPECT_EQ(FontResult, c.result) << c.what;
  }
}

TEST_F(RasterFont, StoreWritesTheFileInColumns) {
  // The stream can build the font from its id only after registration.
  RegisterGwFonts();
  for (int version : {0x200, 0x300}) {
    FontSpec sp = threeGlyphs();
    sp.version = version;
    Bytes file = makeFont(sp);
    TStream s;
    s.writeWord(TGwRasterFont::kStreamId);
    s.writeWord(static_cast<uint16_t>(file.size()));
    s.write(file.data(), file.size());
    s.seek(0);
    std::unique_ptr<TStreamable> p(s.get());
    ASSERT_NE(p, nullptr) << version;
    TStream out;
    out.put(p.get());
    // The font keeps its glyphs as rows, so equal bytes mean that storing turned them back into
    // columns and rebuilt the same header and table.
    EXPECT_EQ(out.bytes(), s.bytes()) << version;
  }
}

}  // namespace
