// The window list and the operations on one window: the cell-addressing
// rule, show and hide by swapping, frames with titles, text output with its
// cursor, scrolling, moving between layers, dumps and the error window.
#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "entry_field.h"
#include "keyboard.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "screen_window.h"

namespace wlib {

namespace {

// Keeps the windows in a doubly linked list and draws them by exchanging cells, not by redrawing.
// Cell access goes through locate, which finds where a window's cell is at the moment: its own
// buffer, the buffer of a window covering it, or text memory. Showing and hiding are the same
// swap, told apart by the visible flag. Operations that take a window pass it through resolve,
// directly or in the operation they call, so the list must be right before cells are touched.
ScreenWindow* bottom = nullptr;
ScreenWindow* top = nullptr;
// Also in the list like any other window; whatever deletes that window has to clear this pointer.
ScreenWindow* error_win = nullptr;

// Top-left, top-right, bottom-right, bottom-left, vertical, horizontal.
constexpr uint8_t kBorders[5][6] = {
    {0xDA, 0xBF, 0xD9, 0xC0, 0xB3, 0xC4}, {0xC9, 0xBB, 0xBC, 0xC8, 0xBA, 0xCD},
    {0xD6, 0xB7, 0xBD, 0xD3, 0xBA, 0xC4}, {0xD5, 0xB8, 0xBE, 0xD4, 0xB3, 0xCD},
    {0xC2, 0xC2, 0xD9, 0xC0, 0xB3, 0xC4},
};

// Compares addresses without following w, so it can be asked about a window that was already
// closed.
bool in_list(ScreenWindow* w) {
  for (ScreenWindow* p = bottom; p; p = p->next)
    if (p == w) return true;
  return false;
}

// Null means the top window; a pointer not in the list gives null.
ScreenWindow* resolve(ScreenWindow* w) {
  if (!w) return top;
  return in_list(w) ? w : nullptr;
}

// A missing neighbour means that end of the list moves instead. The window must be linked: with
// both links null, bottom and top would both be set to null.
void unlink(ScreenWindow* w) {
  (w->prev ? w->prev->next : bottom) = w->next;
  (w->next ? w->next->prev : top) = w->prev;
  w->next = w->prev = nullptr;
}

// A null below puts the window at the bottom. The old neighbour is read into w->next before
// below->next is overwritten.
void link_above(ScreenWindow* w, ScreenWindow* below) {
  w->prev = below;
  w->next = below ? below->next : bottom;
  (w->next ? w->next->prev : top) = w;
  (below ? below->next : bottom) = w;
}

// Where the cell (i, j) of the window lives; null for text memory.
pc::Cell* locate(ScreenWindow* w, int i, int j, int& offset) {
  if (!w->visible) return &w->save[static_cast<size_t>(j * w->width + i)];
  int sx = w->x + i, sy = w->y + j;
  // The search goes upwards, so the first hit is the nearest shown window over the cell, and its
  // buffer holds what it displaced. With a at (0, 0) and b at (10, 0), both 20 wide, a's cell (12,
  // 1) is at 1 * 20 + 2 = 22 in b's buffer.
  for (ScreenWindow* a = w->next; a; a = a->next) {
    if (a->visible && sx >= a->x && sx < a->x + a->width && sy >= a->y && sy < a->y + a->height)
      return &a->save[static_cast<size_t>((sy - a->y) * a->width + (sx - a->x))];
  }
  // Two bytes for each cell, 80 cells in a row: screen cell (1, 1) is at offset 162.
  offset = (sy * 80 + sx) * 2;
  return nullptr;
}

pc::Cell get_cell(ScreenWindow* w, int i, int j) {
  int off = 0;
  if (pc::Cell* c = locate(w, i, j, off)) return *c;
  uint16_t v = peek_cell(text_segment(), off);
  return {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)};
}

void set_cell(ScreenWindow* w, int i, int j, pc::Cell c) {
  int off = 0;
  if (pc::Cell* p = locate(w, i, j, off)) {
    *p = c;
    return;
  }
  poke_cell(text_segment(), off, static_cast<uint16_t>(c.ch | c.attr << 8));
}

// The window must be marked visible here. While it is hidden, locate answers with its own buffer
// and the swap would change nothing.
void swap_all(ScreenWindow* w) {
  for (int j = 0; j < w->height; ++j)
    for (int i = 0; i < w->width; ++i) {
      pc::Cell mine = w->save[static_cast<size_t>(j * w->width + i)];
      pc::Cell there = get_cell(w, i, j);
      w->save[static_cast<size_t>(j * w->width + i)] = there;
      set_cell(w, i, j, mine);
    }
}

void draw_frame(ScreenWindow* w) {
  const uint8_t* b = kBorders[std::clamp(w->border, 0, 4)];
  auto frame = [&](int i, int j, uint8_t ch) {
    set_cell(w, i, j, {ch, static_cast<uint8_t>(w->color[kFrame])});
  };
  int W = w->width, H = w->height;
  frame(0, 0, b[0]);
  frame(W - 1, 0, b[1]);
  frame(W - 1, H - 1, b[2]);
  frame(0, H - 1, b[3]);
  for (int j = 1; j < H - 1; ++j) {
    frame(0, j, b[4]);
    frame(W - 1, j, b[4]);
  }
  for (int i = 1; i < W - 1; ++i) frame(i, H - 1, b[5]);
  int inner = W - 2;
  int len = static_cast<int>(w->title.size());
  int i = 1;
  // The odd column goes to the right: a title of 3 in 10 columns has 3 line characters before it
  // and 4 after. A title longer than the inside starts at column 1 and is cut before the corner.
  if (len <= inner)
    for (int k = 0; k < (inner - len) / 2; ++k) frame(i++, 0, b[5]);
  for (int k = 0; k < len && i < W - 1; ++k)
    set_cell(w, i++, 0,
             {static_cast<uint8_t>(w->title[static_cast<size_t>(k)]),
              static_cast<uint8_t>(w->color[kTitle])});
  while (i < W - 1) frame(i++, 0, b[5]);
}

void clear_inside(ScreenWindow* w) {
  for (int j = 1; j < w->height - 1; ++j)
    for (int i = 1; i < w->width - 1; ++i)
      set_cell(w, i, j, {' ', static_cast<uint8_t>(w->color[kText])});
}

void repaint(ScreenWindow* w) {
  for (int j = 1; j < w->height - 1; ++j)
    for (int i = 1; i < w->width - 1; ++i) {
      pc::Cell c = get_cell(w, i, j);
      // Cells are told apart by attribute alone: those in the last painted text colour take the
      // new one, and all others count as highlighted.
      c.attr =
          static_cast<uint8_t>(c.attr == w->base_color ? w->color[kText] : w->color[kHighlight]);
      set_cell(w, i, j, c);
    }
  draw_frame(w);
  // Only after the loop, which needs the old value for its comparison.
  w->base_color = w->color[kText];
}

void copy_inside_row(ScreenWindow* w, int from, int to) {
  for (int i = 1; i < w->width - 1; ++i) set_cell(w, i, to + 1, get_cell(w, i, from + 1));
}

void blank_inside_row(ScreenWindow* w, int r) {
  for (int i = 1; i < w->width - 1; ++i)
    set_cell(w, i, r + 1, {' ', static_cast<uint8_t>(w->color[kText])});
}

}  // namespace

