// The scroll ranges of a text pane (report or help) in character cells: the
// bars' maxima, page and arrow steps for the lines shown in cols x rows.
#pragma once

#include <string>
#include <string_view>

namespace voradex {

struct ScrollRange {
  int Max = 0;  // the range is 0..Max
  int Page = 1;
  int Arrow = 1;
};

struct PaneLimits {
  ScrollRange Horizontal, Vertical;
};

// `width`: the longest line; `lines`: their number.
PaneLimits TextPaneLimits(int width, int lines, int cols, int rows);
// A text's part from the first visible column on.
std::string_view FromColumn(std::string_view text, int column);

}  // namespace voradex
