// The save, load and view dialogs over the host file system: the data
// directory is a host path shown as DOS names it; names are listed as DOS
// showed them (lower case, sorted) and typed names are stored upper-cased
// with the ".dqr" extension.
#include "file_dialogs.h"

#include <filesystem>

#include "data_directory.h"
#include "data_file.h"
#include "entry_field.h"
#include "keyboard.h"
#include "matrix_entry.h"
#include "name_list.h"
#include "pc/cp866.h"
#include "pc/host_files.h"
#include "program_state.h"
#include "text_output.h"

namespace assignment {

namespace fs = std::filesystem;
using namespace pc::literals;
using wlib::ScreenWindow;

namespace {

// Runs the save, load and view dialogs and moves tasks between host files and the program state.
// Load and view share one path: list the data directory, let the user pick, then read and parse
// the file. Load replaces the current task with the result, whereas view only draws it from a
// local copy. Save checks a typed name and writes the current task as text.
bool dos_name_char(int c) {
  // Code page 866 letters (Cyrillic) are name characters on DOS too.
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80) return true;
  // Slash, backslash and point are not in the set, so a typed name cannot bring its own directory
  // or extension.
  return std::string_view("_-$~!#%&()@^{}'`").find(static_cast<char>(c)) != std::string_view::npos;
}

int name_check(const std::string& b) {
  // Trailing blanks are cut, so "TASK    " is checked as "TASK", but a blank inside a name is
  // refused. For an all-blank field npos + 1 wraps to 0 and the name is empty.
  std::string name = b.substr(0, b.find_last_not_of(' ') + 1);
  bool ok = !name.empty() && b.find_last_not_of(' ') != std::string::npos;
  // Without the cast a signed char would turn the letters from 0x80 up negative, and they would
  // fail the range test.
  for (char c : name) ok = ok && dos_name_char(static_cast<unsigned char>(c));
  if (ok) return 0;
  wlib::error_window_open("Недопустимое имя файла"_cp);
  wait_key();
  wlib::error_window_close();
  return 1;
}

ScreenWindow* list_window(const std::string& title) {
  ScreenWindow* w = wlib::window_open(10, 5, 12, 64);
  window_set_colors(w, 0x70, 0x30, 0x70, 0x4E);
  wlib::window_set_title(w, title);
  wlib::window_show(w);
  return w;
}

std::string pattern_title() { return shown_dir(state().data_dir, 50) + "\\*.dqr"; }

struct ChosenFile {
  std::string path;   // host path, empty when none was chosen
  std::string shown;  // the data directory, "\\" and the listed name
};

ChosenFile choose_data_file() {
  auto names = data_file_names(state().data_dir);
  ScreenWindow* w = list_window(pattern_title());
  ChosenFile chosen;
  if (names.empty()) {
    wlib::window_puts(w, "    Нет файлов"_cp);
    // Only Esc leaves an empty list; the path stays empty, just as after a cancelled choice.
    while (wait_key() != wlib::key::kEsc) {
    }
  } else {
    int i = file_chooser(w, names);
    if (i >= 0) {
      const std::string& name = names[static_cast<size_t>(i)];
      // An empty data_dir means the root, so this gives "/" and the name.
      chosen.path = state().data_dir + "/" + pc::files::host_name(name);
      // At most 47 + 1 + 12 = 60 characters, as listed names have no more than 12.
      chosen.shown = shown_dir(state().data_dir, 47) + "\\" + name;
    }
  }
  wlib::window_close(w);
  return chosen;
}

// A listed (lower-cased) name is found whatever its case on the host.
std::optional<Task> read_task(const std::string& path) {
  std::string text;
  // Both kinds of failure show their own message here, so the callers simply return.
  if (pc::files::read_file(path, text) != pc::files::ReadStatus::Ok) {
    show_open_failure(pc::files::shown_name(fs::path(path).filename().string()));
    return std::nullopt;
  }
  auto t = data_file_parse(text);
  if (!t) {
    wlib::error_window_open("Неверный файл данных"_cp);
    wait_key();
    wlib::error_window_close();
  }
  return t;
}

}  // namespace

bool data_file_read(const std::string& path) {
  auto t = read_task(path);
  if (!t) return false;
  ProgramState& s = state();
  // Reached only once the whole file has been accepted; until then the old task stays as it was.
  s.task = *t;
  s.data_present = true;
  // An earlier solution belonged to the replaced costs.
  s.solved = false;
  return true;
}

void file_save(wlib::MenuBarEntry*, int, int) {
  ProgramState& s = state();
  if (!s.data_present) {
    wlib::error_window_open("  Данных нет  "_cp);
    while (wait_key() != wlib::key::kEsc) {
    }
    wlib::error_window_close();
    return;
  }
  std::string dir = shown_dir(s.data_dir, 60);
  // For "C:\WORK", 7 characters, the field takes columns 8 to 15, the extension starts at 16 and
  // the width is 24.
  ScreenWindow* w = wlib::window_open(10, 5, 3, static_cast<int>(dir.size()) + 17);
  wlib::window_set_title(w, " Сохранение "_cp);
  window_set_colors(w, 0x70, 0x30, 0x70, 0x70);
  wlib::window_show(w);
  int len = static_cast<int>(dir.size());
  wlib::window_print_at(w, 0, 0, dir + "\\");
  wlib::window_print_at(w, len + 9, 0, ".dqr");
  std::string name;
  wlib::field_add(w, len + 1, 0, "________", &name, 'A')->validate = name_check;
  wlib::form_blank_fields(w);
  wlib::set_cursor_shape(wlib::kCursorNormal);
  wlib::status_line("F2 сохранить  ESC отказ"_cp);
  int r = wlib::form_run(w);
  wlib::set_cursor_shape(wlib::kCursorHidden);
  wlib::window_close(w);
  if (r == wlib::key::kEsc) return;
  // The validator only checked the text and did not change it, so the trailing blanks are cut
  // again here.
  std::string stem = name.substr(0, name.find_last_not_of(' ') + 1);
  write_file(s.data_dir + "/" + pc::files::host_name(stem) + ".DQR", data_file_format(s.task));
}

void file_load(wlib::MenuBarEntry*, int, int) {
  ChosenFile f = choose_data_file();
  if (f.path.empty()) return;
  if (data_file_read(f.path)) show_source_window();
}

void file_view(wlib::MenuBarEntry*, int, int) {
  ChosenFile f = choose_data_file();
  if (f.path.empty()) return;
  auto t = read_task(f.path);
  if (!t) return;
  ScreenWindow* w = wlib::window_open(0, 0, grid_height(t->n), grid_width(t->n));
  wlib::window_set_title(w, f.shown);
  wlib::window_show(w);
  draw_grid(w, t->n);
  draw_values(w, t->n, t->cost);
  wait_key();
  wlib::window_close(w);
}

}  // namespace assignment
