// Start-up, the title box, the menu tree, the method choice and the exit.
#include "program.h"

#include <memory>
#include <string>

#include "build.h"
#include "pc/machine.h"
#include "screens.h"
#include "task.h"
#include "text-window/console.h"
#include "text-window/message.h"
#include "text-window/pickers.h"
#include "text-window/report.h"
#include "text-window/screen.h"
#include "ui.h"

namespace tavrimon {
namespace {

using text_window::con;

// Starts the program on an empty task, builds the shared pickers and the menu tree, and then hands
// control to the menu bar for good. Menu items call the handlers of the screens, and choosing a
// method goes through new_method, which moves the check mark and empties the task. The pickers and
// the method texts live at file level because code outside run_program reaches them through mrang,
// mkr_ocen and mark_method.
std::unique_ptr<text_window::HMenu> g_mrang, g_mkr_ocen;
// The method items; their first character carries the check mark.
std::string g_method_items[2];

// Choosing a method drops all names, ranks, estimates and comparisons, even when the same method
// is picked again. Both counts return to 0, which task_runs refuses until new data are entered or
// loaded.
void new_method(int m) {
  mark_method(m);
  task().new_K(0);
  task().new_A(0);
}

void my_exit() {
  int c = text_window::W_msg(" Выйти из программы  (Y/N) "_cp, 95);
  // Only the Latin letter in either case confirms; with another key the menu goes on and the
  // cursor is hidden again.
  if (c == 'Y' || c == 'y') {
    if (build().fernat) {
      con().textattr(15);
      con().clrscr();
    } else {
      con().window(1, 1, 80, 25);
      con().clrscr();
      // The command interpreter's "cls": a cleared page, cursor home.
      con().textattr(7);
      con().clrscr();
    }
    pc::exit_program(0);
  }
  con().setcursortype(rtl::CursorType::kNone);
}

void title_box() {
  Saved saved = save_rows_2_25();
  text_window::Window_F(18, 10, 62, 15, text_window::kTitleBorder, 31, 31, "");
  status(" Нажмите любую клавишу ... "_cp);
  text_window::write_str(21, 12, 30, "МНОГОКРИТЕРИАЛЬНЫЙ АНАЛИЗ АЛЬТЕРНАТИВ"_cp);
  get_key();
  saved.restore();
}

}  // namespace

text_window::HMenu& mrang() { return *g_mrang; }
text_window::HMenu& mkr_ocen() { return *g_mkr_ocen; }

void mark_method(int m) {
  // The old mark has to be blanked while metod still names the old method; after the assignment
  // the index points at the new item. A value of m other than 1 counts as 0.
  g_method_items[text_window::metod == 1 ? 1 : 0][0] = ' ';
  text_window::metod = static_cast<int16_t>(m == 1 ? 1 : 0);
  g_method_items[text_window::metod][0] = static_cast<char>(251);
}

int run_program(bool fernat) {
  text_window::reset_library();
  build().fernat = fernat;
  text_window::set_row_picker_limit(fernat ? 10 : 0);
  reset_file_names();
  task() = Task{};
  // Elec.Init runs with both counts at kSize, and only then do they drop to 0, the state in which
  // nothing has been chosen.
  task().Elec.k_a1 = task().Elec.k_k1 = kSize;
  task().Elec.Init();
  task().Elec.k_a1 = task().Elec.k_k1 = 0;

  std::vector<text_window::Item> ranks;
  static const char* rank_texts[] = {"  1 ", "  2 ", "  3 ", "  4 ", "  5 ", "  6 ", "  7 "};
  // The seven ranks stand four columns apart, from column 10 for rank 1 to column 34 for rank 7.
  for (int i = 0; i < 7; ++i) ranks.push_back({10 + 4 * i, 6, rank_texts[i]});
  g_mrang = std::make_unique<text_window::HMenu>(112, 15, ranks);
  g_mkr_ocen =
      std::make_unique<text_window::HMenu>(112, 15,
                                           std::vector<text_window::Item>{{8, 6, "  -1  "},
                                                                          {14, 6, " -0.5 "},
                                                                          {20, 6, "   0  "},
                                                                          {26, 6, "  0.5 "},
                                                                          {32, 6, "   1  "}});

  con().textattr(30);
  g_method_items[0] = std::string("√Кемени-Снелла "_cp);
  g_method_items[1] = std::string(" Электре       "_cp);
  // Submenus are built before the menus that point to them: editing before data, and all
  // pull-downs before the bar. They are locals, and their addresses stay good because the loop at
  // the end never leaves this function.
  text_window::WMenu methods(112, 31, text_window::kMenuBorder, "",
                             {{2, 3, g_method_items[0], [] { new_method(0); }},
                              {2, 4, g_method_items[1], [] { new_method(1); }}});
  text_window::WMenu editing(112, 31, text_window::kMenuBorder, "",
                             {{41, 5, " Альтернативы         "_cp, W_A},
                              {41, 6, " Критерии             "_cp, W_K},
                              {41, 7, " Оценки альтернатив   "_cp, LPR_A},
                              {41, 8, " Сравнение критериев  "_cp, LPR_K}});
  text_window::WMenu data(112, 31, text_window::kMenuBorder, "",
                          {{16, 3, " Загрузить данные      "_cp, D_file},
                           {16, 4, " Сохранить данные      "_cp, Sav_file},
                           {16, 5, " Редактирование данных "_cp, nullptr, &editing}});
  text_window::WMenu results(
      112, 31, text_window::kMenuBorder, "",
      {{29, 3, " Вывод на экран "_cp, Result0}, {29, 4, " Вывод в файл   "_cp, Result1}});
  text_window::HMenu bar(112, 31,
                         {{1, 1, " Выбор метода "_cp, nullptr, &methods},
                          {15, 1, " Ввод данных "_cp, nullptr, &data},
                          {28, 1, " Результаты "_cp, nullptr, &results},
                          {40, 1, " Выход "_cp, my_exit}});
  text_window::fill_char(1, 1, 80, 1, 112, ' ');
  text_window::fill_char(1, 2, 80, 25, 113, 176);
  // The box saves and restores rows 2 to 25, so the backdrop must already be painted when it
  // opens.
  if (!fernat) title_box();
  bar.set_exit([] {});
  bar.set_Global();
  // The loop has no exit of its own; the way out is my_exit, reached from the last item of the
  // bar.
  for (;;) bar.activate();
}

}  // namespace tavrimon
