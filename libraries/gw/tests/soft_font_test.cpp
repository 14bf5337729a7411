// The printer soft font: parsing the escape sequences, the code page table,
// the metrics and the drawing.
#include "gw/soft_font.h"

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

void add(Bytes& b, const std::string& s) { b.insert(b.end(), s.begin(), s.end()); }
// Numbers in the descriptors are stored high byte first: 24 becomes 00 18.
void be16(Bytes& b, int v) {
  b.push_back(static_cast<uint8_t>(v >> 8));
  b.push_back(static_cast<uint8_t>(v));
}

// The 16 in the escape sequence is the byte count of the body and must match its size. Orientation
// 0 is the accepted value; RefusesDamagedFiles passes 1 to have the font refused.
Bytes fontDescriptor(int orientation = 0) {
  Bytes d;
  add(d, "\x1b)s16W");
  Bytes body(16, 0);
  body[6] = 0, body[7] = 10;    // baseline
  body[8] = 0, body[9] = 9;     // cell width
  body[10] = 0, body[11] = 14;  // cell height
  body[12] = static_cast<uint8_t>(orientation);
  d.insert(d.end(), body.begin(), body.end());
  return d;
}

// Character `code`: left 1, top 3, a 4×3 glyph, advance 6 (24 quarters).
Bytes character(int code, const Bytes& rows = {0xF0, 0x90, 0xF0}, int width = 4, int height = 3) {
  Bytes d;
  add(d, "\x1b*c" + std::to_string(code) + "E");
  // The announced length covers the 16 descriptor bytes (six zeros and five words) as well as the
  // bitmap: three rows of one byte give 19. Each row takes one byte here, so 0xF0 is four lit
  // pixels and 0x90 lights the first and the fourth.
  add(d, "\x1b(s" + std::to_string(16 + rows.size()) + "W");
  Bytes desc(6, 0);
  d.insert(d.end(), desc.begin(), desc.end());
  be16(d, 1);
  be16(d, 3);
  be16(d, width);
  be16(d, height);
  be16(d, 24);
  d.insert(d.end(), rows.begin(), rows.end());
  return d;
}

Bytes makeFont() {
  Bytes f = fontDescriptor();
  Bytes a = character(0xB4);  // the font's position of "А"
  f.insert(f.end(), a.begin(), a.end());
  // The space has no bitmap but keeps the left offset 1 and the advance of 24 quarters, so Metrics
  // expects width 1 and advance 6.
  Bytes sp = character(' ', {}, 0, 0);
  f.insert(f.end(), sp.begin(), sp.end());
  return f;
}

// The fixture object is made anew for each test, so every test starts with a freshly parsed font.
class SoftFont : public GwTest {
 protected:
  std::unique_ptr<TGwSoftFont> f{TGwSoftFont::create(makeFont())};
};

TEST_F(SoftFont, Metrics) {
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->flags, 1);
  EXPECT_EQ(f->baseline, 10);
  EXPECT_EQ(f->cellWidth, 9);
  EXPECT_EQ(f->getHeight(), 14);
  const uint8_t a = "А"_cp[0];
  // The width counts the left offset too: 1 + 4 pixels of glyph.
  EXPECT_EQ(f->getCharWidth(a), 1 + 4);
  EXPECT_EQ(f->getCharAdvance(a), 6);
  EXPECT_EQ(f->getCharWidth(' '), 1);
  EXPECT_EQ(f->getCharAdvance(' '), 6);
  // A code without a glyph measures nothing.
  EXPECT_EQ(f->getCharWidth('Q'), 0);
  EXPECT_EQ(f->getCharAdvance('Q'), 0);
  EXPECT_EQ(StrWidth("ААQ"_cp, f.get()), 6 + 6);  // Q: two advances and no width
}

TEST_F(SoftFont, DrawsBelowTheBaselineLessTheTopOffset) {
  const uint8_t a = "А"_cp[0];
  int x = 100, y = 40;
  // With equal foreground and background colours the gaps stay unpainted: row 48 keeps its zeros
  // between the two lit pixels.
  f->drawChar(x, y, a, 0, 9, 9);
  EXPECT_EQ(x, 106);
  // Top at 40 + 10 - 3, left at 101.
  EXPECT_EQ(row(46, 100, 106), ".......");
  EXPECT_EQ(row(47, 100, 106), ".9999..");
  EXPECT_EQ(row(48, 100, 106), ".9..9..");
  EXPECT_EQ(row(49, 100, 106), ".9999..");
  // The three rows light 4 + 2 + 4 pixels.
  EXPECT_EQ(countNonZero(), 10);
  uint8_t buf[2] = {0, 0};
  int at = 0;
  // Row 8 of the cell is the second glyph row, since the glyph starts at row 10 - 3 = 7. Its bits
  // 0x90 move right by the left offset 1 and give 0x48.
  f->charRow(a, 8, buf, at);
  EXPECT_EQ(at, 6);
  EXPECT_EQ(buf[0], 0x48);
  // No glyph: nothing drawn, no advance.
  x = 200;
  f->drawChar(x, y, 'Q', 0, 9, 9);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(countNonZero(), 10);
}

