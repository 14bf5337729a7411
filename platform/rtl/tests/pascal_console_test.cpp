// Pascal-style console: window, cursor, colours, wrap and scroll, clearing,
// keys, line reads, numbers, the speaker and Ctrl-Break.
#include "rtl/pascal_console.h"

#include <gtest/gtest.h>

#include "console_run.h"
#include "rtl/pascal_prompt.h"

namespace {

using rtl_test::attr_at;
using rtl_test::cells;
using rtl_test::run;

// The window is 5 columns by 3 rows, cells 9 to 13 of page rows 4 to 6.
TEST(PascalConsole, WindowWrapsAndScrollsWithTheAttribute) {
  auto r = run([] {
    rtl::PascalConsole c;
    pc::machine().text.put(9, 3, {'#', 7});  // just above the window
    c.Window(10, 5, 14, 7);
    EXPECT_EQ(c.WhereX(), 1);
    EXPECT_EQ(c.WhereY(), 1);
    c.TextBackground(1);
    c.Write("abcde");  // fills row 1 exactly: the cursor wraps at once
    EXPECT_EQ(c.WhereX(), 1);
    EXPECT_EQ(c.WhereY(), 2);
    // Twelve characters: fghij and klmno fill rows 2 and 3, and the o in the last cell scrolls at
    // once, pushing abcde out before pq is written.
    c.Write("fghijklmnopq");  // rows 2, 3, then scrolls once
    EXPECT_EQ(cells(9, 4, 5), "fghij");
    EXPECT_EQ(cells(9, 5, 5), "klmno");
    EXPECT_EQ(cells(9, 6, 5), "pq   ");
    EXPECT_EQ(attr_at(13, 6), 0x17);  // the new row has the current attribute
    EXPECT_EQ(cells(9, 3, 1), "#");   // outside the window untouched
    EXPECT_EQ(cells(14, 4, 1), " ");
    EXPECT_EQ(c.WhereX(), 3);
    EXPECT_EQ(c.WhereY(), 3);
    c.WriteLn();  // at the bottom: scrolls again
    EXPECT_EQ(cells(9, 5, 5), "pq   ");
    EXPECT_EQ(c.WhereX(), 1);
    EXPECT_EQ(c.WhereY(), 3);
    // The backspace steps onto y without erasing it, z replaces it, and after the return to column
    // 1 Q replaces x.
    c.Write("xy\bz\rQ");
    EXPECT_EQ(cells(9, 6, 5), "Qz   ");
    return 0;
  });
  EXPECT_EQ(r.status, 0);
}

TEST(PascalConsole, GotoXYIsRelativeAndIgnoresPositionsOutside) {
  run([] {
    rtl::PascalConsole c;
    c.Window(21, 3, 60, 10);
    c.GotoXY(5, 2);
    EXPECT_EQ(pc::machine().text.cursor_x(), 24);
    EXPECT_EQ(pc::machine().text.cursor_y(), 3);
    // The window is 40 columns wide, so 41 and 0 are the nearest columns outside; neither call may
    // move the cursor.
    c.GotoXY(41, 1);  // past the right edge
    c.GotoXY(0, 1);
    EXPECT_EQ(c.WhereX(), 5);
    EXPECT_EQ(c.WhereY(), 2);
    c.Window(50, 1, 40, 5);  // impossible: the old window stays
    // Column 40, row 8 is the far corner of the old window, so this move works only if the refused
    // call left that window whole. It lands on cell 20 + 39 = 59.
    c.GotoXY(40, 8);
    EXPECT_EQ(pc::machine().text.cursor_x(), 59);
    c.Window(1, 1, 80, 25);
    c.GotoXY(80, 25);
    // The cursor may not rest past the last cell, so the page scrolls as soon as the character is
    // written, and the character ends up one row higher.
    c.Write("!");  // the last cell scrolls the whole screen
    EXPECT_EQ(cells(79, 23, 1), "!");
    return 0;
  });
}

TEST(PascalConsole, ColoursAndAttribute) {
  run([] {
    rtl::PascalConsole c;
    EXPECT_EQ(c.TextAttr(), 0x07);
    c.TextColor(14);
    c.TextBackground(1);
    EXPECT_EQ(c.TextAttr(), 0x1E);
    // The low four bits give the colour and the excess sets the blink bit: 0x80 + 0x10 + 4 = 0x94.
    c.TextColor(16 + 4);  // above 15: blink
    EXPECT_EQ(c.TextAttr(), 0x94);
    c.TextBackground(15);  // only three bits of background
    EXPECT_EQ(c.TextAttr(), 0xF4);
    // Setting a colour of 15 or less clears blink again, whereas TextBackground above kept it:
    // 0xF4 becomes 0x72.
    c.TextColor(2);
    EXPECT_EQ(c.TextAttr(), 0x72);
    c.SetTextAttr(0x4F);
    c.Write("A");
    EXPECT_EQ(attr_at(0, 0), 0x4F);
    return 0;
  });
}

TEST(PascalConsole, ClearingStaysInTheWindow) {
  run([] {
    rtl::PascalConsole c;
    auto& page = pc::machine().text;
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < 80; ++x) page.put(x, y, {'.', 7});
    c.Window(3, 2, 6, 3);
    c.SetTextAttr(0x70);
    c.ClrScr();
    // These strings begin one cell left of the window and end one cell right of it, and rows 0 and
    // 3 lie just above and below, so a clear that spilled over any edge would show.
    EXPECT_EQ(cells(1, 0, 6), "......");
    EXPECT_EQ(cells(1, 1, 6), ".    .");
    EXPECT_EQ(cells(1, 2, 6), ".    .");
    EXPECT_EQ(cells(1, 3, 6), "......");
    EXPECT_EQ(attr_at(2, 2), 0x70);
    EXPECT_EQ(page.cursor_x(), 2);
    EXPECT_EQ(page.cursor_y(), 1);
    c.Window(1, 5, 10, 5);
    c.GotoXY(4, 1);
    c.SetTextAttr(0x1F);
    // Clears from column 4 to the window's last column, 10, and leaves the cursor where it was.
    c.ClrEol();
    EXPECT_EQ(cells(0, 4, 12), "...       ..");
    EXPECT_EQ(attr_at(9, 4), 0x1F);
    EXPECT_EQ(c.WhereX(), 4);
    return 0;
  });
}

