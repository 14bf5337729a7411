// Cursor moves of the ASCII table and the text of its report line.
#include "ascii_chart_cells.h"

#include <cstdio>

#include "pc/cp866.h"

namespace kvordesk {

using namespace pc::literals;

// Holds the table's logic apart from its views: a key and the present cell give the next cell, and
// a code gives its report text. Arrows stop at the edges instead of wrapping, and a character key
// jumps straight to its own cell.
TableCell tableCursorAfter(TableCell at, TableKey key, unsigned char ch) {
  switch (key) {
    case TableKey::Home:
      return {0, 0};
    case TableKey::End:
      return {kTableColumns - 1, kTableRows - 1};
    case TableKey::Up:
      if (at.y > 0) --at.y;
      return at;
    case TableKey::Down:
      if (at.y < kTableRows - 1) ++at.y;
      return at;
    case TableKey::Left:
      if (at.x > 0) --at.x;
      return at;
    case TableKey::Right:
      if (at.x < kTableColumns - 1) ++at.x;
      return at;
    case TableKey::Char:
      return TableCell::of(ch);
  }
  return at;
}

std::string asciiReportLine(int code) {
  // Only the low byte counts, so a negative or larger value still names one of 256 codes.
  code &= 0xFF;
  std::string line(" Текст: "_cp);
  // Code 0 is shown as a space, which keeps a NUL out of the text.
  line += code == 0 ? ' ' : static_cast<char>(code);
  line += " Десятич: "_cp;
  char num[16];
  std::snprintf(num, sizeof num, "%3d", code);
  line += num;
  line += " Шест: "_cp;
  std::snprintf(num, sizeof num, "%2X", code);
  line += num;
  line += "     ";
  // The pieces add up to 31 columns plus five blanks, and the cut to 32 gives every code a line of
  // equal length.
  line.resize(32);
  return line;
}

}  // namespace kvordesk
