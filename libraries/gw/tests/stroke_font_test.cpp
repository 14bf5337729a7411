// The stroked font: the file checks, the metrics and the stroke walk.
#include "gw/stroke_font.h"

#include <memory>
#include <string>
#include <vector>

#include "gw/tests/gw_fixture.h"

namespace {

using namespace gw;
using gw_test::GwTest;
using Bytes = std::vector<uint8_t>;

// A step: op 2 moves, 3 draws, 0 ends.
void step(Bytes& b, int op, int x, int y) {
  b.push_back(static_cast<uint8_t>((x & 0x7F) | (op & 2 ? 0x80 : 0)));
  b.push_back(static_cast<uint8_t>((y & 0x7F) | (op & 1 ? 0x80 : 0)));
}

// A font of two characters from `first`: a slanted stroke (width 4) and an
// "L" (width 6); top 10, baseline 2, bottom -3.
Bytes makeFont(uint8_t first = 'A', bool terminated = true) {
  Bytes strokes;
  step(strokes, 2, 0, 0);
  step(strokes, 3, 4, 10);
  step(strokes, 0, 0, 0);
  const uint16_t second = static_cast<uint16_t>(strokes.size());
  step(strokes, 2, 0, 10);
  step(strokes, 3, 0, 0);
  step(strokes, 3, 6, 0);
  if (terminated) step(strokes, 0, 0, 0);
  Bytes f = {'P', 'K', 8, 8, 'B', 'G', 'I', ' ', 't', 'e', 's', 't', 0x1A};
  const size_t h = f.size() + 2 + 3;  // the mark, the offset, three spare bytes
  f.push_back(static_cast<uint8_t>(h));
  f.push_back(0);
  f.resize(h, 0);
  Bytes hdr(16, 0);
  hdr[0] = '+';
  hdr[1] = 2;
  hdr[4] = first;
  const uint16_t defs = 16 + 2 * 2 + 2;
  hdr[5] = static_cast<uint8_t>(defs);
  hdr[8] = 10;
  hdr[9] = 2;
  hdr[10] = static_cast<uint8_t>(-3);
  f.insert(f.end(), hdr.begin(), hdr.end());
  for (uint16_t off : {uint16_t(0), second}) {
    f.push_back(static_cast<uint8_t>(off));
    f.push_back(static_cast<uint8_t>(off >> 8));
  }
  f.push_back(4);
  f.push_back(6);
  f.insert(f.end(), strokes.begin(), strokes.end());
  return f;
}

class StrokeFont : public GwTest {
 protected:
  std::unique_ptr<TGwStrokeFont> f{TGwStrokeFont::create(makeFont())};
};

TEST_F(StrokeFont, HeaderAndMetrics) {
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(FontResult, frOk);
  EXPECT_EQ(f->flags, 3);
  EXPECT_EQ(f->firstChar(), 'A');
  EXPECT_EQ(f->lastChar(), 'B');
  EXPECT_EQ(f->baseline, 8);  // top - baseline byte
  EXPECT_EQ(f->getHeight(), 14);
  EXPECT_EQ(f->getCharWidth('A'), 5);
  EXPECT_EQ(f->getCharAdvance('A'), 5);
  EXPECT_EQ(f->getCharWidth('B'), 7);
  for (uint8_t outside : {uint8_t('@'), uint8_t('C'), uint8_t(0), uint8_t(255)}) {
    EXPECT_EQ(f->getCharWidth(outside), 0);
    EXPECT_EQ(f->getCharAdvance(outside), 0);
  }
  EXPECT_EQ(StrWidth("AB", f.get()), 5 + 7);
  // Scaled twice as wide and half as high.
  f->multX = 2;
  f->divY = 2;
  EXPECT_EQ(f->getCharWidth('B'), 13);
  EXPECT_EQ(f->getCharAdvance('B'), 14);
  EXPECT_EQ(f->getHeight(), 7);
}

TEST_F(StrokeFont, DrawsLinesFromTheBaseline) {
  int x = 100, y = 50;
  f->drawChar(x, y, 'B', 0, 12, 12);
  EXPECT_EQ(x, 107);
  // The baseline is 10 rows below the top: the vertical from row 50 to 60,
  // the foot along row 60 to x 106.
  for (int r = 50; r <= 60; ++r) EXPECT_EQ(px(100, r), 12) << r;
  EXPECT_EQ(row(60, 99, 107), ".CCCCCCC.");
  EXPECT_EQ(countNonZero(), 11 + 6);
  // A code outside the range draws nothing and stays put.
  x = 200;
  f->drawChar(x, y, '@', 0, 12, 12);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(countNonZero(), 17);
}

TEST_F(StrokeFont, CharRowMatchesTheDrawing) {
  int x = 0, y = 0;
  f->drawChar(x, y, 'A', 0, 15, 15);
  for (int r = 0; r <= 10; ++r) {
    uint8_t buf[2] = {0, 0};
    int at = 0;
    f->charRow('A', r, buf, at);
    EXPECT_EQ(at, 5);
    std::string drawn = row(r, 0, 7), fromRow;
    for (int i = 0; i < 8; ++i) fromRow += (buf[0] & (0x80 >> i)) ? 'F' : '.';
    EXPECT_EQ(fromRow, drawn) << r;
  }
}

TEST_F(StrokeFont, RefusesDamagedFiles) {
  struct Case {
    const char* what;
    size_t at;
    int value;  // -1: cut the file at `at`
  } cases[] = {
      {"signature", 2, 9},
      {"no end-of-text mark", 12, ' '},
      {"header beyond the file", 13, 250},
      {"no characters", 19, 0},
      {"codes beyond 255", 22, 255},
      {"stroke offset beyond the file", 36, 200},
      {"stroke definitions beyond the file", 23, 250},
      {"cut inside the header", 24, -1},
  };
  for (const auto& c : cases) {
    Bytes b = makeFont();
    if (c.value < 0)
      b.resize(c.at);
    else
      b[c.at] = static_cast<uint8_t>(c.value);
    FontResult = frOk;
    EXPECT_EQ(TGwStrokeFont::create(b), nullptr) << c.what;
    EXPECT_EQ(FontResult, frBadFormat) << c.what;
  }
  // The mark may sit anywhere in the first 128 bytes, not later.
  for (size_t pad : {100u, 121u}) {
    Bytes b = makeFont();
    Bytes text(pad, ' ');
    b.insert(b.begin() + 12, text.begin(), text.end());
    b[13 + pad] = static_cast<uint8_t>(18 + pad);
    std::unique_ptr<TGwStrokeFont> g(TGwStrokeFont::create(b));
    EXPECT_EQ(g != nullptr, 12 + pad < 128) << pad;
  }
}

TEST_F(StrokeFont, UnterminatedStrokesStopAtTheEnd) {
  std::unique_ptr<TGwStrokeFont> g(TGwStrokeFont::create(makeFont('A', false)));
  ASSERT_NE(g, nullptr);
  int x = 10, y = 10;
  g->drawChar(x, y, 'B', 0, 7, 7);
  EXPECT_EQ(row(20, 10, 16), "7777777");
}

TEST_F(StrokeFont, StoredRecord) {
  RegisterGwFonts();
  Bytes file = makeFont();
  TStream s;
  s.writeWord(TGwStrokeFont::kStreamId);
  s.writeWord(static_cast<uint16_t>(file.size()));
  s.write(file.data(), file.size());
  s.seek(0);
  std::unique_ptr<TStreamable> p(s.get());
  ASSERT_NE(p, nullptr);
  TStream out;
  out.put(p.get());
  EXPECT_EQ(out.bytes(), s.bytes());
  // A record shorter than its size, and a record of a damaged file.
  for (size_t cut : {size_t(3), s.bytes().size() - 1}) {
    Bytes b(s.bytes().begin(), s.bytes().begin() + static_cast<long>(cut));
    TStream t(b);
    EXPECT_EQ(t.get(), nullptr);
    EXPECT_EQ(FontResult, frNoMemory);
  }
  Bytes b = s.bytes();
  b[4] = 'X';
  TStream t(b);
  EXPECT_EQ(t.get(), nullptr);
  EXPECT_EQ(FontResult, frBadFormat);
}

}  // namespace