// A key without a character takes two calls, first 0 and then the scan code. A caller that reads
// only once after seeing 0 would take the scan code for the next key.
TEST(PascalConsole, ReadKeyGivesZeroThenTheScanCode) {
  auto r = run(
      [] {
        rtl::PascalConsole c;
        EXPECT_EQ(c.ReadKey(), 'a');
        EXPECT_EQ(c.ReadKey(), 0);
        EXPECT_TRUE(c.KeyPressed());  // the scan code is pending
        EXPECT_EQ(c.ReadKey(), 72);
        EXPECT_EQ(c.ReadKey(), 0);
        EXPECT_EQ(c.ReadKey(), 68);    // F10
        // The byte is above 127 but is still one whole character, so no 0 comes before it.
        EXPECT_EQ(c.ReadKey(), 0xE0);  // Cyrillic "р" is a character
        EXPECT_EQ(c.ReadKey(), 13);
        EXPECT_FALSE(c.KeyPressed());
        return 0;
      },
      "\"a\" Up F10 \"р\" Enter");
  EXPECT_EQ(r.status, 0);
}

// A read takes the whole line with its Enter, even when the text is refused, so the bad lines do
// not spill into the next read. Left has no character and adds nothing to the line: the number
// stays -2.5.
TEST(PascalConsole, ReadsNumbersFromALineWithEchoAndBackspace) {
  auto r = run(
      [] {
        rtl::PascalConsole c;
        c.Write("N: ");
        EXPECT_EQ(c.ReadInteger(), 12);
        EXPECT_EQ(c.WhereY(), 2);
        c.Write("A: ");
        auto v = c.ReadReal();
        EXPECT_TRUE(v && *v == -2.5);
        EXPECT_FALSE(c.ReadReal());     // a letter
        EXPECT_FALSE(c.ReadReal());     // an empty line
        EXPECT_FALSE(c.ReadInteger());  // a real where an integer is wanted
        return 0;
      },
      "\"19\" Backspace Backspace \"12\" Enter \"-2.x\" Backspace \"5\" Left Enter "
      "\"q\" Enter Enter \"1.5\" Enter");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.row("end", 0), "N: 12");
  EXPECT_EQ(r.row("end", 1), "A: -2.5");
  EXPECT_EQ(r.row("end", 2), "q");
}

// The window is 4 columns wide, so d fills the row and the cursor wraps. The first Backspace must
// go back up to column 4 to rub it out; x wraps again, and the next two presses remove x and c but
// leave the ab written before the read.
TEST(PascalConsole, BackspaceCrossesAWrappedRow) {
  auto r = run(
      [] {
        rtl::PascalConsole c;
        c.Window(1, 1, 4, 5);
        c.Write("ab");
        auto s = c.ReadLn();
        EXPECT_EQ(s, "cx");
        return 0;
      },
      "\"cd\" Backspace \"x\" Backspace Backspace \"cx\" Enter");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.row("end", 0), "abcx");
}

// One number after the value is a width, two are width and decimals. A real with neither is
// written in the exponent form, a whole number as plain digits.
TEST(PascalConsole, WritesNumbersWithWidthAndDecimals) {
  auto r = run([] {
    rtl::PascalConsole c;
    c.Write(3, 2);
    c.Write("|");
    c.Write(7.0, 6, 2);
    c.Write("|");
    c.Write(2.5, 1, 0);
    c.WriteLn("|");
    c.WriteLn(1.0);
    c.WriteLn(42L);
    return 0;
  });
  EXPECT_EQ(r.row("end", 0), " 3|  7.00|3|");
  EXPECT_EQ(r.row("end", 1), " 1.0000000000E+00");
  EXPECT_EQ(r.row("end", 2), "42");
}

