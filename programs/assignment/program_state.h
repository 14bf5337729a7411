// The program's globals: the task and its flags, the source-data window, the
// data directory, the screen saved at start and the critical-error state.
#pragma once

#include <string>
#include <vector>

#include "screen_window.h"
#include "task.h"

namespace assignment {

struct ProgramState {
  Task task;
  bool data_present = false;
  bool solved = false;  // solved since last entered, edited or loaded
  bool trace_written = false;
  wlib::ScreenWindow* source_window = nullptr;
  std::string data_dir;  // no trailing separator
  std::vector<uint8_t> saved_screen;
  int last_error = -1;
  int last_abort = -1;
};

ProgramState& state();

// Every role in one attribute byte.
void set_all_colors(wlib::ScreenWindow* w, int attr);
// A key through the library's reader.
int wait_key();

}  // namespace assignment
