// The class-paged training-data grid.
#include "class_grid.h"

#include "common/class_page.h"
#include "screen-kit/grid.h"

namespace decfunc {

void ClassGrid(Task& t) {
  int page = 1;
  for (;;) {
    auto& values = t.X[static_cast<std::size_t>(page - 1)];
    const int rows = t.c[static_cast<std::size_t>(page - 1)];
    kit::CellPage cells(rows, t.N);
    auto value = [&](int r, int c) { return values[r - 1][c - 1]; };
    cells.Fill(value);
    recognition::DrawClassPage(page, rows, t.N, value);
    kit::GridCursor cursor;
    cursor.page = page;
    cells.Walk(cursor, kit::ProfileCellOptions());
    cells.StoreChanged([&](int r, int c, double v) { values[r - 1][c - 1] = v; });
    if (cursor.escaped) return;
    page = cursor.page > t.K ? 1 : cursor.page < 1 ? t.K : cursor.page;
  }
}

}  // namespace decfunc
