// The pixel measures of the input line over a proportional font.
#include "gw/input_measure.h"

#include <gtest/gtest.h>

namespace {

using namespace gw;

// "i" is 4 pixels wide, "*" 6, everything else 8.
int Advance(uint8_t c) { return c == 'i' ? 4 : c == '*' ? 6 : 8; }

InputMeasure Make(std::string_view text, int first) {
  return InputMeasure{text, first, fw::TRect(4, 2, 84, 16), Advance, false};
}

TEST(InputMeasure, OffsetsAndCharacterUnderX) {
  InputMeasure m = Make("aibcdefghijklmno", 2);
  EXPECT_EQ(m.offset(0), 4);
  EXPECT_EQ(m.offset(2), 20);
  EXPECT_EQ(m.offset(-1), 0);  // "i" hidden left
  EXPECT_EQ(m.offset(-2), -8);
  EXPECT_EQ(m.charAt(0), 2);
  EXPECT_EQ(m.charAt(11), 2);  // inside "b": its left edge, no rounding
  EXPECT_EQ(m.charAt(12), 3);
  EXPECT_EQ(m.charAt(1000), 16);
  EXPECT_EQ(m.room(-1), 12);
  EXPECT_EQ(m.room(1), 13 * 8 + 4 - 80);
  EXPECT_EQ(m.visibleCount(), 11);  // "l" begins at 80, inside
}

TEST(InputMeasure, ScrollingInWholeCharacters) {
  InputMeasure m = Make("aibcdefghijklmno", 0);
  int d = 27;
  EXPECT_TRUE(m.canScroll(d));
  m.scrollBy(d);
  EXPECT_EQ(m.firstPos, 4);  // 8 + 4 + 8 + 8 >= 27
  d = -1000;
  EXPECT_TRUE(m.canScroll(d));
  EXPECT_EQ(d, -28);
  m.scrollBy(d);
  EXPECT_EQ(m.firstPos, 0);
  InputMeasure all = Make("abc", 0);
  int e = 10;
  EXPECT_FALSE(all.canScroll(e));
  int z = 0;
  EXPECT_FALSE(all.canScroll(z));
}

TEST(InputMeasure, PasswordMeasuresStars) {
  InputMeasure m = Make("iiii", 0);
  m.password = true;
  EXPECT_EQ(m.offset(2), 16);
  EXPECT_EQ(m.charAt(15), 1);
}

TEST(InputMeasure, MarginsAndCaretScroll) {
  fw::TRect r(4, 2, 84, 16);
  EXPECT_EQ(InputMouseDelta(r, 2), -20);
  EXPECT_EQ(InputMouseDelta(r, 40), 0);
  EXPECT_EQ(InputMouseDelta(r, 86), 20);
  // A third of 80 is 27; a caret at the right edge itself scrolls one step.
  EXPECT_EQ(InputCaretScroll(r, 84), 27);
  EXPECT_EQ(InputCaretScroll(r, 83), 0);
  EXPECT_EQ(InputCaretScroll(r, 120), 54);
  EXPECT_EQ(InputCaretScroll(r, 3), -27);
}

}  // namespace