ScreenWindow* window_bottom() { return bottom; }
ScreenWindow* window_top() { return top; }

ScreenWindow* window_open(int x, int y, int height, int width) {
  if (height > 24) height = 25;
  if (width > 79) width = 80;
  // Two rows and two columns are the least that hold the four corners. Since the sizes are at most
  // 80 by 25, the upper bounds of the clamps below cannot go under 0.
  height = std::max(height, 2);
  width = std::max(width, 2);
  auto* w = new ScreenWindow;
  w->x = std::clamp(x, 0, 80 - width);
  w->y = std::clamp(y, 0, 25 - height);
  w->width = width;
  w->height = height;
  w->save.assign(static_cast<size_t>(width * height), pc::Cell{' ', 15});
  // A new window goes on top, so a null window means this one from now on. It is still hidden, so
  // the clearing and the frame go into its own buffer.
  link_above(w, top);
  clear_inside(w);
  draw_frame(w);
  return w;
}

void window_close(ScreenWindow* win) {
  win = resolve(win);
  if (!win) return;
  // Hiding has to come before unlinking, because the swap follows the links to the windows above.
  window_hide(win);
  form_free_fields(win);
  unlink(win);
  // Otherwise error_window_close would later close through a deleted pointer.
  if (win == error_win) error_win = nullptr;
  delete win;
}

void window_close_all() {
  while (top) window_close(top);
}

// Frees the fields and records without swapping, so the images of shown windows stay in text
// memory.
void window_discard_all() {
  while (top) {
    ScreenWindow* w = top;
    form_free_fields(w);
    unlink(w);
    delete w;
  }
  error_win = nullptr;
}

void window_show(ScreenWindow* win) {
  win = resolve(win);
  if (!win || win->visible) return;
  // Set before the swap, so that locate looks at the screen position; window_hide clears it after
  // the swap for the same reason.
  win->visible = 1;
  swap_all(win);
}

