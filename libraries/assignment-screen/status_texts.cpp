// The status-line texts of the program's menu bar and its pull-down items.
#include "menu_bar.h"
#include "pc/cp866.h"

namespace wlib {

using namespace pc::literals;

// Looks up the text for the last screen row in one fixed table, with a row for each of the four
// menus and a column for the bar title (item 0) and up to five items, so that (2, 1) gives the
// text of "New". The views point at static data and stay valid for the whole run.
std::string_view status_text(int menu, int item) {
  static constexpr std::string_view kTexts[4][6] = {
      {"File    │ загрузка, сохранение, просмотр, смена директория, выход в DOS"_cp,
       "Load       │  загрузка файла данных "_cp, "Save       │  сохранение введенных данных"_cp,
       "View       │  просмотр файлов данных"_cp,
       "Change dir │  смена директории поиска файлов данных"_cp, "Quit       │  выход в DOS"_cp},
      {"Data    │ ввод новых и редактирование текущих данных"_cp,
       "New        │  ввод новой задачи"_cp,
       "Edit       │  редактирование текущей задачи"_cp,
       "View       │  просмотр текущей задачи"_cp,
       {},
       {}},
      {"Options │ установка на минимизацию и максимизацию целевой функции"_cp,
       "Min        │  установка решения задачи на минимум"_cp,
       "Max        │  установка решения задачи на максимум"_cp,
       {},
       {},
       {}},
      {"Report  │ вывод отчета на дисплей, в файл, на принтер, работа алгоритма"_cp,
       "Display    │  вывод результатов решения на дисплей"_cp,
       "File       │  вывод результатов решения в файл report.doc"_cp,
       "Printer    │  вывод результатов решения на принтер"_cp,
       "Demo       │  демонстрация работы алгоритма"_cp,
       {}},
  };
  // The range test must come before the table is indexed. Menus with fewer than five items have
  // empty places, so (2, 4) gives an empty view just as an out-of-range pair does.
  if (menu < 1 || menu > 4 || item < 0 || item > 5) return {};
  return kTexts[menu - 1][item];
}

}  // namespace wlib
