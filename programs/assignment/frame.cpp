// The program's frame: start-up, the title screen, the about box, the menu
// tree, the Options actions and the way out.
#include <unistd.h>

#include <filesystem>

#include "file_dialogs.h"
#include "help.h"
#include "keyboard.h"
#include "matrix_entry.h"
#include "menu_bar.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "program_state.h"
#include "report.h"
#include "rtl/speaker.h"

namespace assignment {

using namespace pc::literals;
using wlib::ScreenWindow;

// Starts the program, runs its menu and ends it. Start-up resets the shared state, hooks the quit
// and about actions into the window library, saves the screen, shows the title and enters the
// menu, whose table leads each choice to an action. Quitting puts the saved screen back before the
// process ends. The state is one static object, so references and pointers into it stay valid
// throughout.
ProgramState& state() {
  static ProgramState s;
  return s;
}

void set_all_colors(ScreenWindow* w, int attr) { window_set_colors(w, attr, attr, attr, attr); }

int wait_key() { return wlib::get_key(); }

namespace {

// All four menus point at this one array, so flags[0] serves the first item of each. Being static,
// it starts as zeros.
int flags[16];

void program_quit() {
  ProgramState& s = state();
  // The windows are closed before the copy below, so whatever that draws is overwritten by the
  // saved bytes.
  wlib::window_close_all();
  // The window is closed by now and must not be reached through this pointer.
  s.source_window = nullptr;
  wlib::set_cursor_shape(wlib::kCursorNormal);
  auto& page = pc::machine().text;
  for (size_t i = 0; i < s.saved_screen.size(); ++i)
    page.poke(static_cast<int>(i), s.saved_screen[i]);
  wlib::status_attribute = 7;
  pc::exit_program(0);
}

void quit_action(wlib::MenuBarEntry*, int, int) { program_quit(); }

void options_min(wlib::MenuBarEntry* bar, int menu, int item) {
  state().task.opt_mode = kMinimise;
  // menu and item count from 1: Min, the first item of the third menu, sets bar[2].flags[0].
  bar[menu - 1].flags[item - 1] = 1;
}

void options_max(wlib::MenuBarEntry* bar, int menu, int item) {
  state().task.opt_mode = kMaximise;
  bar[menu - 1].flags[item - 1] = 1;
}

// The library call takes no colour, so the window's text colour is swapped for one print and then
// restored; otherwise later prints would keep attr.
void print_in(ScreenWindow* w, int column, int row, std::string_view text, int attr) {
  int saved = w->color[wlib::kText];
  w->color[wlib::kText] = attr;
  wlib::window_print_at(w, column, row, text);
  w->color[wlib::kText] = saved;
}

void about_box() {
  ScreenWindow* w = wlib::window_open(21, 5, 13, 36);
  wlib::window_set_border(w, 1);
  wlib::window_set_title(w, " About ");
  window_set_colors(w, 0x70, 0x70, 0x7F, 0x7F);
  wlib::window_show(w);
  wlib::window_print_at(w, 13, 1, "Brevant");
  wlib::window_print_at(w, 10, 3, "Version 1.00");
  wlib::window_print_at(w, 7, 7, "Учебная  лаборатория"_cp);
  // The two halves of the button cover columns 12 to 19 on one background, 2 in the high digit of
  // the attribute. The half blocks, one column to the right and one row down, form its shadow.
  print_in(w, 12, 9, "   O", 0x2F);
  print_in(w, 16, 9, "K   ", 0x2E);
  print_in(w, 20, 9, "▄"_cp, 0x70);
  print_in(w, 13, 10, "▀▀▀▀▀▀▀▀"_cp, 0x70);
  while (wlib::get_key() != wlib::key::kEnter) {
  }
  wlib::window_close(w);
}

void show_title_screen() {
  ScreenWindow* a = wlib::window_open(5, 2, 20, 70);
  window_set_colors(a, 0x30, 0x30, 0x30, 0x30);
  wlib::window_set_border(a, 1);
  wlib::window_print_at(a, 18, 2, "          ППП  PELT          "_cp);
  wlib::window_print_at(a, 13, 4, " для   решения   задач   о   назначениях"_cp);
  wlib::window_print_at(a, 23, 6, "    методом Мака"_cp);
  wlib::window_print_at(a, 30, 9, "Курс"_cp);
  wlib::window_print_at(a, 10, 11, "СИСТЕМНЫЙ   АНАЛИЗ   и   ИССЛЕДОВАНИЕ   ОПЕРАЦИЙ"_cp);
  ScreenWindow* b = wlib::window_open(27, 18, 5, 26);
  window_set_colors(b, 0x1E, 0x1E, 0x1F, 0x1E);
  wlib::window_set_border(b, 2);
  wlib::window_print_at(b, 4, 0, "     ОЛТАВ      "_cp);
  wlib::window_print_at(b, 4, 1, "  Кафедра  ЛУМ  "_cp);
  wlib::window_print_at(b, 4, 2, "     1993 г.    "_cp);
  wlib::window_show(a);
  rtl::delay(300);
  wlib::window_show(b);
  wait_key();
  wlib::window_close(a);
  rtl::delay(300);
  wlib::window_close(b);
  wlib::status_line("");
  // Columns 0 and 79 are the two ends of the bottom row of the 80-column screen.
  pc::machine().text.put(0, 24, {' ', static_cast<uint8_t>(wlib::status_attribute)});
  pc::machine().text.put(79, 24, {' ', static_cast<uint8_t>(wlib::status_attribute)});
}

// Labels and actions are matched by position: the fourth label, Change dir, goes with
// file_change_dir. A new item needs an entry at the same place in both arrays.
const char* const kFileItems[] = {" Load ", " Save ", " View ", " Change dir ", " Quit ", nullptr};
const char* const kDataItems[] = {"  New      ", "  Edit     ", "  View     ", nullptr};
const char* const kOptionItems[] = {"  Min  ", "  Max  ", nullptr};
const char* const kReportItems[] = {" Display ", " File    ", " Printer ", " Demo    ", nullptr};
const wlib::MenuAction kFileActions[] = {file_load, file_save, file_view, file_change_dir,
                                         quit_action};
const wlib::MenuAction kDataActions[] = {data_new, data_edit, data_view};
const wlib::MenuAction kOptionActions[] = {options_min, options_max};
const wlib::MenuAction kReportActions[] = {report_display, report_file, report_printer,
                                           report_demo};

// menu_bar_run is given no count, so the all-null row marks the end.
wlib::MenuBarEntry menu_table[] = {
    {"  File  ", flags, kFileItems, kFileActions},
    {"  Data  ", flags, kDataItems, kDataActions},
    {" Options ", flags, kOptionItems, kOptionActions},
    {" Report ", flags, kReportItems, kReportActions},
    {nullptr, nullptr, nullptr, nullptr},
};

// The help file: the current directory's, else the one installed beside the
// program.
std::string help_file_name() {
  std::error_code ec;
  if (std::filesystem::exists("tcprogs.hlp", ec)) return "tcprogs.hlp";
  char self[4096];
  // readlink adds no terminating zero, so the string is built from the returned length. On failure
  // that is -1 and the lookup beside the program is skipped.
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n > 0) {
    auto beside = std::filesystem::path(std::string(self, static_cast<size_t>(n))).parent_path() /
                  "tcprogs.hlp";
    if (std::filesystem::exists(beside, ec)) return beside.string();
  }
  // The bare name is returned even when neither file was found, so the result is never empty.
  return "tcprogs.hlp";
}

}  // namespace

int run() {
  ProgramState& s = state();
  s = ProgramState{};
  wlib::window_discard_all();
  wlib::quit_action = program_quit;
  wlib::about_action = about_box;
  // Min, Max and a loaded file all write this same field in place, so the library sees the current
  // sense through the pointer.
  wlib::option_sense = &s.task.opt_mode;
  std::error_code ec;
  s.data_dir = std::filesystem::current_path(ec).string();
  // The root is kept as an empty string, since paths are built as directory, "/" and name.
  if (s.data_dir == "/") s.data_dir.clear();
  auto& page = pc::machine().text;
  // This must come before the first drawing, or quitting would restore the program's own screen
  // instead of the one it found.
  s.saved_screen.assign(page.bytes(), page.bytes() + pc::TextPage::kBytes);
  wlib::set_cursor_shape(wlib::kCursorHidden);
  wlib::status_attribute = 116;
  wlib::screen_fill_background();
  show_title_screen();
  wlib::help_load(help_file_name());
  wlib::menu_bar_run(" Задача о назначениях "_cp, menu_table);
}

}  // namespace assignment

int assignment_main() { return assignment::run(); }
