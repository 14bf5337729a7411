// Line console: number forms, the input parser, and scripted reads and
// writes on the text page (editing, re-asking, wrapping, scrolling, break).
#include "rtl/line_console.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "pc/cp866.h"
#include "testing/script_run.h"

using namespace pc::literals;

// A blank stands where a minus would, another follows the number, and the zero before the point is
// dropped. Seven digits still print in full (1234567), while 1e7 turns to the exponent form; on
// the small side 0.01 stays plain and 0.001 does not.
TEST(LineConsoleForms, StandardForm) {
  struct Case {
    float v;
    const char* text;
  } cases[] = {
      {1, " 1 "},
      {21, " 21 "},
      {-3, "-3 "},
      {0, " 0 "},
      {-0.0f, " 0 "},
      {0.5f, " .5 "},
      {-0.25f, "-.25 "},
      {0.01f, " .01 "},
      {1.5f, " 1.5 "},
      {1234567, " 1234567 "},
      {1e7f, " 1E+07 "},
      {0.001f, " 1E-03 "},
      {-2.5e-5f, "-2.5E-05 "},
      {123456.7f, " 123456.7 "},
      {1.0f / 3, " .3333333 "},
  };
  for (const auto& c : cases) EXPECT_EQ(rtl::standard_form(c.v), c.text) << c.v;
}

