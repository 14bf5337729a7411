// Matrix entry: the dimension dialog, the grids of value fields for a new
// and an edited task, the question on leaving an edit, and the source window.
#include "matrix_entry.h"

#include <charconv>
#include <cstdio>
#include <vector>

#include "entry_field.h"
#include "keyboard.h"
#include "pc/cp866.h"
#include "program_state.h"

namespace assignment {

using namespace pc::literals;
using wlib::ScreenWindow;

// Enters, edits and shows the cost matrix through windows that share one grid geometry. Fields and
// values use the position 8 * j + 1, 2 * i + 1, and cell text is kept row by row at i * n + j, so
// drawing, field creation and reading must agree on both. The task changes after a form ends
// without Esc; the source window is closed during entry and editing and rebuilt from the task when
// there is one to show.
int grid_height(int n) { return 2 * n + 3; }
int grid_width(int n) { return 8 * n + 4; }

// Builds 2n+1 lines of 8n+1 characters, a cell being seven blanks and a border: n = 3 gives 7
// lines of 25.
void draw_grid(ScreenWindow* w, int n) {
  auto line = [&](std::string_view first, std::string_view mid, std::string_view last) {
    std::string s(first);
    for (int j = 0; j < n - 1; ++j) s += mid;
    s += last;
    wlib::window_puts(w, s);
  };
  line("╒"_cp, "═══════╤"_cp, "═══════╕"_cp);
  for (int i = 0; i < n; ++i) {
    wlib::window_putc(w, '\n');
    line("│"_cp, "       │"_cp, "       │"_cp);
    wlib::window_putc(w, '\n');
    if (i < n - 1)
      line("├"_cp, "───────┼"_cp, "───────┤"_cp);
    else
      line("╘"_cp, "═══════╧"_cp, "═══════╛"_cp);
  }
}

std::string cell_text(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%5.0f", static_cast<double>(v));
  return buf;
}

void draw_values(ScreenWindow* w, int n, const Matrix& m) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) wlib::window_print_at(w, 8 * j + 1, 2 * i + 1, cell_text(m[i][j]));
}

// Reads the leading number after any blanks: "  12" gives 12, and so does "12x". Text that starts
// with no number, or with one out of range for a double, gives 0.
float cell_value(const std::string& text) {
  size_t a = text.find_first_not_of(' ');
  if (a == std::string::npos) return 0;
  double v = 0;
  auto r = std::from_chars(text.data() + a, text.data() + text.size(), v);
  return r.ec == std::errc() ? static_cast<float>(v) : 0;
}

void close_source_window() {
  ProgramState& s = state();
  // No window is a normal case, so callers need not check first. The pointer is cleared below
  // because data_edit and data_view read null as nothing to show.
  if (!s.source_window) return;
  wlib::window_close(s.source_window);
  s.source_window = nullptr;
}

void show_source_window() {
  ProgramState& s = state();
  close_source_window();
  int n = s.task.n;
  ScreenWindow* w = wlib::window_open(0, 0, grid_height(n), grid_width(n));
  window_set_colors(w, 0x1E, 0x70, 0x1F, 0x5E);
  wlib::window_set_title(w, " Исходные данные "_cp);
  wlib::window_show(w);
  draw_grid(w, n);
  draw_values(w, n, s.task.cost);
  s.source_window = w;
  wlib::window_move(w, 0, 0, -1);
}

namespace {

// Field check for the dimension: 0 accepts, 1 refuses after showing a message and waiting for a
// key. Leading blanks are skipped, so " 7" passes, while "0", "11", a blank field and a blank
// after the digits fail.
int dimension_check(const std::string& b) {
  size_t a = b.find_first_not_of(' ');
  int v = 0;
  bool digits = a != std::string::npos;
  for (size_t i = a; digits && i < b.size(); ++i) {
    if (b[i] < '0' || b[i] > '9')
      digits = false;
    else
      v = v * 10 + (b[i] - '0');
  }
  if (digits && v >= 1 && v <= kMaxN) return 0;
  wlib::error_window_open("Недопустимое состояние "_cp);
  wait_key();
  wlib::error_window_close();
  return 1;
}

// A grid window of value fields; the buffers live as long as the form runs.
ScreenWindow* open_value_grid(int n, std::string_view title, std::vector<std::string>& cells) {
  ScreenWindow* g = wlib::window_open(1, 1, grid_height(n), grid_width(n));
  wlib::window_set_title(g, title);
  window_set_colors(g, 0x70, 0x30, 0x70, 0x70);
  wlib::window_show(g);
  draw_grid(g, n);
  // Sized in full before the first field takes an address: growing the vector later could move the
  // strings the fields point to.
  cells.assign(static_cast<size_t>(n * n), std::string());
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      auto* f = wlib::field_add(g, 8 * j + 1, 2 * i + 1, "_____",
                                &cells[static_cast<size_t>(i * n + j)], 'C');
      wlib::field_set_help(f, "name    ", 40, 1);
    }
  return g;
}

