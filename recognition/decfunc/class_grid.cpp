// The class-paged training-data grid.
#include "class_grid.h"

#include <string>

#include "pc/cp866.h"
#include "screen-kit/console.h"
#include "screen-kit/grid.h"

namespace decfunc {
using namespace pc::literals;

// Shows the training values of one class per page and lets the user edit them until Esc. Each
// round copies the class's values into a CellPage, draws them, walks the cells and writes the
// changes back to t.X; the cursor's page then picks the next class. Classes and cells count from
// 1, the arrays from 0.
void ClassGrid(Task& t) {
  int page = 1;
  for (;;) {
    auto& values = t.X[static_cast<std::size_t>(page - 1)];
    const int rows = t.c[static_cast<std::size_t>(page - 1)];
    kit::CellPage cells(rows, t.N);
    cells.Fill([&](int r, int c) { return values[r - 1][c - 1]; });
    kit::DrawGrid(
        rows, t.N,
        std::string("ВВОД ЗНАЧЕНИЙ ПРИЗНАКОВ ДЛЯ ОБЪЕКТОВ КЛАССА "_cp) + std::to_string(page),
        "ПРИЗНАКИ"_cp, "ОБЪЕКТЫ"_cp);
    kit::GotoXY(1, 24);
    kit::Write("Предыд./след. класс - PgUp/PgDn, окончание ввода - ESC"_cp);
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= t.N; ++c) kit::ShowCell(values[r - 1][c - 1], r, c);
    kit::GridCursor cursor;
    cursor.page = page;
    cells.Walk(cursor, kit::ProfileCellOptions());
    // Stored before the Esc test, so leaving the grid keeps the last page's changes.
    cells.StoreChanged([&](int r, int c, double v) { values[r - 1][c - 1] = v; });
    if (cursor.escaped) return;
    // Paging wraps round: with t.K = 3, page 4 becomes 1 and page 0 becomes 3.
    page = cursor.page > t.K ? 1 : cursor.page < 1 ? t.K : cursor.page;
  }
}

}  // namespace decfunc
