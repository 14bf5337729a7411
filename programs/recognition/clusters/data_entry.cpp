// The training grid and the data file dialog.
#include "data_entry.h"

#include <sstream>
#include <string>

#include "data_file.h"
#include "pc/cp866.h"
#include "rtl/line_editor.h"
#include "screen-kit/console.h"
#include "screen-kit/dialogs.h"
#include "screen-kit/grid.h"
#include "screen-kit/screen.h"

namespace clusters {
using namespace pc::literals;

void TrainingGrid(Task& t) {
  kit::CellPage page(t.n, t.N);
  // The page counts rows and columns from 1, while X starts at 0, hence the shift here and again
  // when values are stored.
  page.Fill([&](int r, int c) { return t.X[r - 1][c - 1]; });
  kit::DrawGrid(t.n, t.N, "ВВОД ЗНАЧЕНИЙ ПРИЗНАКОВ ДЛЯ ОБЪЕКТОВ ОБУЧАЮЩЕГО МНОЖЕСТВА"_cp,
                "ПРИЗНАКИ"_cp, "ОБЪЕКТЫ"_cp);
  kit::GotoXY(1, 24);
  kit::Write("Окончание ввода - ESC"_cp);
  for (int r = 0; r < t.n; ++r)
    for (int c = 0; c < t.N; ++c)
      if (t.X[r][c] != 0) kit::ShowCell(t.X[r][c], r + 1, c + 1);
  kit::GridCursor cursor;
  page.Walk(cursor, kit::ProfileCellOptions());
  // Edits live in the page until Walk returns; only then do changed cells reach the task.
  page.StoreChanged([&](int r, int c, double v) { t.X[r - 1][c - 1] = v; });
}

namespace {

std::string Number(int v) { return std::to_string(v); }
std::string S(std::string_view cp) { return std::string(cp); }

// Where the number at 1-based `position` of the file belongs.
std::string Place(const Task& t, int position) {
  // Values run object by object, t.N features each, so t.N must not be 0. With three features
  // position 5 is object 4 / 3 + 1 = 2, feature 4 % 3 + 1 = 2.
  return Number(position) + S(" (объект "_cp) + Number((position - 1) / t.N + 1) +
         S(", признак "_cp) + Number((position - 1) % t.N + 1) + ")";
}

}  // namespace

// Returns true only when t.X has been replaced; on every other path the task keeps its old values.
bool ReadDataFile(Task& t) {
  kit::GotoXY(6, 9);
  kit::Write("Файл для ввода существует (Y/N) ?"_cp);
  // Any answer but 'Y' counts as no.
  if (kit::ReadAnswer() != 'Y') {
    kit::GotoXY(6, 11);
    kit::Write("Создайте текстовый файл "_cp);
    kit::WaitAnyKey();
    return false;
  }
  kit::GotoXY(6, 10);
  kit::Write("Введите имя файла : "_cp);
  std::string name = rtl::read_line(kit::Console().window(), kit::Console().keys(), 255);
  // The string argument selects the other overload, which returns the file's bytes, or nothing
  // when it cannot supply them.
  std::optional<std::string> bytes = ReadDataFile(name);
  kit::GotoXY(6, 11);
  if (!bytes) {
    kit::Write("Файла с именем "_cp);
    kit::Write(name);
    kit::Write(" нет на диске"_cp);
    kit::WaitAnyKey();
    return false;
  }
  kit::Write("Файл существует и нормально открыт"_cp);
  std::istringstream in(*bytes);
  DataFileResult r = ReadDataValues(in, t.n, t.N);
  kit::GotoXY(6, 12);
  using Status = DataFileResult::Status;
  if (r.status == Status::kNotNumber) {
    kit::Write(S("Ошибка в данных: число "_cp) + Place(t, r.position) + S(" - не число"_cp));
  } else if (r.status == Status::kOutOfRange) {
    kit::Write(S("Число "_cp) + Place(t, r.position) + S(" вне пределов -1.7E38..1.7E38"_cp));
  } else if (r.count < t.n * t.N) {
    kit::Write(S("Прочитано чисел: "_cp) + Number(r.count) + S(" из "_cp) + Number(t.n * t.N) +
               S(", остальные равны 0"_cp));
  }
  if (r.status != Status::kRead) {
    kit::GotoXY(6, 13);
    kit::Write("Данные из файла не введены"_cp);
  }
  kit::WaitAnyKey();
  // The test comes after the key wait, so that the messages can be read in both outcomes.
  if (r.status != Status::kRead) return false;
  t.X = r.X;
  return true;
}

}  // namespace clusters
