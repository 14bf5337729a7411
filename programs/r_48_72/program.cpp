// The main menu bar, the menu tree of the models, and a model run: entry,
// formulas, file block, results screen and, for priorities, the class dialog.
#include "program.h"

#include <cstdio>
#include <vector>

#include "box.h"
#include "colours.h"
#include "data_entry.h"
#include "menu.h"
#include "models.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "results_file.h"
#include "results_screen.h"
#include "results_text.h"
#include "rtl/c_console.h"
#include "video.h"
#include "viewer.h"

namespace smo {

using namespace pc::literals;

namespace {

// State shared by the menus for the whole session: the results file that each successful run
// appends to, and the main bar, whose second item a run enables.
struct Program {
  ResultsFile F;
  H Main;

  // One-class model `type` after its entry screen.
  void single(Screen s, int type) {
    // `type` picks the formulas and goes into the stored block; the screen is chosen separately,
    // so M/M/1 shares types 1 to 3 with M/M/m.
    Inputs in;
    if (!data_input(s, in)) return;
    Results r;
    switch (type) {
      case 1:
        r = mod_1(in);
        break;
      case 2:
        r = mod_2(in);
        break;
      case 3:
        r = mod_3(in);
        break;
      case 4:
        r = mod_4(in);
        break;
      default:
        r = mod_5(in);
        break;
    }
    // Must come before the append, so that an overflowing model leaves no block in the file.
    if (!finite(r)) return overflow();
    F.append(model_block(type, in, {}, {}));
    www(type, in, r, F);
    Main.active[1] = 1;
  }

  // A priority model (6 relative, 7 absolute) after the entry of its classes.
  void priority(bool general, int type) {
    Classes c;
    // `general` selects just the entry, with or without the service variations; `type` alone
    // selects the formulas.
    if (!(general ? data_input_5(c) : data_input_3(c))) return;
    const PriorityResults p = type == 6 ? mod_6(c) : mod_7(c);
    if (!finite(p)) return overflow();
    F.append(model_block(type, {}, c, p.cls));
    const uint8_t k = www(type, {}, p.total, F);
    Main.active[1] = 1;
    // Esc on the results screen skips the class dialog; the block has been appended by then.
    if (k != key::kEsc) print_priority(type, p.cls);
  }

  // A vertical menu in its box; `act` runs item i; Esc closes it.
  template <typename Act>
  void submenu(std::array<int, 4> corners, std::string_view title,
               std::vector<std::string_view> items, int x, int y0, Act act) {
    // The box stays open while `act` runs, so nested menus and forms lie on top of it and uncover
    // it when they close.
    Box box;
    box.Crd = corners;
    box.activate();
    V v;
    v.line = items;
    for (size_t i = 0; i < items.size(); ++i) v.coords.push_back({x, y0 + static_cast<int>(i)});
    v.active.assign(items.size(), 1);
    v.help_line = padded(title, 80);
    // `menu` redraws the items and its help line on each call, which restores the bottom row after
    // `act`; the highlight starts again at the first item.
    for (int sel; (sel = v.menu()) >= 0;) act(sel);
  }

  void submenu_m() {
    submenu({22, 8, 56, 12}, " Модель M/M/m - FIFO"_cp,
            {"    С неограниченной очередью    "_cp, " С ограничением на длину очереди "_cp,
             "            С отказами           "_cp},
            23, 9, [&](int sel) {
              // In the order of the items, so `sel + 1` is also the model type: 1 unlimited, 2
              // limited, 3 with losses.
              static const Screen screens[] = {Screen::k1, Screen::k2, Screen::k6};
              single(screens[sel], sel + 1);
            });
  }