TEST(PascalConsole, SoundAndDelayLandInTheSpeakerLog) {
  auto r = run([] {
    rtl::PascalConsole c;
    c.Sound(1046);
    c.Delay(100);
    c.NoSound();
    c.Write("\a");
    return 0;
  });
  // Two entries for the tone and two for the bell: Delay makes none and shows only in the time
  // between them. The count is asserted because the lines below index the list.
  ASSERT_EQ(r.tones.size(), 4u);
  EXPECT_EQ(r.tones[0].hz, 1046);
  EXPECT_EQ(r.tones[1].hz, 0);
  EXPECT_EQ(r.tones[1].time_ms - r.tones[0].time_ms, 100u);
  EXPECT_EQ(r.tones[2].hz, 800);  // the bell
  EXPECT_EQ(r.tones[3].hz, 0);
}

TEST(PascalConsole, BreakAndCtrlCEndTheProgram) {
  auto body = [] {
    rtl::PascalConsole c;
    c.Write("? ");
    c.ReadLn();
    return 0;
  };
  for (const char* script : {"\"1\" Break", "\"1\" Ctrl-C"}) {
    auto r = run(body, script);
    EXPECT_EQ(r.status, 255) << script;
    // What was typed before the break stays on the screen.
    EXPECT_EQ(r.row("end", 0), "? 1") << script;
  }
  // This program only polls and reads no key, so the break has to take effect in KeyPressed or
  // Delay.
  auto k = run(
      [] {
        rtl::PascalConsole c;
        while (!c.KeyPressed()) c.Delay(10);
        return 0;
      },
      "wait:50 Break");
  EXPECT_EQ(k.status, 255);
  auto off = run(
      [] {
        rtl::PascalConsole c;
        c.SetCheckBreak(false);
        // With the check off, Ctrl-C arrives as character 3. The 9 sets this outcome apart from
        // both a normal end (0) and a break (255).
        return c.ReadKey() == 3 ? 9 : 0;
      },
      "Ctrl-C");
  EXPECT_EQ(off.status, 9);
}

}  // namespace

namespace {

// Limits are inclusive: 11 and 0 are refused and 10 is taken. The same notice serves a text that
// is no number and a value that fails the test, as with -1 and the empty line.
TEST(PascalPrompt, AsksAgainWithTheNotice) {
  auto r = run(
      [] {
        rtl::PascalConsole c;
        EXPECT_EQ(rtl::ask_integer(c, "N: ", 1, 10, "bad"), 10);
        EXPECT_EQ(rtl::ask_real(c, "x: ", "no", [](double v) { return v > 0; }), 0.5);
        return 0;
      },
      "\"11\" Enter \"x\" Enter \"0\" Enter \"10\" Enter \"-1\" Enter Enter \".5\" Enter");
  EXPECT_EQ(r.status, 0);
  const char* rows[] = {"N: 11", "bad",   "N: x", "bad", "N: 0", "bad",
                        "N: 10", "x: -1", "no",   "x:",  "no",   "x: .5"};
  // The empty answer leaves only the prompt on its row, and its closing blank is not part of the
  // row's text.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(r.row("end", i), rows[i]) << i;
}

TEST(PascalPrompt, ARealBeyondItsRangeGetsItsOwnNotice) {
  // Beyond the 6-byte real either way, then texts that are no number, then
  // one with blanks around it; a number too small to show reads as 0.
  auto r = run(
      [] {
        rtl::PascalConsole c;
        // Six answers are refused, each taking a row for the echo and one for the notice, before 5
        // is accepted on the thirteenth row. 1e400 is too large even for a double and must still
        // get the range notice, not the other one.
        EXPECT_EQ(rtl::ask_real(c, "x: ", rtl::kReal48Range, "no", "range"), 5.0);
        EXPECT_EQ(rtl::ask_real(c, "y: ", rtl::kReal48Range, "no", "range"), 0.0);
        return 0;
      },
      "\"1e39\" Enter \"-1e39\" Enter \"1e400\" Enter \"5e\" Enter \"-\" Enter \".\" Enter "
      "\"  5 \" Enter \"1e-50\" Enter");
  EXPECT_EQ(r.status, 0);
  const char* rows[] = {"x: 1e39", "range", "x: -1e39", "range", "x: 1e400", "range",  "x: 5e",
                        "no",      "x: -",  "no",       "x: .",  "no",       "x:   5", "y: 1e-50"};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(r.row("end", i), rows[i]) << i;
}

}  // namespace
