// The File actions: saving the task under a typed name, loading or viewing
// one chosen from the data directory's files, and changing that directory.
#pragma once

#include <string>
#include <vector>

#include "menu_bar.h"
#include "screen_window.h"

namespace assignment {

void file_load(wlib::MenuBarEntry*, int, int);
void file_save(wlib::MenuBarEntry*, int, int);
void file_view(wlib::MenuBarEntry*, int, int);
void file_change_dir(wlib::MenuBarEntry*, int, int);

// Names of the files of `dir` ending ".dqr" (any case), lower-cased, sorted,
// at most `limit`.
std::vector<std::string> data_file_names(const std::string& dir, size_t limit = 100);
// The chooser's move from cell `pos` of page `page` (40 names a page, four
// columns by ten rows) among `count` names; returns the new absolute index.
int chooser_move(int index, int count, int key);
// Four-column chooser in `win`; the chosen index or -1 (Esc).
int file_chooser(wlib::ScreenWindow* win, const std::vector<std::string>& names);
// Reads a task file; false (with the message shown) when it is missing or bad.
bool data_file_read(const std::string& path);

}  // namespace assignment
