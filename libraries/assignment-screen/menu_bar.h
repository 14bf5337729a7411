// The menu bar across the top of the screen with a pull-down under each
// title, the status line on the last row, and the highlight-bar choice among
// the rows of a window.
#pragma once

#include <string_view>

namespace wlib {

struct MenuBarEntry;
struct ScreenWindow;

using MenuAction = void (*)(MenuBarEntry* bar, int menu, int item);

struct MenuBarEntry {
  const char* title;          // null ends the bar table
  int* flags;                 // per-item state, one array shared by all entries
  const char* const* items;   // ended by null
  const MenuAction* actions;  // one per item
};

// The optimisation sense the Options pull-down marks (-1 minimise, 1
// maximise); set by the program.
extern const int* option_sense;
// The attribute of the status line.
extern int status_attribute;

// Never returns: the program ends from an action or with Alt-X.
[[noreturn]] void menu_bar_run(std::string_view title, MenuBarEntry* bar);
// Returns the chosen row (1-based), 0 for Esc, 203/205 for Left/Right, or
// k + 1 for the hot letter at position k.
int window_select_row(ScreenWindow* win, int start, std::string_view letters);

// Writes a text left-justified in 78 columns at screen column 1, row 24.
void status_line(std::string_view text);
// The status texts the library holds: a bar title's (item 0) or an item's.
std::string_view status_text(int menu, int item);

}  // namespace wlib
