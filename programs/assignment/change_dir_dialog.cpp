// The change-directory dialog: the drive window (one drive, the host file
// system), then the directory browser over the task files of each directory.
#include <filesystem>

#include "data_directory.h"
#include "file_dialogs.h"
#include "keyboard.h"
#include "name_list.h"
#include "pc/cp866.h"
#include "pc/host_files.h"
#include "program_state.h"

namespace assignment {

namespace fs = std::filesystem;
using namespace pc::literals;
using wlib::ScreenWindow;

namespace {

// The drive window with its one drive C highlighted; false on Esc.
bool pick_drive() {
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
  return k != wlib::key::kEsc;
}

// Directories on top, the first 20 task files of the one shown below; Enter
// goes into a directory, Esc takes the one shown as the data directory.
void browse_directories() {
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
    std::vector<std::string> subs = sub_directory_names(browsed);
    std::vector<std::string> shown;
    for (auto& n : subs) shown.push_back(pc::files::shown_name(n) + "\\");
    auto dqr = data_file_names(browsed, 20);
    if (dqr.empty()) wlib::window_puts(files, "    Нет файлов"_cp);
    draw_name_page(files, dqr, 0);
    if (shown.empty()) {
      wlib::window_puts(dirs, "    Нет директорий"_cp);
      while (wait_key() != wlib::key::kEsc) {
      }
      break;
    }
    int i = file_chooser(dirs, shown);
    if (i < 0) {
      state().data_dir = browsed == "/" ? "" : browsed;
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

}  // namespace

void file_change_dir(wlib::MenuBarEntry*, int, int) {
  if (pick_drive()) browse_directories();
}

}  // namespace assignment
