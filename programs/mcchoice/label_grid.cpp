// DrawLabelGrid, ShowValue, ShowCellText and ShowHint.
#include "label_grid.h"

#include "screen-kit/console.h"
#include "screen-kit/number.h"
#include "screen-kit/screen.h"

namespace mcchoice {
namespace {

// Gives `count` runs of 7 dashes with joints between them but not at the ends: 3 runs make 23
// characters. A run and its joint are 8 wide, the column step of the cells.
std::string Segments(int count, char joint) {
  std::string dash(7, static_cast<char>(196)), out;
  for (int i = 0; i < count; ++i) {
    if (i) out += joint;
    out += dash;
  }
  return out;
}

}  // namespace

void DrawLabelGrid(int rows, int cols, std::string_view title, std::string_view column_header,
                   std::string_view row_header, const std::vector<std::string>& column_names,
                   const std::vector<std::string>& row_names) {
  const char bar = static_cast<char>(179);
  kit::ClrScr();
  kit::WriteLn("   " + std::string(title));
  kit::WriteLn("         " + std::string(column_header));
  kit::WriteLn();
  for (char c : row_header) {
    kit::WriteChar(static_cast<uint8_t>(c));
    kit::WriteLn();
  }
  kit::GotoXY(3, 3);
  kit::WriteLn(Segments(cols + 1, static_cast<char>(194)));
  kit::GotoXY(3, 4);
  std::string header = std::string(7, ' ') + bar;
  // Names must be two characters wide: 2 blanks, the name, 3 blanks and the bar make 8, which
  // keeps the bars under the joints. The row labels below follow the same sum.
  for (int c = 1; c <= cols; ++c) {
    header += "  " + column_names[c - 1];
    if (c < cols) header += std::string("   ") + bar;
  }
  kit::WriteLn(header);
  for (int r = 1; r <= rows; ++r) {
    kit::GotoXY(3, 2 * r + 3);
    kit::WriteLn(Segments(cols + 1, static_cast<char>(197)));
    kit::GotoXY(3, 2 * r + 4);
    std::string line = "  " + row_names[r - 1] + "   " + bar;
    for (int c = 1; c < cols; ++c) line += std::string(7, ' ') + bar;
    kit::WriteLn(line);
  }
}

// The label cell fills columns 3..10 and the first value cell starts at 11, so cell (1, 1) is
// written at column 12, row 6.
void ShowValue(double value, int row, int col) {
  kit::GotoXY(8 * col + 4, 2 * row + 4);
  kit::WriteLn(value <= 999 ? kit::FormatFixed(value, 4, 2) : kit::FormatFixed(value, 5, 0));
}

void ShowCellText(std::string_view text, int row, int col) {
  kit::GotoXY(8 * col + 4, 2 * row + 4);
  kit::WriteLn(text);
}

void ShowHint(int x, int y, std::string_view text) {
  // Cursor and attribute must be read before anything moves or recolours them, as they are put
  // back at the end.
  int x0 = kit::WhereX(), y0 = kit::WhereY();
  uint8_t attr = kit::TextAttr();
  if (x < 1 || x > 79) x = x0;
  if (y < 1 || y > 24) y = y0;
  kit::GotoXY(x, y);
  kit::SetColors(0, 15);
  kit::ClrEol();
  kit::Write(text);
  kit::SetTextAttr(attr);
  kit::GotoXY(x0, y0);
}

std::vector<std::string> Names(std::string_view prefix, int count) {
  std::vector<std::string> out;
  for (int i = 1; i <= count; ++i) out.push_back(std::string(prefix) + std::to_string(i));
  return out;
}

// Labels keep the original numbers in list order: prefix "A" with {3, 1} gives A3, A1.
std::vector<std::string> Names(std::string_view prefix, const std::vector<int>& numbers) {
  std::vector<std::string> out;
  for (int n : numbers) out.push_back(std::string(prefix) + std::to_string(n));
  return out;
}

}  // namespace mcchoice