void window_hide(ScreenWindow* win) {
  win = resolve(win);
  if (!win || !win->visible) return;
  swap_all(win);
  win->was_hidden = 1;
  win->visible = 0;
}

void window_set_border(ScreenWindow* win, int style) {
  win = resolve(win);
  if (!win) return;
  win->border = std::clamp(style, 0, 4);
  // Repaints the inside too, so a cell with an attribute other than the text colour turns to the
  // highlight colour.
  repaint(win);
}

void window_set_color(ScreenWindow* win, int role, int background, int foreground, int bright) {
  win = resolve(win);
  if (!win || role < 0 || role > 4) return;
  if (get_video_mode() == 7 &&
      !((background == 0 || background == 7) && (foreground == 0 || foreground == 7)))
    return;
  // The brightness is added as it is, so it must be 0 or 8: background 4, foreground 6 and 8 give
  // 78, or 4Eh.
  int attr = background * 16 + foreground + bright;
  if (role == kAllRoles)
    for (int& c : win->color) c = attr;
  else
    win->color[role] = attr;
  repaint(win);
}

void window_set_colors(ScreenWindow* win, int text, int highlight, int frame, int title) {
  auto set = [&](int role, int attr) {
    window_set_color(win, role, attr >> 4, attr & 7, attr & 8);
  };
  set(kText, text);
  set(kHighlight, highlight);
  set(kFrame, frame);
  set(kTitle, title);
}

void window_set_title(ScreenWindow* win, std::string_view title) {
  win = resolve(win);
  if (!win) return;
  win->title = title;
  repaint(win);
}

void window_clear(ScreenWindow* win) {
  win = resolve(win);
  if (!win) return;
  clear_inside(win);
  // Only the window's own position is reset; the screen cursor stays until the next window_gotoxy.
  win->row = win->column = 0;
}

void window_gotoxy(ScreenWindow* win, int column, int row) {
  win = resolve(win);
  // One column and one row past the inside are accepted, where window_putc writes nothing. A
  // window 8 wide and 4 high takes columns 0 to 6 and rows 0 to 2; anything else leaves the cursor
  // as it was.
  if (!win || column < 0 || row < 0 || column >= win->width - 1 || row >= win->height - 1) return;
  win->column = column;
  win->row = row;
  set_cursor_position(win->x + column + 1, win->y + row + 1);
}

void window_putc(ScreenWindow* win, int ch) {
  win = resolve(win);
  if (!win) return;
  ch &= 0xFF;
  bool row_inside = win->row + 2 < win->height;
  if (ch == '\t') {
    // At least one step is made, so a tab at column 4 goes on to 8 unless the right edge stops it.
    // The cells passed over are blanked.
    do {
      if (win->column + 1 >= win->width - 1) break;
      if (row_inside)
        set_cell(win, win->column + 1, win->row + 1,
                 {' ', static_cast<uint8_t>(win->color[kText])});
      ++win->column;
    } while (win->column % 4 != 0);
    return;
  }
  if (ch == '\n') {
    // True from the last inside row on, row 1 for a height of 4. The text moves up and the row
    // number stays.
    if (win->row + 3 >= win->height)
      window_scroll(win, 200);
    else
      ++win->row;
    win->column = 0;
    return;
  }
  if (win->column + 1 < win->width - 1 && row_inside) {
    set_cell(win, win->column + 1, win->row + 1,
             {static_cast<uint8_t>(ch), static_cast<uint8_t>(win->color[kText])});
    ++win->column;
  }
}

void window_puts(ScreenWindow* win, std::string_view text) {
  for (char c : text) window_putc(win, static_cast<unsigned char>(c));
}

void window_printf(ScreenWindow* win, const char* format, ...) {
  char buf[100];
  va_list ap;
  va_start(ap, format);
  int n = std::vsnprintf(buf, sizeof buf, format, ap);
  va_end(ap);
  if (n < 0) return;
  // vsnprintf returns the length the whole text would have, 300 for example, so it is limited to
  // the 99 characters that are in the buffer.
  window_puts(win, std::string_view(buf, static_cast<size_t>(std::min(n, 99))));
}

void window_print_at(ScreenWindow* win, int column, int row, std::string_view text) {
  // If the position is refused, the text goes to where the cursor already was.
  window_gotoxy(win, column, row);
  window_puts(win, text);
}

