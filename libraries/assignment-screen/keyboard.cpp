// Key reader with the hot keys, and the BIOS cursor and video services over
// the machine's text page. The cursor may be parked below the last row, where
// the BIOS hides it; the page only knows rows 0..24, so the library keeps the
// position itself and hides the page's cursor while it is parked.
#include "keyboard.h"

#include "pc/machine.h"

namespace wlib {

int help_key = 0;
Hook help_hook = nullptr;
bool help_busy = false;
Hook quit_action = nullptr;
Hook about_action = nullptr;

namespace {

bool last_extended = false;
bool about_busy = false;
int cursor_col = 0, cursor_row = 0;
int cursor_shape = kCursorNormal;

void apply_cursor() {
  auto& page = pc::machine().text;
  bool on_screen = cursor_row >= 0 && cursor_row < 25 && cursor_col >= 0 && cursor_col < 80;
  if (on_screen) {
    page.set_cursor(cursor_col, cursor_row);
    page.set_cursor_shape(static_cast<uint8_t>(cursor_shape >> 8),
                          static_cast<uint8_t>(cursor_shape & 0xFF));
  } else {
    page.set_cursor_shape(0x20, 0);
  }
}

}  // namespace

int get_key() {
  auto& m = pc::machine();
  for (;;) {
    while (!m.key_available()) m.idle();
    pc::Key k = m.read_key();
    bool extended = k.ch == 0;
    int code = extended ? (k.scan | 0x80) : k.ch;
    last_extended = extended;
    if (extended && code == help_key && help_hook && !help_busy) {
      help_busy = true;
      help_hook();
      help_busy = false;
      continue;
    }
    if (extended && code == key::kAltX && quit_action) quit_action();
    if (extended && code == key::kAltF10 && about_action && !about_busy) {
      about_busy = true;
      about_action();
      about_busy = false;
      last_extended = true;
    }
    return code;
  }
}

bool last_key_extended() { return last_extended; }

void set_cursor_position(int column, int row) {
  cursor_col = column;
  cursor_row = row;
  apply_cursor();
}

void get_cursor_position(int& column, int& row) {
  column = cursor_col;
  row = cursor_row;
}

void set_cursor_shape(int shape) {
  cursor_shape = shape;
  apply_cursor();
}

int get_cursor_shape() { return cursor_shape; }

int get_video_mode() { return pc::machine().text.mode(); }

uint16_t text_segment() { return get_video_mode() == 7 ? 0xB000 : 0xB800; }

void poke_cell(uint16_t, int offset, uint16_t value) {
  auto& page = pc::machine().text;
  if (offset < 0 || offset + 1 >= pc::TextPage::kBytes) return;
  page.poke(offset, static_cast<uint8_t>(value & 0xFF));
  page.poke(offset + 1, static_cast<uint8_t>(value >> 8));
}

uint16_t peek_cell(uint16_t, int offset) {
  auto& page = pc::machine().text;
  if (offset < 0 || offset + 1 >= pc::TextPage::kBytes) return 0;
  return static_cast<uint16_t>(page.peek(offset) | page.peek(offset + 1) << 8);
}

CursorPosition park_cursor() {
  CursorPosition was{cursor_col, cursor_row};
  set_cursor_position(0, 25);
  return was;
}

}  // namespace wlib