void read_cells(int n, const std::vector<std::string>& cells) {
  Task& t = state().task;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) t.cost[i][j] = cell_value(cells[static_cast<size_t>(i * n + j)]);
}

}  // namespace

void data_new(wlib::MenuBarEntry*, int, int) {
  ProgramState& s = state();
  wlib::set_cursor_shape(wlib::kCursorNormal);
  bool had_source = s.source_window != nullptr;
  close_source_window();
  ScreenWindow* d = wlib::window_open(10, 5, 6, 49);
  wlib::window_set_title(d, " Ввод "_cp);
  window_set_colors(d, 0x70, 0x30, 0x70, 0x70);
  wlib::window_show(d);
  wlib::window_print_at(d, 2, 1, "Размерность задачи ....... "_cp);
  wlib::status_line("F2 сохранить и перейти на ввод переменных  ESC отказ"_cp);
  std::string dim;
  wlib::field_add(d, 43, 1, "__", &dim, 'Z')->validate = dimension_check;
  wlib::form_blank_fields(d);
  bool entered = false;
  if (wlib::form_run(d) != wlib::key::kEsc) {
    int n = std::stoi(dim);
    std::vector<std::string> cells;
    ScreenWindow* g = open_value_grid(n, " Ввод переменных "_cp, cells);
    wlib::status_line("F2 сохранить   ESC отказ"_cp);
    wlib::form_blank_fields(g);
    if (wlib::form_run(g) != wlib::key::kEsc) {
      // The task is written here and not earlier, so Esc in either form leaves the previous one
      // whole.
      s.task.n = n;
      read_cells(n, cells);
      entered = true;
    }
    wlib::window_close(g);
  }
  wlib::window_close(d);
  if (entered) {
    show_source_window();
    wlib::set_cursor_shape(wlib::kCursorHidden);
    s.data_present = true;
    // A new matrix makes the last solution stale, and report_demo refuses until the task is solved
    // again.
    s.solved = false;
  } else {
    if (had_source) show_source_window();
    wlib::set_cursor_shape(wlib::kCursorHidden);
  }
}

void data_edit(wlib::MenuBarEntry*, int, int) {
  ProgramState& s = state();
  if (!s.source_window) return;
  close_source_window();
  wlib::set_cursor_shape(wlib::kCursorNormal);
  int n = s.task.n;
  std::vector<std::string> cells;
  ScreenWindow* g = open_value_grid(n, " Редактирование переменных "_cp, cells);
  wlib::status_line("F2 сохранить  ESC отказ от изменений"_cp);
  // Assigns into the existing strings, so the addresses given to the fields stay good.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      std::string t = cell_text(s.task.cost[i][j]);
      cells[static_cast<size_t>(i * n + j)] = t.substr(t.size() > 5 ? t.size() - 5 : 0);
    }
  for (;;) {
    if (wlib::form_run(g) != wlib::key::kEsc) {
      read_cells(n, cells);
      s.solved = false;
      break;
    }
    // Esc in the form asks first; a key other than y or Y goes back to the same form and its
    // cells.
    ScreenWindow* q = wlib::window_open(10, 10, 3, 35);
    set_all_colors(q, 0x4F);
    wlib::window_set_border(q, 1);
    wlib::window_show(q);
    wlib::window_puts(q, "   Выйти без сохранения(y/n)?   "_cp);
    int k = wait_key();
    wlib::window_close(q);
    if (k == 'y' || k == 'Y') break;
    wlib::set_cursor_shape(wlib::kCursorNormal);
  }
  wlib::window_close(g);
  // Reopened on both ways out, since the window was closed at the top; it shows the new costs or
  // the untouched ones.
  show_source_window();
  wlib::set_cursor_shape(wlib::kCursorHidden);
}

void data_view(wlib::MenuBarEntry*, int, int) {
  ProgramState& s = state();
  if (!s.source_window) return;
  wlib::window_move(s.source_window, 0, 0, 1);
  wait_key();
  wlib::window_move(s.source_window, 0, 0, -1);
}

}  // namespace assignment
