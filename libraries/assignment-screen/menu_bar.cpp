// The bar loop, the pull-down loop with its reopening after every action,
// the Options check marks, and the row chooser the pull-downs run.
#include "menu_bar.h"

#include <string>
#include <vector>

#include "help.h"
#include "keyboard.h"
#include "screen_window.h"

namespace wlib {

const int* option_sense = nullptr;
int status_attribute = 0x74;

namespace {

// window_select_row gets no menu number and reads it here for the status text.
int current_menu = 0;

int entry_count(const MenuBarEntry* bar) {
  int n = 0;
  while (bar[n].title) ++n;
  return n;
}

void write_in(ScreenWindow* w, int column, int row, std::string_view text, int attr) {
  int saved = w->color[kText];
  w->color[kText] = attr;
  window_print_at(w, column, row, text);
  w->color[kText] = saved;
}

// Menus count from 1. Each title takes 22 cells on the bar, so menu 1 starts in column 1 and menu
// 2 in column 23.
void highlight_title(ScreenWindow* bar_win, const MenuBarEntry* bar, int m, bool on) {
  write_in(bar_win, 22 * m - 21, 0, bar[m - 1].title,
           on ? bar_win->color[kHighlight] : bar_win->color[kText]);
}

int run_pulldown(MenuBarEntry* bar, int m, int start) {
  std::vector<std::string> items;
  // Works on copies, because the check marks below are written into the item texts.
  for (const char* const* it = bar[m - 1].items; *it; ++it) items.emplace_back(*it);
  // A pointed-to value of -1 marks the first item and 1 the second, by replacing the item's first
  // character; that character must therefore be a spare place.
  if (m == 3 && option_sense && items.size() >= 2) {
    if (!items[0].empty()) items[0][0] = static_cast<char>(*option_sense == -1 ? 254 : ' ');
    if (!items[1].empty()) items[1][0] = static_cast<char>(*option_sense == 1 ? 254 : ' ');
  }
  size_t longest = 0;
  for (auto& s : items) longest = std::max(longest, s.size());
  ScreenWindow* w = window_open(22 * m - 20, 2, static_cast<int>(items.size()) + 2,
                                static_cast<int>(longest) + 2);
  window_set_border(w, 4);
  window_set_colors(w, 0x70, 0x20, 0x7F, 0x70);
  window_show(w);
  // window_select_row takes its row count from win->row, so nothing may be printed after the last
  // item.
  for (auto& s : items) {
    window_putc(w, '\n');
    window_puts(w, s);
  }
  current_menu = m;
  int r = window_select_row(w, start, "");
  window_close(w);
  return r;
}

}  // namespace

void status_line(std::string_view text) {
  auto line = std::string(text.substr(0, 79));
  if (line.size() < 78) line.resize(78, ' ');
  // Where char is signed, a character above 127 would be negative without the unsigned cast and
  // would overwrite the attribute byte.
  for (size_t i = 0; i < line.size(); ++i)
    poke_cell(text_segment(), (24 * 80 + 1 + static_cast<int>(i)) * 2,
              static_cast<uint16_t>(static_cast<unsigned char>(line[i]) | status_attribute << 8));
}

// No path leaves the outer loop, so the program ends through the quit action in get_key or through
// a menu action. The bar needs at least one entry, followed by one with a null title.
void menu_bar_run(std::string_view title, MenuBarEntry* bar) {
  help_key = key::kF1;
  park_cursor();
  ScreenWindow* bw = window_open(0, 0, 3, 80);
  window_set_title(bw, title);
  window_set_colors(bw, 0x70, 0x20, 0x7F, 0x4E);
  window_show(bw);
  int n = entry_count(bar);
  for (int i = 0; i < n; ++i) window_printf(bw, " %-20.10s ", bar[i].title);
  int m = 1;
  highlight_title(bw, bar, m, true);
  help_set_context("main    ", 30, 10);
  for (;;) {
    current_menu = m;
    status_line(status_text(m, 0));
    int k = get_key();
    if (k == key::kSpace || k == key::kRight || k == key::kLeft) {
      highlight_title(bw, bar, m, false);
      m = k == key::kLeft ? (m == 1 ? n : m - 1) : (m == n ? 1 : m + 1);
      highlight_title(bw, bar, m, true);
      continue;
    }
    if (k != key::kEnter && k != key::kDown) continue;
    int item = 1;
    for (;;) {
      // The pull-down is rebuilt on each pass, so check marks changed by an action show at once,
      // and item puts the highlight back on the row just used.
      int r = run_pulldown(bar, m, item);
      if (r == key::kLeft || r == key::kRight) {
        highlight_title(bw, bar, m, false);
        m = r == key::kLeft ? (m == 1 ? n : m - 1) : (m == n ? 1 : m + 1);
        highlight_title(bw, bar, m, true);
        item = 1;
        continue;
      }
      if (r == 0) break;
      bar[m - 1].actions[r - 1](bar, m, r);
      // The action may have set another help context.
      help_set_context("main    ", 30, 10);
      item = r;
    }
  }
}

// Returns the chosen row counted from 1, 0 for Esc, the key code for Left or Right, or the
// position of the typed letter counted from 1.
int window_select_row(ScreenWindow* win, int start, std::string_view letters) {
  if (!win) win = window_top();
  if (!win) return 0;
  int rows = win->row + 1;
  win->menu_item = start;
  for (;;) {
    status_line(status_text(current_menu, win->menu_item));
    window_paint_row(win, win->menu_item - 1, win->color[kHighlight]);
    int k = get_key();
    // The old row must be repainted before menu_item changes below.
    window_paint_row(win, win->menu_item - 1, win->color[kText]);
    switch (k) {
      case key::kEnter:
        return win->menu_item;
      case key::kEsc:
        return 0;
      case key::kLeft:
      case key::kRight:
        return k;
      case key::kSpace:
      case key::kDown:
        win->menu_item = win->menu_item >= rows ? 1 : win->menu_item + 1;
        break;
      case key::kUp:
        win->menu_item = win->menu_item <= 1 ? rows : win->menu_item - 1;
        break;
      default:
        for (size_t i = 0; i < letters.size(); ++i) {
          int c = static_cast<unsigned char>(letters[i]);
          int lower = c >= 'A' && c <= 'Z' ? c + 32 : c;
          int upper = c >= 'a' && c <= 'z' ? c - 32 : c;
          if (k == lower || k == upper) return static_cast<int>(i) + 1;
        }
    }
  }
}

}  // namespace wlib
