// The File actions: saving the task under a typed name, loading or viewing
// one chosen from the data directory's files (file_dialogs.cpp), and changing
// that directory (change_dir_dialog.cpp).
#pragma once

#include <string>

#include "menu_bar.h"
#include "screen_window.h"

namespace assignment {

void file_load(wlib::MenuBarEntry*, int, int);
void file_save(wlib::MenuBarEntry*, int, int);
void file_view(wlib::MenuBarEntry*, int, int);
void file_change_dir(wlib::MenuBarEntry*, int, int);

// Reads a task file; false (with the message shown) when it is missing or bad.
bool data_file_read(const std::string& path);

}  // namespace assignment
