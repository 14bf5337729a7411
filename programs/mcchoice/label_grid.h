// The titled, labelled table every mcchoice screen of numbers uses, the
// cells written into it, and the white hint bar.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mcchoice {

// Clears the screen and draws `rows` x `cols` cells with their names;
// cell (r, c) is at column 8c + 4, row 2r + 4.
void DrawLabelGrid(int rows, int cols, std::string_view title, std::string_view column_header,
                   std::string_view row_header, const std::vector<std::string>& column_names,
                   const std::vector<std::string>& row_names);

// A value with 2 decimals in 4 characters up to 999, else 5 with none.
void ShowValue(double value, int row, int col);
void ShowCellText(std::string_view text, int row, int col);

// A hint on a black-on-white bar to the end of the line; the attribute and
// the cursor are restored. x outside 1..79 or y outside 1..24: the cursor's.
void ShowHint(int x, int y, std::string_view text);

// "A1".."A8" (Latin A), "К1".. (Cyrillic К) and "K1".. (Latin K) names.
std::vector<std::string> Names(std::string_view prefix, int count);
std::vector<std::string> Names(std::string_view prefix, const std::vector<int>& numbers);

}  // namespace mcchoice
