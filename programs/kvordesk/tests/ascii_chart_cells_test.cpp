// The ASCII table's cursor moves and its report line.
#include "ascii_chart_cells.h"

#include <gtest/gtest.h>

#include "pc/cp866.h"

namespace kvordesk {
namespace {

// Checks the table's cursor moves and its report line against fixed cases. The expected codes show
// a grid of 32 columns by 8 rows, where a cell's code is y * 32 + x.
TEST(AsciiChartCells, CursorMoves) {
  struct Case {
    TableCell from;
    TableKey key;
    unsigned char ch;
    int code;
  } cases[] = {
      {{5, 3}, TableKey::Home, 0, 0},       {{5, 3}, TableKey::End, 0, 255},
      {{0, 0}, TableKey::Up, 0, 0},         {{0, 0}, TableKey::Left, 0, 0},
      {{31, 7}, TableKey::Down, 0, 255},    {{31, 7}, TableKey::Right, 0, 255},
      {{31, 0}, TableKey::Right, 0, 31},    {{0, 1}, TableKey::Left, 0, 32},
      {{4, 2}, TableKey::Up, 0, 36},        {{4, 2}, TableKey::Down, 0, 100},
      {{9, 1}, TableKey::Char, 'A', 65},    {{9, 1}, TableKey::Char, 27, 27},
      {{9, 1}, TableKey::Char, 0xF1, 0xF1}, {{9, 1}, TableKey::Char, 0, 0},
  };
  // From {4, 2}, code 68, Up gives 36 and Down 100. Edges hold: Right from {31, 0} stays at 31 and
  // does not wrap to 32.
  for (const Case& c : cases) EXPECT_EQ(tableCursorAfter(c.from, c.key, c.ch).code(), c.code);
  const TableCell a = tableCursorAfter({}, TableKey::Char, 'A');
  EXPECT_EQ(a.x, 1);
  EXPECT_EQ(a.y, 2);
}

TEST(AsciiChartCells, ReportLine) {
  struct Case {
    int code;
    const char* line;
  } cases[] = {
      {65, " Текст: A Десятич:  65 Шест: 41 "},       {0, " Текст:   Десятич:   0 Шест:  0 "},
      {255, " Текст: \u00A0 Десятич: 255 Шест: FF "}, {0xE0, " Текст: р Десятич: 224 Шест: E0 "},
      {7, " Текст: \u2022 Десятич:   7 Шест:  7 "},
  };
  for (const Case& c : cases) {
    const std::string line = asciiReportLine(c.code);
    // The width is counted before conversion, one byte per character; in UTF-8 the Cyrillic
    // letters take two.
    EXPECT_EQ(line.size(), 32u);
    EXPECT_EQ(pc::cp866::to_utf8(line), c.line) << c.code;
  }
}

}  // namespace
}  // namespace kvordesk
