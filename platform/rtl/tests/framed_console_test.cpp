// Framed-window console: frames and headers, the window stack with its saved
// backgrounds, wrap and scroll inside a window, reading reals and keys.
#include "rtl/framed_console.h"

#include <gtest/gtest.h>

#include "console_run.h"
#include "pc/cp866.h"

namespace {

using namespace pc::literals;
using rtl_test::attr_at;
using rtl_test::cells;
using rtl_test::run;

TEST(FramedConsole, FramedWindowWithCentredHeader) {
  auto r = run([] {
    rtl::FramedConsole c;
    EXPECT_TRUE(c.make_window(1, 7, 0, "", 0, 0, 25, 80));
    c.write("behind");
    EXPECT_TRUE(c.make_window(3, 0x07, 0x1F, "Пересчет"_cp, 5, 5, 15, 70));
    EXPECT_EQ(c.current(), 3);
    c.write("x");
    return 0;
  });
  EXPECT_EQ(r.row("end", 0), "behind");
  EXPECT_EQ(r.row("end", 5),
            "     ┌──────────────────────────────Пересчет──────────────────────────────┐");
  EXPECT_EQ(r.row("end", 6),
            "     │x                                                                   │");
  EXPECT_EQ(r.row("end", 19),
            "     └────────────────────────────────────────────────────────────────────┘");
  EXPECT_EQ(r.snap("end").attr.substr(6 * 161 + 10, 4), "1f07");
}

TEST(FramedConsole, StackRestoresBackgroundsAndSelectsByNumber) {
  run([] {
    rtl::FramedConsole c;
    c.make_window(1, 7, 0, "", 0, 0, 25, 80);
    c.write("0123456789");
    c.make_window(2, 0x70, 0, "", 0, 2, 3, 4);  // no frame: all of it is inside
    EXPECT_EQ(cells(0, 0, 8), "01    67");
    EXPECT_EQ(attr_at(2, 0), 0x70);
    c.write("abcdef");  // wraps at 4 columns
    EXPECT_EQ(cells(2, 1, 4), "ef  ");
    EXPECT_TRUE(c.select(1));
    c.write("Z");  // window 1 kept its own cursor
    EXPECT_EQ(cells(10, 0, 1), "Z");
    EXPECT_FALSE(c.select(9));
    EXPECT_TRUE(c.select(2));
    c.remove();
    EXPECT_EQ(c.current(), 1);
    EXPECT_EQ(cells(0, 0, 11), "0123456789Z");
    EXPECT_EQ(attr_at(2, 0), 0x07);
    c.remove();
    EXPECT_EQ(c.current(), -1);
    EXPECT_THROW(c.remove(), rtl::NoWindowError);
    EXPECT_FALSE(c.make_window(4, 7, 7, "", 20, 70, 6, 5));  // off the screen
    EXPECT_FALSE(c.make_window(4, 7, 7, "", 0, 0, 2, 10));   // a frame with no inside
    return 0;
  });
}

TEST(FramedConsole, ScrollsInsideTheWindowAndClears) {
  run([] {
    rtl::FramedConsole c;
    c.make_window(3, 0x07, 0x07, "T", 10, 10, 4, 6);  // inside: 4 x 2
    c.write("1234");
    c.newline();  // wrapped already: this line stays empty
    c.write("5");
    EXPECT_EQ(cells(11, 11, 4), "    ");
    EXPECT_EQ(cells(11, 12, 4), "5   ");
    EXPECT_EQ(cells(10, 10, 6), "\xDA\xC4T\xC4\xC4\xBF");
    EXPECT_EQ(cells(10, 13, 6), "\xC0\xC4\xC4\xC4\xC4\xD9");
    c.write_real(-7);
    c.write_real(0.75);
    EXPECT_EQ(cells(11, 11, 4), "5-70");  // filled the last row: scrolled
    EXPECT_EQ(cells(11, 12, 4), ".75 ");
    c.clear();
    EXPECT_EQ(cells(11, 11, 4), "    ");
    EXPECT_EQ(cells(11, 12, 4), "    ");
    EXPECT_EQ(pc::machine().text.cursor_x(), 11);
    EXPECT_EQ(pc::machine().text.cursor_y(), 11);
    return 0;
  });
}

TEST(FramedConsole, ReadsRealsAndWholeKeys) {
  auto r = run(
      [] {
        rtl::FramedConsole c;
        c.make_window(1, 7, 0, "", 0, 0, 25, 80);
        c.write("? ");
        EXPECT_EQ(c.read_real(), 2.5);
        EXPECT_FALSE(c.read_real());  // a letter
        EXPECT_FALSE(c.read_real());  // an empty line
        EXPECT_EQ(c.read_real(), 1e-3);
        EXPECT_EQ(c.read_key().scan, pc::scan::kF1);
        EXPECT_EQ(c.read_key().ch, 'q');  // nothing of F1 was left behind
        return 0;
      },
      "\"2.5\" Enter \"a\" Enter Enter \"1e-3\" Enter F1 \"q\"");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.row("end", 0), "? 2.5");
  EXPECT_EQ(r.row("end", 1), "a");
}

}  // namespace
