// C-style console: window and cursor, formatted output with its controls,
// colours, clearing, rectangles, cursor shape and the two key paths.
#include "rtl/c_console.h"

#include <gtest/gtest.h>

#include "console_run.h"

namespace {

using rtl_test::attr_at;
using rtl_test::cells;
using rtl_test::run;

// The window's corners are 1-based and inclusive, so 5,10 to 12,12 is 8 columns by 3 rows and
// begins at cell (4, 9) of the 0-based page that cells() reads.
TEST(CConsole, FormattedOutputWrapsScrollsAndHandlesControls) {
  run([] {
    rtl::CConsole c;
    c.window(5, 10, 12, 12);
    c.textattr(0x1F);
    // The text is 42| 3.14|ok: eight characters fill the first row and the last three wrap. The
    // result counts characters, so wrapping adds nothing to the 11.
    EXPECT_EQ(c.cprintf("%d|%5.2f|%s", 42, 3.14159, "ok"), 11);
    EXPECT_EQ(cells(4, 9, 8), "42| 3.14");
    EXPECT_EQ(cells(4, 10, 8), "|ok     ");
    EXPECT_EQ(attr_at(4, 9), 0x1F);
    c.cputs("\nX");  // LF goes down without returning
    EXPECT_EQ(cells(4, 11, 8), "   X    ");
    c.cputs("\r\n");  // LF on the bottom row scrolls the window
    EXPECT_EQ(cells(4, 9, 8), "|ok     ");
    EXPECT_EQ(cells(4, 10, 8), "   X    ");
    EXPECT_EQ(attr_at(11, 11), 0x1F);
    EXPECT_EQ(c.wherex(), 1);
    EXPECT_EQ(c.wherey(), 3);
    // A backspace here only moves the cursor: c overwrites a, and b stays on the screen.
    c.cputs("ab\b\bc");
    EXPECT_EQ(cells(4, 11, 2), "cb");
    c.cputs("\b\b\b\b");  // stops at the left edge
    EXPECT_EQ(c.wherex(), 1);
    c.putch(24);  // an arrow is a glyph, not a control
    EXPECT_EQ(cells(4, 11, 1), "\x18");
    return 0;
  });
}

// Window coordinates add to the corner: column 3 of a window starting at column 11 is column 13,
// which is 12 on the 0-based page.
TEST(CConsole, WindowPersistsAndPositionsAreRelative) {
  run([] {
    rtl::CConsole c;
    c.window(11, 6, 30, 15);
    c.gotoxy(3, 4);
    EXPECT_EQ(pc::machine().text.cursor_x(), 12);
    EXPECT_EQ(pc::machine().text.cursor_y(), 8);
    // The window is 30 - 11 + 1 = 20 columns wide, so 21 is the first column outside it.
    c.gotoxy(21, 1);  // outside: ignored
    EXPECT_EQ(c.wherex(), 3);
    c.clrscr();
    EXPECT_EQ(c.wherex(), 1);
    EXPECT_EQ(c.wherey(), 1);
    EXPECT_EQ(pc::machine().text.cursor_x(), 10);
    return 0;
  });
}

TEST(CConsole, ColoursClearsAndCursorShapes) {
  run([] {
    rtl::CConsole c;
    c.textcolor(14);
    c.textbackground(2);
    EXPECT_EQ(c.attr(), 0x2E);
    // Blink is the top bit of the attribute, above three bits of background: 0x80 + 0x20 + 4 =
    // 0xA4.
    c.textcolor(4 + rtl::CConsole::kBlink);
    EXPECT_EQ(c.attr(), 0xA4);
    // Only the low three bits of 9 reach the background, giving 1, and the blink bit set before
    // survives: 0x80 + 0x10 + 4.
    c.textbackground(9);
    EXPECT_EQ(c.attr(), 0x94);
    auto& page = pc::machine().text;
    for (int x = 0; x < 80; ++x) page.put(x, 2, {'.', 7});
    c.window(1, 3, 10, 3);
    c.gotoxy(6, 1);
    c.textattr(0x70);
    // Clearing runs from the cursor to the window's edge, not the screen's: cells 5 to 9 go blank,
    // and 10 and 11 keep their dots.
    c.clreol();
    EXPECT_EQ(cells(0, 2, 12), ".....     ..");
    EXPECT_EQ(attr_at(5, 2), 0x70);
    c.setcursortype(rtl::CursorType::kNone);
    EXPECT_FALSE(page.cursor_visible());
    c.setcursortype(rtl::CursorType::kSolid);
    EXPECT_EQ(page.cursor_start(), 0);
    EXPECT_TRUE(page.cursor_visible());
    c.setcursortype(rtl::CursorType::kNormal);
    EXPECT_EQ(page.cursor_start(), 6);
    EXPECT_EQ(page.cursor_end(), 7);
    return 0;
  });
}

TEST(CConsole, SavesAndRestoresARectangle) {
  run([] {
    rtl::CConsole c;
    c.window(20, 20, 30, 25);  // rectangles ignore the window
    auto& page = pc::machine().text;
    page.put(0, 0, {'A', 0x1E});
    page.put(1, 0, {'B', 0x2F});
    page.put(0, 1, {'C', 0x00});
    // Each cell takes two bytes, character then attribute, row by row, so four cells make 8 bytes
    // and byte 4 starts the second row.
    auto saved = c.gettext(1, 1, 2, 2);
    if (saved.size() != 8u) return 1;
    EXPECT_EQ(saved[0], 'A');
    EXPECT_EQ(saved[1], 0x1E);
    EXPECT_EQ(saved[4], 'C');
    page.clear(0x07);
    EXPECT_TRUE(c.puttext(79, 24, 80, 25, saved.data()));
    EXPECT_EQ(page.get(79, 23), (pc::Cell{'B', 0x2F}));
    EXPECT_EQ(page.get(78, 24), (pc::Cell{'C', 0x00}));  // attribute 0 keeps its character
    // Column 81 is off the page, so the call is refused; likewise column 0 below, as columns count
    // from 1.
    EXPECT_FALSE(c.puttext(80, 25, 81, 25, saved.data()));
    EXPECT_TRUE(c.gettext(0, 1, 5, 1).empty());
    return 0;
  });
}

TEST(CConsole, GetchAndBioskey) {
  auto r = run(
      [] {
        rtl::CConsole c;
        // The scan code is in the high byte and the character in the low one; a key without a
        // character, such as Up, has 0 there.
        EXPECT_EQ(c.bioskey(1), 0x011B);  // looks without taking
        EXPECT_EQ(c.bioskey(0), 0x011B);
        EXPECT_EQ(c.bioskey(0), 0x4800);
        EXPECT_EQ(c.getch(), 0);
        // getch has handed out only the 0 of F1, so its scan code still counts as a waiting key.
        EXPECT_TRUE(c.kbhit());
        EXPECT_EQ(c.getch(), 0x3B);  // F1
        EXPECT_EQ(c.getch(), 13);
        EXPECT_EQ(c.bioskey(0), 0x158D);  // "Н" on the Russian layout
        EXPECT_EQ(c.bioskey(1), 0);
        return 0;
      },
      "Esc Up F1 Enter \"Н\"");
  EXPECT_EQ(r.status, 0);
  // Either key ends the program inside bioskey, so the status is 255 and the lambda's own 0 is not
  // reached.
  for (const char* script : {"Break", "Ctrl-C"}) {
    auto b = run(
        [] {
          rtl::CConsole c;
          c.bioskey(0);
          return 0;
        },
        script);
    EXPECT_EQ(b.status, 255) << script;
  }
}

}  // namespace
