// The pickers and field editors driven by scripted keys.
#include <gtest/gtest.h>

#include <array>

#include "harness.h"
#include "text-window/fields.h"
#include "text-window/pickers.h"
#include "text-window/screen.h"

namespace {
using namespace pc::literals;
using text_window_test::AttrOf;
using text_window_test::Cells;
using text_window_test::RunLib;

// Plays key scripts into the pickers and field editors and checks the returned value along with
// the cells on the page. Each case is a run of its own through RunLib. Cells are read inside the
// body, while the program's page is live; named snapshots are read from the result afterwards.
const std::array<std::string_view, 4> kItems = {"  2 ", "  3 ", "  4 ", "  5 "};

TEST(GMenu, KeysAndResult) {
  struct Case {
    const char* keys;
    int reg, result, limit;
  };
  // The quoted K has the code 75, the same number as Left's scan code, but is a plain character.
  // In the last case the limit leaves two items, so two Rights return to the first.
  const Case cases[] = {
      {"Enter", 3, 3, 0},      {"Right Enter", 4, 1, 0},  // wraps from the last
      {"Left Space", 1, 4, 0}, {"Right Down", 1, 2, 0},   // Down chooses
      {"\"K\" Esc", 2, 0, 0},  {"Right Right Enter", 1, 1, 2},
  };
  for (const auto& c : cases) {
    auto r = RunLib(
        [&] {
          // Set inside the body, because the library reset that precedes it puts the limit back to
          // 0.
          text_window::set_row_picker_limit(c.limit);
          // Marks the 16 cells that four items of 4 will cover, so that a missed restore shows.
          text_window::write_str(40, 4, 7, "................");
          int got = text_window::G_Menu(40, 4, 4, 127, 15, kItems, c.reg);
          EXPECT_EQ(got, c.result) << c.keys;
          EXPECT_EQ(Cells(40, 4, 16), "................") << "segment restored";
          return 0;
        },
        c.keys);
    EXPECT_EQ(r.status, 0) << r.err;
  }
}

TEST(WMenu, FrameFollowsTheFirstItem) {
  const std::array<std::string_view, 2> ext = {"Min", "Max"};
  struct Case {
    const char* keys;
    int result;
  };
  // Up from the first item wraps to the last, and Right does nothing in a column.
  const Case cases[] = {
      {"Enter", 1}, {"Down Enter", 2}, {"Up Space", 2}, {"Down Down Enter", 1}, {"Right Esc", 0}};
  for (const auto& c : cases) {
    auto r = RunLib(
        [&] {
          int got = text_window::W_Menu(13, 9, 2, 127, 15, text_window::kMenuBorder, "", ext);
          EXPECT_EQ(got, c.result) << c.keys;
          // The frame's top row, one up and one left of the first item, must be blank again.
          EXPECT_EQ(Cells(12, 8, 5), "     ");
          return 0;
        },
        std::string("snap:m ") + c.keys);
    // Snapshot rows count from 0, so 7 is screen row 8; the 11 skipped blanks lead up to column
    // 12.
    EXPECT_EQ(r.row("m", 7).substr(11), "┌───┐");
    EXPECT_EQ(r.row("m", 8).substr(11), "│Min│");
    EXPECT_EQ(r.row("m", 10).substr(11), "└───┘");
  }
}

struct FieldCase {
  bool number;
  const char* start;
  const char* keys;
  int max, result;
  const char* text;
};

TEST(Fields, KeySequences) {
  // In "-1/2.5a" the number field drops the minus, the slash and the letter, which leaves "12.5".
  // The slash sits just below '0' in the character table and so tests the edge of the digit range.
  const FieldCase cases[] = {
      {false, "", "\"abc\" Enter", 30, 13, "abc"},
      {false, "abcd", "Left Left \"X\" Tab", 30, 9, "abXd"},  // overwrites, keeps the length
      {false, "abcd", "Home \"Z\" Up", 30, 72, "Zbcd"},
      {false, "ab", "\"cdef\" Down", 5, 80, "abcd"},  // at most max - 1
      {false, "abcd", "Backspace Esc", 30, 27, "abc"},
      {false, "abcd", "Left Backspace Enter", 30, 13, "ab"},  // on the last character: two go
      {false, "abcd", "Home Right Backspace Enter", 30, 13, "abcd"},  // mid-text: ignored
      {false, "ab", "End Right Right \"c\" Enter", 30, 13, "abc"},
      {true, "", "\"-1/2.5a\" Enter", 6, 13, "12.5"},
      {true, "", "\"0123456789.\" Tab", 20, 9, "0123456789."},
      {true, "12", "\"345\" F1", 5, 59, "1234"},
      {true, "12", "Backspace F5", 5, 63, "1"},
      {true, "7", "Left", 5, 75, "7"},
      {true, "7", "Right", 5, 77, "7"},
      {true, "7", "Home Up", 5, 72, "7"},  // Home is no ending key
  };
  for (const auto& c : cases) {
    RunLib(
        [&] {
          std::string text = c.start;
          int got = c.number ? text_window::read_num(3, 4, 30, text, c.max)
                             : text_window::read_str(3, 4, 30, text, c.max);
          EXPECT_EQ(got, c.result) << c.keys;
          EXPECT_EQ(text, c.text) << c.keys;
          // Padded to 12 cells to catch characters left behind by Backspace; a text in the table
          // must not be longer than that.
          std::string shown = text + std::string(12 - text.size(), ' ');
          EXPECT_EQ(Cells(3, 4, 12), shown) << "screen follows the text: " << c.keys;
          EXPECT_EQ(AttrOf(3, 4), 30);
          return 0;
        },
        c.keys);
  }
}

TEST(Fields, CountInsideTheConsoleWindow) {
  RunLib(
      [] {
        // The window starts at column 2, row 3, so field position (12, 5) lies at (13, 7) on the
        // screen.
        text_window::Window_F(2, 3, 79, 23, text_window::kBoxBorder, 31, 30, "");
        std::string text;
        text_window::read_str(12, 5, 30, text, 30);
        // Each Cyrillic letter fills one cell, as a single byte of code page 866.
        EXPECT_EQ(Cells(13, 7, 2), "Ив"_cp);
        return 0;
      },
      "\"Ив\" Enter");
}

}  // namespace