void window_scroll(ScreenWindow* win, int direction) {
  win = resolve(win);
  if (!win) return;
  int rows = win->height - 2;
  if (rows <= 0) return;
  if (direction == 200) {
    // Going up, the copy starts at the top, and going down at the bottom, so each row is read
    // before it is overwritten. The cursor is not moved.
    for (int r = 1; r < rows; ++r) copy_inside_row(win, r, r - 1);
    blank_inside_row(win, rows - 1);
  } else {
    for (int r = rows - 1; r > 0; --r) copy_inside_row(win, r - 1, r);
    blank_inside_row(win, 0);
  }
}

void window_move(ScreenWindow* win, int dx, int dy, int layer) {
  win = resolve(win);
  if (!win) return;
  // A second window takes the new place, clipped to the screen and still hidden, while the old one
  // stays readable. It opens on top, which is already right for layer 1.
  ScreenWindow* nw = window_open(win->x + dx, win->y + dy, win->height, win->width);
  nw->title = win->title;
  std::copy(std::begin(win->color), std::end(win->color), std::begin(nw->color));
  nw->base_color = win->base_color;
  nw->border = win->border;
  nw->row = win->row;
  nw->column = win->column;
  nw->menu_item = win->menu_item;
  if (layer == 0) {
    unlink(nw);
    // Directly above the old window, so it has the old place once that one is unlinked.
    link_above(nw, win);
  } else if (layer != 1) {
    unlink(nw);
    link_above(nw, nullptr);
  }
  for (int j = 0; j < win->height; ++j)
    for (int i = 0; i < win->width; ++i)
      nw->save[static_cast<size_t>(j * win->width + i)] = get_cell(win, i, j);
  // The two may overlap. Both swaps go through locate, so the cells that the old window gives back
  // land in the new window's buffer where that one covers them, or the other way round if it is
  // below.
  window_show(nw);
  window_hide(win);
  unlink(win);
  // The place in the list has to be noted before nw is unlinked.
  ScreenWindow* below = nw->prev;
  unlink(nw);
  // The fields belong to the original record; the new window has none, and the assignment would
  // overwrite both pointers with null.
  EntryField* ff = win->first_field;
  EntryField* lf = win->last_field;
  *win = std::move(*nw);
  win->first_field = ff;
  win->last_field = lf;
  win->next = win->prev = nullptr;
  link_above(win, below);
  delete nw;
}

std::string window_dump(ScreenWindow* win) {
  win = resolve(win);
  std::string out;
  if (!win) return out;
  for (int j = 0; j < win->height; ++j) {
    // Reads through get_cell, so covered and hidden parts are included; a 20 by 3 window gives 3 *
    // 21 = 63 characters.
    for (int i = 0; i < win->width; ++i) out += static_cast<char>(get_cell(win, i, j).ch);
    out += '\n';
  }
  return out;
}

pc::Cell window_cell(ScreenWindow* win, int i, int j) {
  win = resolve(win);
  if (!win || i < 0 || j < 0 || i >= win->width || j >= win->height) return {};
  return get_cell(win, i, j);
}

void window_put_cell(ScreenWindow* win, int i, int j, pc::Cell c) {
  win = resolve(win);
  if (!win || i < 0 || j < 0 || i >= win->width || j >= win->height) return;
  set_cell(win, i, j, c);
}

void window_paint_row(ScreenWindow* win, int row, int attr) {
  win = resolve(win);
  // Keeps the painting off the bottom frame. A row painted in another colour than the text takes
  // the highlight colour at the next repaint.
  if (!win || row < 0 || row + 2 >= win->height) return;
  for (int i = 1; i < win->width - 1; ++i) {
    pc::Cell c = get_cell(win, i, row + 1);
    c.attr = static_cast<uint8_t>(attr);
    set_cell(win, i, row + 1, c);
  }
}

void error_window_open(std::string_view text) {
  error_window_close();
  // The least width is the title's 8 characters and the 2 frame columns. From 31 columns on,
  // window_open moves the window left of column 50: a text of 40 gives width 42 and x 38.
  int width = std::max(10, static_cast<int>(text.size()) + 2);
  error_win = window_open(50, 21, 3, width);
  window_set_color(error_win, kAllRoles, 4, 6, 8);
  window_set_title(error_win, " ERROR! ");
  window_show(error_win);
  window_puts(error_win, text);
}

void error_window_close() {
  // The test is needed because window_close takes null as the top window and would close that one.
  if (!error_win) return;
  ScreenWindow* w = error_win;
  error_win = nullptr;
  window_close(w);
}

bool error_window_is_open() { return error_win != nullptr; }

void screen_fill_background() {
  // Writes text memory directly, past the window list, so it would paint over windows that are
  // shown. The value has character 178 in the low byte and attribute 8 in the high one.
  for (int i = 0; i < 2000; ++i) poke_cell(text_segment(), i * 2, 178 | 8 << 8);
}

}  // namespace wlib
