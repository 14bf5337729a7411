// The console text window (see text_window.h).
#include "rtl/text_window.h"

#include "pc/machine.h"
#include "rtl/speaker.h"

namespace rtl {

// Keeps output inside a rectangle of the text page. The edges are stored 0-based and absolute
// while callers use 1-based positions, so set, gotoxy, wherex and wherey convert. The page owns
// the cursor: put reads it, works on local copies and writes it back at the end, and write feeds
// put one byte at a time.
bool TextWindow::set(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > 80 || y2 > 25 || x1 > x2 || y1 > y2) return false;
  left_ = x1 - 1;
  top_ = y1 - 1;
  right_ = x2 - 1;
  bottom_ = y2 - 1;
  pc::machine().text.set_cursor(left_, top_);
  return true;
}

bool TextWindow::gotoxy(int x, int y) {
  if (x < 1 || y < 1 || x > width() || y > height()) return false;
  pc::machine().text.set_cursor(left_ + x - 1, top_ + y - 1);
  return true;
}

int TextWindow::wherex() const { return pc::machine().text.cursor_x() - left_ + 1; }
int TextWindow::wherey() const { return pc::machine().text.cursor_y() - top_ + 1; }

// Changes only the caller's y; put moves the page cursor afterwards. On the bottom row the
// contents move up and y stays.
void TextWindow::line_feed(int& y) {
  if (y < bottom_) {
    ++y;
  } else {
    pc::machine().text.scroll_up(1, left_, top_, right_, bottom_, attr_);
    y = bottom_;
  }
}

void TextWindow::bell() { tone(800, 100); }

void TextWindow::put(uint8_t ch) {
  auto& page = pc::machine().text;
  int x = page.cursor_x(), y = page.cursor_y();
  switch (ch) {
    case 7:
      bell();
      return;
    case 8:
      if (x > left_) --x;
      break;
    case 10:
      line_feed(y);
      break;
    case 13:
      x = left_;
      break;
    default:
      page.put(x, y, {ch, attr_});
      // Wraps at once, not at the next character: a glyph in the window's last cell scrolls it and
      // leaves the cursor at the left edge.
      if (++x > right_) {
        x = left_;
        line_feed(y);
      }
  }
  page.set_cursor(x, y);
}

void TextWindow::write(std::string_view text) {
  for (char c : text) put(static_cast<uint8_t>(c));
}

void TextWindow::clear() {
  auto& page = pc::machine().text;
  // A count of 0 blanks the whole rectangle instead of moving lines.
  page.scroll_up(0, left_, top_, right_, bottom_, attr_);
  page.set_cursor(left_, top_);
}

void TextWindow::clear_eol() {
  auto& page = pc::machine().text;
  int y = page.cursor_y();
  for (int x = page.cursor_x(); x <= right_; ++x) page.put(x, y, {' ', attr_});
}

}  // namespace rtl