  void submenu_1() {
    submenu({22, 8, 56, 14}, " Модель M/M/1 - FIFO"_cp,
            {"    С неограниченной очередью    "_cp, " С ограничением на длину очереди "_cp,
             "           С отказами            "_cp, "  С относительными приоритетами  "_cp,
             "   С абсолютными приоритетами    "_cp},
            23, 9, [&](int sel) {
              static const Screen screens[] = {Screen::k11, Screen::k12, Screen::k13};
              // The first three items run the M/M/m formulas with M left at 1; items 3 and 4 are
              // the priority types 6 and 7.
              if (sel < 3)
                single(screens[sel], sel + 1);
              else
                priority(false, sel == 3 ? 6 : 7);
            });
  }

  void MG1menu() {
    submenu({22, 8, 56, 14}, " Модель G/G/1 - FIFO"_cp,
            {"    С неограниченной очередью    "_cp, "  С  относительным приоритетами  "_cp,
             "   С абсолютными приоритетами    "_cp},
            23, 10, [&](int sel) {
              // Here the priority entries ask for the service variations as well, unlike those
              // under M/M/1.
              if (sel == 0)
                single(Screen::k4, 4);
              else
                priority(true, sel == 1 ? 6 : 7);
            });
  }

  void glav_menu() {
    submenu({27, 7, 51, 12}, " Выбор Модели СМО"_cp,
            {"  M/M/m   -      FIFO  "_cp, "  M/M/1   -      FIFO  "_cp,
             "  G/G/m   -      FIFO  "_cp, "  G/G/1   -      FIFO  "_cp},
            28, 8, [&](int sel) {
              switch (sel) {
                case 0:
                  submenu_m();
                  break;
                case 1:
                  submenu_1();
                  break;
                case 2:
                  // G/G/m has a single model, so its form opens without a submenu.
                  single(Screen::k14, 5);
                  break;
                default:
                  MG1menu();
                  break;
              }
            });
  }

  void title() {
    Box box;
    box.Crd = {10, 5, 70, 20};
    box.activate();
    print(0, 24, col.CWb, padded(" Нажмите любую клавишу"_cp, 80));
    chatr(0, 24, 80, 0x70);
    print(18, 10, col.CWb, "            Программный  комплекс "_cp);
    print(18, 12, col.CWb, "          для анализа и оптимизации "_cp);
    print(18, 14, col.CWb, "        Систем Массового Обслуживания  "_cp);
    getsc();
  }

  void main_loop() {
    Main.line = {"       Выбор Модели СМО       "_cp, "         Результаты           "_cp,
                 "      Выход         "_cp};
    Main.coords = {{0, 0}, {30, 0}, {60, 0}};
    // The results item stays disabled until a run has put something into the file.
    Main.active = {1, 0, 1};
    Main.help_line = padded(" Выберите опцию : Left  Right  Enter"_cp, 80);
    for (;;) {
      switch (Main.menu()) {
        case 0:
          glav_menu();
          break;
        case 1:
          view(F);
          break;
        case 2:
          return;
        // Esc gives -1 and is ignored; the loop ends through the exit item.
        default:
          break;
      }
    }
  }
};

}  // namespace

int run() {
  rtl::CConsole& con = console();
  const int cx = con.wherex(), cy = con.wherey();
  // Must precede the first box or input window, since the window constructors copy their
  // attributes from `col`.
  col = adapter_type() ? kColourSet : kPlainSet;
  Program p;
  // Opened before the screen is saved or cleared, so on failure the message appears on the
  // untouched screen and the status is 1.
  if (!p.F.open("results.smo")) {
    std::fputs("Cannot create swap file.\nProgram Termiated.\n", stdout);
    std::fflush(stdout);
    return 1;
  }
  std::vector<uint8_t> screen = con.gettext(1, 1, 80, 25);
  cls();
  cursor(2);
  p.title();
  p.main_loop();
  con.puttext(1, 1, 80, 25, screen.data());
  con.gotoxy(cx, cy);
  p.F.close();
  cls();
  cursor(1);
  return 0;
}

}  // namespace smo

int r_48_72_main() { return smo::run(); }
