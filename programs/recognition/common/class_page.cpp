// DrawClassPage.
#include "common/class_page.h"

#include <string>

#include "pc/cp866.h"
#include "screen-kit/console.h"
#include "screen-kit/grid.h"

namespace recognition {
using namespace pc::literals;

void DrawClassPage(int page, int rows, int columns, const std::function<double(int, int)>& value,
                   std::string_view note) {
  kit::DrawGrid(
      rows, columns,
      std::string("ВВОД ЗНАЧЕНИЙ ПРИЗНАКОВ ДЛЯ ОБЪЕКТОВ КЛАССА "_cp) + std::to_string(page),
      "ПРИЗНАКИ"_cp, "ОБЪЕКТЫ"_cp);
  if (!note.empty()) {
    kit::GotoXY(1, 23);
    kit::Write(note);
  }
  kit::GotoXY(1, 24);
  kit::Write("Предыд./след. класс - PgUp/PgDn, окончание ввода - ESC"_cp);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= columns; ++c) kit::ShowCell(value(r, c), r, c);
}

}  // namespace recognition
