// draw_name_page, chooser_move and file_chooser.
#include "name_list.h"

#include <algorithm>
#include <cstdio>

#include "keyboard.h"
#include "program_state.h"

namespace assignment {

namespace {

// Shows names in pages and lets the user walk through them by key. file_chooser keeps one index;
// page, row and column follow from it, a page change clears the window, and chooser_move turns
// index and key into the next index without touching the screen. Names fill row by row, and kPage
// must stay equal to kColumns times kRows.
constexpr int kPage = 40, kColumns = 4, kRows = 10;

// One name: a blank, at most 13 characters (a DOS name of 12 and its "\"),
// padded to 12, a blank; longer names are cut to their column of 15.
constexpr const char* kColumnCell = " %-12.13s ";

}  // namespace

void draw_name_page(wlib::ScreenWindow* win, const std::vector<std::string>& names, int page,
                    int current) {
  int count = static_cast<int>(names.size());
  for (int k = page * kPage; k < std::min(count, page * kPage + kPage); ++k) {
    int pos = k - page * kPage;
    char buf[40];
    std::snprintf(buf, sizeof buf, kColumnCell, names[static_cast<size_t>(k)].c_str());
    int saved = win->color[wlib::kText];
    // The highlight goes in through the text colour, which is put back before the next name.
    if (k == current) win->color[wlib::kText] = win->color[wlib::kHighlight];
    wlib::window_print_at(win, 15 * (pos % kColumns) + 2, pos / kColumns, buf);
    win->color[wlib::kText] = saved;
  }
}

int chooser_move(int index, int count, int key) {
  int page = index / kPage, pos = index % kPage;
  int on_page = std::min(kPage, count - page * kPage);
  int row = pos / kColumns, col = pos % kColumns;
  auto settle = [&](int r, int c) {
    // Past the last name: one row higher in that column; on the first row
    // the page's last name.
    while (r * kColumns + c >= on_page) {
      if (r == 0) return page * kPage + on_page - 1;
      --r;
    }
    return page * kPage + r * kColumns + c;
  };
  bool more = (page + 1) * kPage < count;
  switch (key) {
    case wlib::key::kRight:
    case wlib::key::kSpace:
      // Right turns the page from the last slot of a full one, 39 to 40 of 45 names; on the last
      // name of the list it stays put.
      if (pos == kPage - 1 && more) return (page + 1) * kPage;
      if (pos + 1 >= on_page) return page * kPage + pos;
      return index + 1;
    case wlib::key::kLeft:
      if (pos == 0) return page > 0 ? (page - 1) * kPage : page * kPage + on_page - 1;
      return index - 1;
    case wlib::key::kDown:
      if (pos == kPage - 1 && more) return (page + 1) * kPage;
      if (row == kRows - 1) return settle(0, (col + 1) % kColumns);
      return settle(row + 1, col);
    case wlib::key::kUp:
      if (pos == 0 && page > 0) return (page - 1) * kPage;
      // From the top row, Up goes to the foot of the column on the left: of 6 names, index 1 moves
      // to 4.
      if (row == 0) return settle(kRows - 1, (col + kColumns - 1) % kColumns);
      return settle(row - 1, col);
    default:
      return index;
  }
}

int file_chooser(wlib::ScreenWindow* win, const std::vector<std::string>& names) {
  int count = static_cast<int>(names.size());
  int cur = 0, shown_page = -1;
  for (;;) {
    int page = cur / kPage;
    if (page != shown_page) {
      wlib::window_clear(win);
      shown_page = page;
    }
    draw_name_page(win, names, page, cur);
    int k = wait_key();
    if (k == wlib::key::kEnter) return cur;
    if (k == wlib::key::kEsc) return -1;
    cur = chooser_move(cur, count, k);
  }
}

}  // namespace assignment
