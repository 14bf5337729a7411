// Overlapping text windows: one list from the bottom to the top; each window
// owns a cell buffer holding its own image while hidden and the cells under
// it while shown, so covered windows keep their contents and are never
// redrawn from scratch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pc/text_page.h"

namespace wlib {

struct EntryField;

struct ScreenWindow {
  int visible = 0;
  int was_hidden = 0;
  std::vector<pc::Cell> save;  // width x height cells, row by row
  std::string title;
  int x = 0, y = 0;           // top-left frame corner, 0-based
  int width = 0, height = 0;  // outer size, frame included
  int row = 0;                // cursor inside the frame
  int menu_item = 1;
  int column = 0;
  int border = 0;                    // 0..4
  int color[4] = {15, 15, 112, 15};  // frame, title, highlight, text
  int base_color = 15;               // text attribute the inside was last painted with
  ScreenWindow* next = nullptr;      // the window above
  ScreenWindow* prev = nullptr;      // the window below
  EntryField* first_field = nullptr;
  EntryField* last_field = nullptr;
};

enum ColorRole { kFrame = 0, kTitle = 1, kHighlight = 2, kText = 3, kAllRoles = 4 };

// Every operation taking a window accepts null for the top window and does
// nothing (result 0) for a pointer that is not in the list.
ScreenWindow* window_open(int x, int y, int height, int width);
void window_close(ScreenWindow* win);
void window_close_all();
// Forgets every window without touching the screen (a fresh start).
void window_discard_all();
void window_show(ScreenWindow* win);
void window_hide(ScreenWindow* win);
void window_set_border(ScreenWindow* win, int style);
void window_set_color(ScreenWindow* win, int role, int background, int foreground, int bright);
// Sets the four roles from attribute bytes (70h...), one window_set_color each.
void window_set_colors(ScreenWindow* win, int text, int highlight, int frame, int title);
void window_set_title(ScreenWindow* win, std::string_view title);
void window_clear(ScreenWindow* win);
void window_gotoxy(ScreenWindow* win, int column, int row);
void window_putc(ScreenWindow* win, int ch);
// Formats into at most 99 characters and writes them with window_putc.
void window_printf(ScreenWindow* win, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// Writes a text as it is (never as a format).
void window_puts(ScreenWindow* win, std::string_view text);
void window_print_at(ScreenWindow* win, int column, int row, std::string_view text);
// Up for direction 200, down otherwise.
void window_scroll(ScreenWindow* win, int direction);
// Layer 1 on top, 0 in its place, anything else at the bottom. The window
// keeps its record (the pointer stays valid) and is shown afterwards.
void window_move(ScreenWindow* win, int dx, int dy, int layer);
// The character of every cell, frame included, one line per row ended by "\n".
std::string window_dump(ScreenWindow* win);

// Window cells through the addressing rule (own buffer, the buffer of a shown
// window above that covers it, or text memory); (i, j) counts the frame.
pc::Cell window_cell(ScreenWindow* win, int i, int j);
void window_put_cell(ScreenWindow* win, int i, int j, pc::Cell c);
// Paints the attribute of inside row `row` (0-based), keeping the characters.
void window_paint_row(ScreenWindow* win, int row, int attr);

void error_window_open(std::string_view text);
void error_window_close();
bool error_window_is_open();

void screen_fill_background();

// The list, bottom to top.
ScreenWindow* window_bottom();
ScreenWindow* window_top();

}  // namespace wlib
