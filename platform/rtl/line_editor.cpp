// Line input with echo and Backspace (see line_editor.h).
#include "rtl/line_editor.h"

namespace rtl {

namespace {

void erase_last(TextWindow& win) {
  if (win.wherex() > 1) {
    win.write("\b \b");
    return;
  }
  // The character sits at the end of the row above.
  int row = win.wherey() - 1;
  if (row < 1) return;
  win.gotoxy(win.width(), row);
  uint8_t a = win.attr();
  win.clear_eol();
  win.set_attr(a);
  win.gotoxy(win.width(), row);
}

}  // namespace

std::string read_line(TextWindow& win, KeyReader& keys, std::size_t limit) {
  std::string line;
  for (;;) {
    pc::Key k = keys.read_key();
    if (KeyReader::is_extended(k)) continue;
    if (k.ch == '\r') break;
    if (k.ch == 8) {
      if (!line.empty()) {
        line.pop_back();
        erase_last(win);
      }
      continue;
    }
    if (k.ch < 32 || line.size() >= limit) continue;
    line += static_cast<char>(k.ch);
    win.put(k.ch);
  }
  win.newline();
  return line;
}

}  // namespace rtl
