// Text page services: teletype wrap and scroll, scrolling windows, video memory.
#include <gtest/gtest.h>

#include "pc/text_page.h"

// Every test starts from its own blank page, changes it through the public calls and reads cells
// back.
TEST(TextPage, TeletypeWrapsAndScrolls) {
  pc::TextPage p;
  p.set_cursor(78, 24);
  p.teletype('a');
  p.teletype('b');  // fills the last cell, wraps and scrolls
  EXPECT_EQ(p.cursor_x(), 0);
  EXPECT_EQ(p.cursor_y(), 24);
  EXPECT_EQ(p.get(78, 23).ch, 'a');
  EXPECT_EQ(p.get(79, 23).ch, 'b');
  p.teletype('x');
  p.teletype('\b');
  p.teletype('y');
  EXPECT_EQ(p.get(0, 24).ch, 'y');
  EXPECT_TRUE(p.teletype(7));
}

TEST(TextPage, ScrollWindowFillsWithAttribute) {
  pc::TextPage p;
  for (int y = 0; y < 25; ++y) p.put(5, y, {static_cast<uint8_t>('A' + y), 7});
  // Rows 2 to 4 hold C, D and E, so D moves up to row 2, row 4 is blanked and F in row 5 stays.
  p.scroll_up(1, 5, 2, 5, 4, 0x1F);
  EXPECT_EQ(p.get(5, 2).ch, 'D');
  EXPECT_EQ(p.get(5, 4).ch, ' ');
  EXPECT_EQ(p.get(5, 4).attr, 0x1F);
  EXPECT_EQ(p.get(5, 5).ch, 'F');
  p.scroll_down(0, 0, 0, 79, 24, 0x07);
  EXPECT_EQ(p.get(5, 0).ch, ' ');
}

TEST(TextPage, VideoMemoryLayoutAndBounds) {
  pc::TextPage p;
  p.poke((3 * 80 + 7) * 2, 'Z');
  p.poke((3 * 80 + 7) * 2 + 1, 0x4E);
  EXPECT_EQ(p.get(7, 3), (pc::Cell{'Z', 0x4E}));
  p.poke(4000, 1);  // outside: dropped
  // Unchecked, column 80 of row 0 would land in the first cell of row 1, which the last check
  // reads.
  p.put(80, 0, {'Q', 7});
  EXPECT_EQ(p.peek(4000), 0);
  EXPECT_EQ(p.get(0, 1).ch, ' ');
}
