// Cell writes, frames, the table grid and the message box geometry.
#include "text-window/screen.h"

#include <gtest/gtest.h>

#include "harness.h"
#include "pc/machine.h"
#include "text-window/message.h"

namespace {
using namespace pc::literals;
using text_window_test::AttrOf;
using text_window_test::Cells;
using text_window_test::RunLib;

// These tests pin down where the drawing routines put characters and attributes on the 80 by 25
// page. Each draws inside a RunLib lambda and reads the cells back with Cells and AttrOf, whose
// columns and rows count from 1. The message box has restored the screen by the time it returns,
// so its look is checked from a snapshot taken while it waits for a key.
TEST(Frame, TitleStartsAtTheTruncatedCentre) {
  struct Case {
    int x1, y1, x2, y2;
    std::string_view title;
    int column;
  };
  // The column is x1 - 1 + (x2 - x1 - length) / 2, with the division truncated. For the first
  // title, 12 characters long, that is 1 + (77 - 12) / 2 = 1 + 32 = 33.
  const Case cases[] = {
      {2, 3, 79, 23, " Результаты "_cp, 33},
      {2, 3, 79, 23, " Исходные данные "_cp, 31},
      {18, 11, 62, 13, " Введите имя файла данных "_cp, 26},
      {18, 11, 62, 13, " Запись в файл "_cp, 31},
      {10, 5, 13, 7, "LONGTITLE"_cp, 6},  // (3 - 9) / 2 = -3: left of the frame
  };
  for (const auto& c : cases) {
    RunLib(
        [&] {
          text_window::Frame(c.x1, c.y1, c.x2, c.y2, 31, text_window::kBoxBorder, c.title);
          EXPECT_EQ(Cells(c.column, c.y1, static_cast<int>(c.title.size())), c.title);
          EXPECT_EQ(AttrOf(c.column, c.y1), 31);
          return 0;
        },
        "");
  }
}

TEST(Frame, BorderAndUntouchedInside) {
  RunLib(
      [] {
        // The x filling shows which cells a frame leaves alone: Frame keeps the inside, while
        // Fram_W blanks it and gives it an attribute of its own.
        text_window::fill_char(1, 1, 80, 25, 7, 'x');
        text_window::Frame(3, 2, 8, 5, 31, text_window::kMenuBorder, "");
        EXPECT_EQ(Cells(3, 2, 6), "┌────┐"_cp);
        EXPECT_EQ(Cells(3, 3, 6), "│xxxx│"_cp);
        EXPECT_EQ(Cells(3, 5, 6), "└────┘"_cp);
        EXPECT_EQ(AttrOf(4, 3), 7);
        text_window::Fram_W(3, 2, 8, 5, text_window::kTitleBorder, 31, 30, "");
        EXPECT_EQ(Cells(3, 3, 6), "║    ║"_cp);
        EXPECT_EQ(AttrOf(4, 3), 30);
        EXPECT_EQ(AttrOf(3, 3), 31);
        return 0;
      },
      "");
}

TEST(FillChar, ZeroRecoloursOnly) {
  RunLib(
      [] {
        text_window::write_str(5, 5, 7, "abc");
        // The range covers columns 4 to 6, so the c in column 7 keeps attribute 7.
        text_window::fill_char(4, 5, 6, 5, 0x5F, 0);
        EXPECT_EQ(Cells(4, 5, 3), " ab");
        EXPECT_EQ(AttrOf(4, 5), 0x5F);
        EXPECT_EQ(AttrOf(7, 5), 7);
        return 0;
      },
      "");
}

TEST(WriteStr, CellsPastThePageAreDropped) {
  RunLib(
      [] {
        // Only a and b fit, in the last two cells of the last row; c and d would fall behind the
        // page.
        text_window::write_str(79, 25, 0x1E, "abcd");
        EXPECT_EQ(Cells(79, 25, 2), "ab");
        EXPECT_EQ(AttrOf(80, 25), 0x1E);
        text_window::write_str(80, 3, 7,
                               "yz");  // on to the next row, as in video memory
        EXPECT_EQ(Cells(1, 4, 1), "z");
        return 0;
      },
      "");
}

TEST(Tabl, GridOfRulesAndCrossings) {
  RunLib(
      [] {
        text_window::Tabl(5, 5, 1, 1, 30, {3});
        EXPECT_EQ(Cells(5, 5, 5), "╔═══╗"_cp);
        EXPECT_EQ(Cells(5, 6, 5), "║   ║"_cp);
        EXPECT_EQ(Cells(5, 7, 5), "╚═══╝"_cp);
        text_window::Tabl(5, 10, 2, 3, 30, {3, 5});
        EXPECT_EQ(Cells(5, 10, 16), "╔═══╤═════╤═════╗"_cp.substr(0, 16));
        EXPECT_EQ(Cells(5, 11, 17), "║   │     │     ║"_cp);
        EXPECT_EQ(Cells(5, 12, 17), "╟───┼─────┼─────╢"_cp);
        EXPECT_EQ(Cells(5, 14, 17), "╚═══╧═════╧═════╝"_cp);
        EXPECT_EQ(AttrOf(21, 14), 30);
        return 0;
      },
      "");
}

TEST(WMsg, CentredBoxReturnsTheKeyAndRestores) {
  struct Case {
    std::string_view text;
    const char* key;
    int code, box_left, text_column;
  };
  // The box starts at (79 - length) / 2, truncated, and the text one column further: lengths 27,
  // 42 and 2 give 26, 18 and 38. F1 has no character, so its scan code 59 is expected.
  const Case cases[] = {
      {" Выйти из программы  (Y/N) "_cp, "\"y\"", 'y', 26, 27},
      {" Неверно введены данные. Повторите ввод ! "_cp, "F1", 59, 18, 19},
      {"ab"_cp, "Esc", 27, 38, 39},
  };
  for (const auto& c : cases) {
    auto r = RunLib(
        [&] {
          text_window::fill_char(1, 1, 80, 25, 113, 176);
          int k = text_window::W_msg(c.text, 95);
          EXPECT_EQ(k, c.code);
          // Only the longest text makes a box that reaches column 20, so that case proves the
          // covered cells come back.
          EXPECT_EQ(Cells(20, 12, 2), "░░"_cp);
          EXPECT_EQ(AttrOf(20, 12), 113);
          return 0;
        },
        std::string("snap:box ") + c.key);
    EXPECT_EQ(r.status, 0);
    const auto& snap = r.snap("box");
    std::string expect_box = pc::cp866::to_utf8("╓"_cp);
    // Snapshot rows count from 0, so index 10 is screen row 11.
    std::string row11 = r.row("box", 10);
    // The box's corner sits at box_left (1-based) and the text at text_column.
    std::string row12 = r.row("box", 11);
    // The row is UTF-8, where a box character takes several bytes, so the column is found by
    // decoding character by character.
    auto cell = [](const std::string& row, int col) {
      std::size_t i = 0;
      for (int c = 1; c < col; ++c) pc::cp866::decode_utf8(row, i);
      std::size_t at = i;
      pc::cp866::decode_utf8(row, i);
      return row.substr(at, i - at);
    };
    EXPECT_EQ(cell(row11, c.box_left), expect_box) << row11;
    EXPECT_EQ(cell(row12, c.text_column), pc::cp866::to_utf8(c.text.substr(0, 1))) << row12;
    EXPECT_FALSE(snap.text.empty());
  }
}

}  // namespace
