// File dialogs over the host file system: the data directory is a host
// path; names are listed as DOS showed them (lower case, sorted) and typed
// names are stored upper-cased with the ".dqr" extension.
#include "file_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "data_file.h"
#include "entry_field.h"
#include "keyboard.h"
#include "matrix_entry.h"
#include "pc/cp866.h"
#include "pc/host_files.h"
#include "program_state.h"
#include "text_output.h"

namespace assignment {

namespace fs = std::filesystem;
using namespace pc::literals;
using wlib::ScreenWindow;

namespace {

// One name of a four-column list: a blank, at most 13 characters (a DOS name
// of 12 and its "\"), padded to 12, a blank; longer names are cut to their
// column of 15.
constexpr const char* kColumnCell = " %-12.13s ";

// The dialogs turn a directory listing or a typed name into a path and pass it to the task reader
// or writer, with program_state holding the directory and the current task between calls. Listing,
// choosing and reading are separate steps shared by loading and viewing, and the directory browser
// reuses the same chooser. An empty data_dir stands for the root, so joining it to a name with "/"
// still gives an absolute path. Names are compared and shown in lower case and turned back into
// host names before a file is opened.
std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return s;
}

// A directory shown in at most `room` characters: "..." and its tail.
std::string shown_dir(const std::string& dir, size_t room) {
  if (dir.size() <= room) return dir;
  // With room 50, a directory of 60 characters becomes "..." and its last 47. room has to be at
  // least 3, or the subtraction wraps.
  return "..." + dir.substr(dir.size() - (room - 3));
}

// Lower-case letters, blanks, dots and slashes are refused, so a typed name can add neither an
// extension nor a directory.
bool dos_name_char(int c) {
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("_-$~!#%&()@^{}'`").find(static_cast<char>(c)) != std::string_view::npos;
}

int name_check(const std::string& b) {
  // Trailing blanks are the field's padding and are dropped. For an all-blank field npos + 1 wraps
  // to 0, giving an empty name, which is refused; a blank inside the name fails the character
  // test.
  std::string name = b.substr(0, b.find_last_not_of(' ') + 1);
  bool ok = !name.empty() && b.find_last_not_of(' ') != std::string::npos;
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

std::string pattern_title() { return shown_dir(state().data_dir, 50) + "/*.dqr"; }

// The chosen file's path, or empty.
std::string choose_data_file() {
  auto names = data_file_names(state().data_dir);
  ScreenWindow* w = list_window(pattern_title());
  std::string chosen;
  if (names.empty()) {
    wlib::window_puts(w, "    Нет файлов"_cp);
    // With nothing to choose, Esc is the one key that closes the list, and the empty path tells
    // the caller to stop.
    while (wait_key() != wlib::key::kEsc) {
    }
  } else {
    int i = file_chooser(w, names);
    if (i >= 0)
      chosen = state().data_dir + "/" + pc::files::host_name(names[static_cast<size_t>(i)]);
  }
  wlib::window_close(w);
  return chosen;
}

// A listed (lower-cased) name is found whatever its case on the host.
std::optional<Task> read_task(const std::string& path) {
  // An unreadable file and one that does not parse show different messages, but both come back as
  // nullopt, so callers need no message of their own.
  std::string text;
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

std::vector<std::string> data_file_names(const std::string& dir, size_t limit) {
  std::vector<std::string> names;
  std::error_code ec;
  // With ec, a directory that cannot be opened gives an empty list instead of an exception.
  for (auto& e : fs::directory_iterator(dir.empty() ? "/" : dir, ec)) {
    std::string low = lower(pc::files::shown_name(e.path().filename().string()));
    // Five characters are one letter and ".dqr"; twelve are a full 8.3 name.
    if (low.size() < 5 || low.size() > 12 || !pc::files::wildcard_match("*.dqr", low)) continue;
    if (!e.is_regular_file(ec)) continue;
    names.push_back(low);
  }
  std::sort(names.begin(), names.end());
  // ABC.DQR and abc.dqr can both exist on the host but are the same name here, so one entry
  // remains. unique needs the sorted order, and cutting to the limit comes last so that the
  // alphabetically first names are kept.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  if (names.size() > limit) names.resize(limit);
  return names;
}

// The index is split into a page and a cell, moved, and joined again. count has to be above 0 and
// index below it; the result then stays within the list.
int chooser_move(int index, int count, int key) {
  int page = index / 40, pos = index % 40;
  // The last page may be short: 45 names leave 5 on page 1.
  int on_page = std::min(40, count - page * 40);
  int row = pos / 4, col = pos % 4;
  // With 10 names, Up from index 1 asks for row 9 of column 0 and climbs to row 2, index 8. With 2
  // names, Up from index 0 asks for column 3, which has no name even in row 0, so index 1 is
  // taken.
  auto settle = [&](int r, int c) {
    // Past the last name: one row higher in that column; on the first row
    // the page's last name.
    while (r * 4 + c >= on_page) {
      if (r == 0) return page * 40 + on_page - 1;
      --r;
    }
    return page * 40 + r * 4 + c;
  };
  bool more = (page + 1) * 40 < count;
  switch (key) {
    case wlib::key::kRight:
    case wlib::key::kSpace:
      // The next page is entered from cell 39 alone; on the last name of the last page Right stays
      // where it is.
      if (pos == 39 && more) return (page + 1) * 40;
      if (pos + 1 >= on_page) return page * 40 + pos;
      return index + 1;
    case wlib::key::kLeft:
      // Going back a page lands on its first name, not its last. On the first page Left wraps to
      // the page's last name.
      if (pos == 0) return page > 0 ? (page - 1) * 40 : page * 40 + on_page - 1;
      return index - 1;
    case wlib::key::kDown:
      if (pos == 39 && more) return (page + 1) * 40;
      // Down from the bottom row goes on at the top of the next column, and Up from the top row at
      // the bottom of the previous one; col + 3 is col - 1 modulo 4 without a negative value.
      if (row == 9) return settle(0, (col + 1) % 4);
      return settle(row + 1, col);
    case wlib::key::kUp:
      if (pos == 0 && page > 0) return (page - 1) * 40;
      if (row == 0) return settle(9, (col + 3) % 4);
      return settle(row - 1, col);
    default:
      return index;
  }
}

// names must not be empty: Enter returns cur, which starts at 0 and is used by the callers as an
// index.
int file_chooser(ScreenWindow* win, const std::vector<std::string>& names) {
  int count = static_cast<int>(names.size());
  int cur = 0, shown_page = -1;
  for (;;) {
    int page = cur / 40;
    // Clearing on a page change removes names that a shorter page would not overwrite. Within a
    // page the cells are simply printed again, which also moves the highlight.
    if (page != shown_page) {
      wlib::window_clear(win);
      shown_page = page;
    }
    for (int k = page * 40; k < std::min(count, page * 40 + 40); ++k) {
      int pos = k - page * 40;
      char buf[40];
      std::snprintf(buf, sizeof buf, kColumnCell, names[static_cast<size_t>(k)].c_str());
      int saved = win->color[wlib::kText];
      // The print call takes the window's text colour, so the highlight is lent to it for one cell
      // and then put back.
      if (k == cur) win->color[wlib::kText] = win->color[wlib::kHighlight];
      wlib::window_print_at(win, 15 * (pos % 4) + 2, pos / 4, buf);
      win->color[wlib::kText] = saved;
    }
    int k = wait_key();
    if (k == wlib::key::kEnter) return cur;
    if (k == wlib::key::kEsc) return -1;
    cur = chooser_move(cur, count, k);
  }
}

bool data_file_read(const std::string& path) {
  auto t = read_task(path);
  // A failed read returns before the state is touched, so the previous task stays loaded.
  if (!t) return false;
  ProgramState& s = state();
  s.task = *t;
  s.data_present = true;
  // A solution found earlier belongs to the replaced task.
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
  // The line holds the directory, "/", eight cells for the name and ".dqr". For a directory of 20
  // characters the name starts at column 21 and the extension at 29.
  ScreenWindow* w = wlib::window_open(10, 5, 3, static_cast<int>(dir.size()) + 17);
  wlib::window_set_title(w, " Сохранение "_cp);
  window_set_colors(w, 0x70, 0x30, 0x70, 0x70);
  wlib::window_show(w);
  int len = static_cast<int>(dir.size());
  wlib::window_print_at(w, 0, 0, dir + "/");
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
  std::string stem = name.substr(0, name.find_last_not_of(' ') + 1);
  // The path is built from data_dir because dir may have been shortened for display.
  write_file(s.data_dir + "/" + stem + ".DQR", data_file_format(s.task));
}

void file_load(wlib::MenuBarEntry*, int, int) {
  std::string path = choose_data_file();
  if (path.empty()) return;
  if (data_file_read(path)) show_source_window();
}

void file_view(wlib::MenuBarEntry*, int, int) {
  std::string path = choose_data_file();
  if (path.empty()) return;
  // The task is parsed into a local value, so viewing a file leaves the current task and its
  // solution alone.
  auto t = read_task(path);
  if (!t) return;
  ScreenWindow* w = wlib::window_open(0, 0, grid_height(t->n), grid_width(t->n));
  wlib::window_set_title(w, shown_dir(path, 60));
  wlib::window_show(w);
  draw_grid(w, t->n);
  draw_values(w, t->n, t->cost);
  wait_key();
  wlib::window_close(w);
}

void file_change_dir(wlib::MenuBarEntry*, int, int) {
  // One drive: the host file system.
  ScreenWindow* d = wlib::window_open(10, 5, 3, 5 + 4);
  wlib::window_set_title(d, " Выбор диска "_cp);
  window_set_colors(d, 0x70, 0x30, 0x70, 0x4E);
  wlib::window_show(d);
  int saved = d->color[wlib::kText];
  d->color[wlib::kText] = d->color[wlib::kHighlight];
  wlib::window_print_at(d, 2, 0, " C ");
  d->color[wlib::kText] = saved;
  int k;
  do k = wait_key();
  while (k != wlib::key::kEsc && k != wlib::key::kEnter);
  wlib::window_close(d);
  if (k == wlib::key::kEsc) return;

  // The root is "/" while browsing and an empty string in data_dir; the reverse change is made
  // when the choice is stored.
  std::string browsed = state().data_dir.empty() ? "/" : state().data_dir;
  ScreenWindow* dirs = wlib::window_open(10, 4, 12, 64);
  ScreenWindow* files = wlib::window_open(10, 17, 7, 64);
  for (ScreenWindow* w : {dirs, files}) window_set_colors(w, 0x30, 0x70, 0x30, 0x4E);
  wlib::window_set_title(files, " File : *.dqr ");
  for (;;) {
    wlib::window_set_title(dirs, shown_dir(browsed, 60));
    wlib::window_clear(dirs);
    wlib::window_clear(files);
    wlib::window_show(dirs);
    wlib::window_show(files);
    std::vector<std::string> subs;
    std::error_code ec;
    // The parent entry is added before the sorted names, which keeps it first. With at most 99
    // directories after it the list holds no more than 100 entries.
    if (browsed != "/") subs.push_back("..");
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(browsed, ec)) {
      std::string n = e.path().filename().string();
      if (n.empty() || n[0] == '.' || !e.is_directory(ec)) continue;
      names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    if (names.size() > 99) names.resize(99);
    subs.insert(subs.end(), names.begin(), names.end());
    std::vector<std::string> shown;
    // shown and subs run in parallel: the chooser's index into the displayed names picks the host
    // name at the same place in subs.
    for (auto& n : subs) shown.push_back(pc::files::shown_name(n) + "\\");
    // Twenty names fill five rows of four columns.
    auto dqr = data_file_names(browsed, 20);
    if (dqr.empty()) wlib::window_puts(files, "    Нет файлов"_cp);
    for (size_t i = 0; i < dqr.size(); ++i) {
      char buf[40];
      std::snprintf(buf, sizeof buf, kColumnCell, dqr[i].c_str());
      wlib::window_print_at(files, 15 * static_cast<int>(i % 4) + 2, static_cast<int>(i / 4), buf);
    }
    // This can happen just at the root, since elsewhere the parent entry is present. Esc here
    // leaves data_dir as it was.
    if (shown.empty()) {
      wlib::window_puts(dirs, "    Нет директорий"_cp);
      while (wait_key() != wlib::key::kEsc) {
      }
      break;
    }
    int i = file_chooser(dirs, shown);
    // Esc accepts the directory being shown, while Enter moves into the highlighted one and lists
    // it in the next round.
    if (i < 0) {
      std::string dir = browsed == "/" ? "" : browsed;
      state().data_dir = dir;
      break;
    }
    if (subs[static_cast<size_t>(i)] == "..") {
      browsed = fs::path(browsed).parent_path().string();
      if (browsed.empty()) browsed = "/";
    } else {
      browsed = (fs::path(browsed) / subs[static_cast<size_t>(i)]).string();
    }
  }
  wlib::window_close(files);
  wlib::window_close(dirs);
}

}  // namespace assignment
