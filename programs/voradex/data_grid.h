// The data grid's layout in pixels: the dialog's size for n factors and N
// samples, its column and row labels, the N x 5 cell lines (those past
// column n + 1 hidden) and its two buttons. Cells are row by row, so the
// dialog's record is the layout of the model's cell texts.
#pragma once

#include <string>
#include <vector>

#include "framework/geometry.h"

namespace voradex {

struct GridLabel {
  fw::TRect Bounds;
  std::string Text;  // CP866 with its "~" hot marks
};

struct GridCell {
  fw::TRect Bounds;
  int Row = 0;     // 1..N
  int Column = 0;  // 1..5: 1 is y, 2..n+1 are x1..xn
  bool Hidden = false;
};

struct DataGridLayout {
  fw::TRect Bounds;  // at (0, 0); the dialog is centred on the desktop
  std::vector<GridLabel> Labels;
  std::vector<GridCell> Cells;  // row by row
  fw::TRect Continue, Cancel;
};

inline constexpr int kGridCellLength = 9;
inline constexpr int kGridColumns = 5;

DataGridLayout DataGrid(int n, int N);

}  // namespace voradex
