// Scroll ranges of the report and help panes.
#include "report_window_limits.h"

#include <algorithm>

namespace voradex {

// Derives scroll ranges from text and pane size: 50 lines in 20 rows give maximum 30 and page 19,
// so one row carries over.
PaneLimits TextPaneLimits(int width, int lines, int cols, int rows) {
  PaneLimits l;
  l.Vertical = {std::max(0, lines - rows), std::max(1, rows - 1), 1};
  l.Horizontal = {std::max(0, width - cols), std::max(1, cols - 1), 1};
  return l;
}

std::string_view FromColumn(std::string_view text, int column) {
  if (column <= 0) return text;
  // A column at or past the end leaves nothing to show.
  if (static_cast<size_t>(column) >= text.size()) return {};
  return text.substr(static_cast<size_t>(column));
}

}  // namespace voradex