TEST_F(SoftFont, DitheredOnABackground) {
  int x = 0, y = 0;
  // Lit glyph pixels take colour F where x + y is even and the background 4 elsewhere: in row 7, x
  // 1 gives 8 and F, x 2 gives 9 and 4. The gap in row 8 is filled with 4 as well, because the two
  // colours differ.
  f->drawChar(x, y, "А"_cp[0], 1, 15, 4);
  EXPECT_EQ(row(7, 1, 4), "F4F4");
  EXPECT_EQ(row(8, 1, 4), "444F");
  EXPECT_EQ(row(9, 1, 4), "F4F4");
}

// The table is what lets a glyph stored at 0xB4 by makeFont be found through "А", which is 0x80 in
// code page 866.
TEST_F(SoftFont, CodePageTable) {
  struct Case {
    uint8_t from, to;
  } cases[] = {{'A', 'A'},   {0x80, 0xB4}, {0x8F, 0xD0}, {0x90, 0xDC}, {0x9F, 0xBE},
               {0xA0, 0xC4}, {0xAF, 0xA1}, {0xB0, 0xB0}, {0xBD, 0xA8}, {0xBF, 0xAA},
               {0xE0, 0xE1}, {0xEF, 0xED}, {0xF0, 0xE3}, {0xF1, 0xE4}, {0xF2, 0xF2}};
  for (const auto& c : cases) EXPECT_EQ(SoftFontCode(c.from), c.to) << int(c.from);
}

TEST_F(SoftFont, RefusesDamagedFiles) {
  auto joined = [](Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  auto text = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
  // Each case breaks one rule. The bitmap case declares three rows but brings two bytes, and the
  // descriptor past the end announces 20 bytes where 16 follow.
  struct Case {
    const char* what;
    Bytes file;
    uint16_t result;
  } cases[] = {
      {"orientation 1", fontDescriptor(1), frBadFormat},
      {"too large", Bytes(0xFFFB, 0x1B), frTooLarge},
      {"four digits", joined(fontDescriptor(), text("\x1b*c0065E")), frBadFormat},
      {"no digits", joined(fontDescriptor(), text("\x1b*cE")), frBadFormat},
      {"code beyond 255", joined(fontDescriptor(), character(256)), frBadFormat},
      {"not an escape", joined(fontDescriptor(), text("A")), frBadFormat},
      {"unknown command", joined(fontDescriptor(), text("\x1b&l1O")), frBadFormat},
      {"font descriptor short", text("\x1b)s13W" + std::string(13, '\0')), frBadFormat},
      {"descriptor past the end", text("\x1b)s20W" + std::string(16, '\0')), frBadFormat},
      {"character descriptor short", text("\x1b(s15W" + std::string(15, '\0')), frBadFormat},
      {"bitmap past its descriptor", character('A', {0xF0, 0x90}), frBadFormat},
      {"number at the end", text("\x1b*c12"), frBadFormat},
  };
  for (const auto& c : cases) {
    // Reset before each case, so that a result left by the previous one cannot pass for this one.
    FontResult = frOk;
    EXPECT_EQ(TGwSoftFont::create(c.file), nullptr) << c.what;
    EXPECT_EQ(FontResult, c.result) << c.what;
  }
  // Just below the size limit it parses (a run of empty code selections).
  Bytes big;
  while (big.size() + 6 <= 0xFFFA) add(big, "\x1b*c1E");
  // Each selection adds five bytes, so the loop ends at 65525 bytes, below the refused 0xFFFB =
  // 65531. The file has no font descriptor at all and is still accepted.
  std::unique_ptr<TGwSoftFont> g(TGwSoftFont::create(big));
  EXPECT_NE(g, nullptr);
}

TEST_F(SoftFont, StoredRecord) {
  RegisterGwFonts();
  Bytes file = makeFont();
  TStream s;
  // A stored font is its type word, a size word and then the file's bytes unchanged, which is why
  // writing the loaded font must reproduce the record exactly.
  s.writeWord(TGwSoftFont::kStreamId);
  s.writeWord(static_cast<uint16_t>(file.size()));
  s.write(file.data(), file.size());
  s.seek(0);
  std::unique_ptr<TStreamable> p(s.get());
  ASSERT_NE(p, nullptr);
  TStream out;
  out.put(p.get());
  EXPECT_EQ(out.bytes(), s.bytes());
}

}  // namespace
