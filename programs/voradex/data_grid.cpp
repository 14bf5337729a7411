// Pixel layout of the data grid dialog.
#include "data_grid.h"

#include "pc/cp866.h"

namespace voradex {

using namespace pc::literals;

// Places everything by fixed steps, 100 pixels a column and 23 a row, from n and N alone; n = 2
// and N = 6 give a dialog of 420 by 223. Five cells are made in each row whatever n is, and those
// past n + 1 are only marked hidden, so cell indexes do not depend on n.
DataGridLayout DataGrid(int n, int N) {
  DataGridLayout g;
  g.Bounds = fw::TRect(0, 0, n * 100 + 220, N * 23 + 85);
  std::string values(std::string_view("Значения ~"_cp));
  g.Labels.push_back({fw::TRect(117, 22, 212, 37), values + "y~"});
  for (int i = 1; i <= n; ++i)
    g.Labels.push_back(
        {fw::TRect(i * 99 + 115, 22, i * 99 + 210, 37), values + "x" + std::to_string(i) + "~"});
  for (int j = 1; j <= N; ++j)
    g.Labels.push_back(
        {fw::TRect(10, j * 23 + 20, 95, j * 23 + 35), values + "N" + std::to_string(j) + "~"});
  for (int j = 1; j <= N; ++j)
    for (int i = 1; i <= kGridColumns; ++i)
      g.Cells.push_back(
          {fw::TRect(i * 100 + 12, j * 23 + 18, i * 100 + 102, j * 23 + 37), j, i, i > n + 1});
  int w = g.Bounds.b.x, h = g.Bounds.b.y;
  g.Continue = fw::TRect(w / 2 - 130, h - 37, w / 2 - 10, h - 15);
  g.Cancel = fw::TRect(w / 2 + 10, h - 37, w / 2 + 130, h - 15);
  return g;
}

}  // namespace voradex