// The picture's length is the field width, and the places after its point are the decimals. A
// number that does not fit prints in full behind a percent sign: -12.5 needs six places in the
// five of ##.##. Before that, the leading zero is given up, as -0.5 in #.## shows.
TEST(LineConsoleForms, PictureRoundsHalfAwayAndFlagsOverflow) {
  struct Case {
    float v;
    const char* picture;
    const char* text;
  } cases[] = {
      {0.8f, "####.####", "   0.8000"},
      {1.4f, "####.####", "   1.4000"},
      {0.6931472f, "##.##", " 0.69"},
      {2.0794415f, "##.##", " 2.08"},
      {0, "##.##", " 0.00"},
      {-0.001f, "##.##", " 0.00"},  // no "-0.00"
      {0.125f, "##.##", " 0.13"},   // an exact half goes away from zero
      {-0.125f, "##.##", "-0.13"},
      {2.5f, "###", "  3"},
      {0.375f, "#.##", "0.38"},
      {-0.5f, "#.##", "-.50"},        // no room for the leading zero
      {99.995f, "##.##", "%100.00"},  // rounding carries past the field (99.9950027)
      {-12.5f, "##.##", "%-12.50"},
      {12345.678f, "#####.###", "12345.678"},
      {-1234.5f, "#####.###", "-1234.500"},
      {123456.0f, "#####.###", "%123456.000"},
      {0.3499f, "###.###", "  0.350"},
      {std::nanf(""), "##.##", "%nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(rtl::picture_form(c.v, c.picture), c.text) << c.v;
}

// Blanks around a number are allowed, blanks inside it are not. Singles near 61666666 are 4 apart,
// so that value lies midway between 61666664 and 61666668. A double cannot hold the extra
// .00000000003, so going through one would leave an exact tie, which rounds to the even neighbour,
// 61666664.
TEST(LineConsoleForms, ParsesNumbersAndRefusesTheRest) {
  struct Case {
    const char* text;
    std::optional<float> v;
  } cases[] = {
      {"5", 5.0f},
      {" -3 ", -3.0f},
      {"+2.25", 2.25f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {"1E3", 1e3f},
      {"-2e-2", -0.02f},
      {"1.5E+2", 150.0f},
      {"0", 0.0f},
      {"", {}},
      {"   ", {}},
      {"abc", {}},
      {"1,5", {}},
      {".", {}},
      {"-", {}},
      {"1e", {}},
      {"e3", {}},
      {"inf", {}},
      {"nan", {}},
      {"0x10", {}},
      {"1 2", {}},
      {"1e39", {}},
      {"--1", {}},
      // Just above, at and just below the midpoint of two singles: the nearest
      // single to the text, never the double's rounding rounded again.
      {"61666666.00000000003", 61666668.0f},
      {" -61666666.00000000003", -61666668.0f},
      {"61666666", 61666664.0f},
      {"61666665.99999999997", 61666664.0f},
  };
  // Optionals are compared, so a refused text differs from a text that reads as 0.
  for (const auto& c : cases) EXPECT_EQ(rtl::parse_number(c.text), c.v) << '"' << c.text << '"';
}

namespace {

// Filled by read_numbers and looked at after the run, even one that a break cuts short. Values
// pile up, so a test must clear it before running the program.
std::vector<float> g_read;

// The fixed line takes row 0, so the first prompt is on row 1; the two later inputs show the plain
// question mark. The tests' row numbers rest on this layout.
int read_numbers() {
  rtl::LineConsole con;
  con.clear_screen();
  con.line("X", 1, "=");
  for (int i = 0; i < 3; ++i) g_read.push_back(i ? con.input() : con.input("Число: "_cp));
  con.wait_enter("Дальше ENTER..."_cp);
  return 0;
}

// The first line is 75 + 9 = 84 characters: bcdef completes the row of 80 and ghij goes to the
// next.
int print_lines() {
  rtl::LineConsole con;
  con.clear_screen();
  std::string row(75, 'a');
  con.line(row, "bcdefghij");  // wraps after column 80
  for (int i = 1; i <= 30; ++i) con.print("line", i).print_using("##.##", i / 4.0f).end_line();
  con.input();
  return 0;
}

}  // namespace

// Both 1,5 and the empty line are refused, and each costs a row for the echo and one for the
// notice, so the accepted .5 lands on row 6. What is typed at the final wait is not stored: three
// values remain.
TEST(LineConsole, EditsReasksAndEchoes) {
  g_read.clear();
  auto r = testing_support::run_script(
      "con", read_numbers,
      "\"12x\" Backspace \"5\" Enter snap:first \"1,5\" Enter Enter \".5\" Enter "
      "\"1e3\" Enter snap:wait \"anything\" Enter");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(g_read, (std::vector<float>{125, 0.5f, 1000}));
  EXPECT_EQ(r.row("first", 0), "X 1 =");
  EXPECT_EQ(r.row("first", 1), "Число: 125");
  EXPECT_EQ(r.row("first", 2), "?");
  std::string notice = pc::cp866::to_utf8(rtl::LineConsole::not_a_number_notice());
  EXPECT_EQ(r.row("wait", 2), "? 1,5");
  EXPECT_EQ(r.row("wait", 3), notice);
  EXPECT_EQ(r.row("wait", 4), "?");
  EXPECT_EQ(r.row("wait", 5), notice);
  EXPECT_EQ(r.row("wait", 6), "? .5");
  EXPECT_EQ(r.row("wait", 7), "? 1e3");
  EXPECT_EQ(r.row("wait", 8), "Дальше ENTER...");
  const auto& s = r.snap("wait");
  // The attributes are a string of two hex digits a cell, so eight characters cover four cells.
  EXPECT_EQ(s.attr.substr(0, 8), "07070707");
}

TEST(LineConsole, BackspaceCrossesAWrappedLineAndStopsAtItsStart) {
  g_read.clear();
  // The input wraps past column 80, is rubbed out back over the row end, and
  // one Backspace too many does nothing.
  std::string script = "\"" + std::string(80, '1') + "\" ";
  // One more than the 80 characters typed: the last press meets an empty input and must leave the
  // prompt in place.
  for (int i = 0; i < 81; ++i) script += "Backspace ";
  script += "\"7\" Enter snap:done \"1\" Enter \"2\" Enter Enter";
  auto r = testing_support::run_script("con", read_numbers, script);
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_FALSE(g_read.empty());
  EXPECT_EQ(g_read[0], 7);
  EXPECT_EQ(r.row("done", 1), "Число: 7");
  EXPECT_EQ(r.row("done", 2), "?");
}

TEST(LineConsole, LongInputIsCappedAtTheLineLimit) {
  g_read.clear();
  // The zeros do not change the value, so the result shows where the cut falls: 2 if only the 5 is
  // lost, 25 with no limit, 0 if both digits go.
  std::string script = "\"" + std::string(126, '0') + "25\" Enter \"2\" Enter \"3\" Enter Enter";
  auto r = testing_support::run_script("con", read_numbers, script);
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(g_read.size(), 3u);
  EXPECT_EQ(g_read[0], 2);  // the 128th character, "5", was dropped
}

TEST(LineConsole, WrapsAtColumnEightyAndScrollsAtRowTwentyFive) {
  auto r = testing_support::run_script("con", print_lines, "snap:end");
  // The script has no keys for the closing input, so the run stops there with status 3 and not
  // with the 0 that print_lines returns.
  EXPECT_EQ(r.status, 3);
  // 2 rows of the wrapped line, 30 numbered lines and the prompt: 8 scrolled off.
  EXPECT_EQ(r.row("end", 0), "line 7  1.75");
  EXPECT_EQ(r.row("end", 23), "line 30  7.50");
  EXPECT_EQ(r.row("end", 24), "?");
}

TEST(LineConsole, BreakEndsTheProgramWithStatus255) {
  for (const char* key : {"Break", "Ctrl-C"}) {
    g_read.clear();
    // The 4 has been typed but not entered, so the break must discard it: nothing reaches g_read.
    auto r = testing_support::run_script("con", read_numbers, std::string("\"4\" ") + key);
    EXPECT_EQ(r.status, 255) << key;
    EXPECT_TRUE(g_read.empty()) << key;
  }
}
