// Text and number field editors (see fields.h).
#include "text-window/fields.h"

#include "text-window/console.h"

namespace text_window {
namespace {

// Edits a caller's string in place while echoing it in the console window. Each editor loops over
// getch, reads a second code after a 0 for extended keys, and changes the string and the cells
// together so that they stay alike. The typed text stays in the string whichever key ends the
// edit, Esc included.
constexpr int kHome = 71, kEnd = 79, kLeft = 75, kRight = 77, kUp = 72, kDown = 80;

void show(int x, int y, const std::string& text) {
  con().gotoxy(x, y);
  con().cputs(text);
}

// Blanks the cells from position `from` to `to` (exclusive) of the field.
void blank(int x, int y, int from, int to) {
  for (int i = from; i < to; ++i) {
    con().gotoxy(x + i, y);
    con().putch(' ');
  }
}

}  // namespace

int read_str(int x, int y, uint8_t attr, std::string& text, int max) {
  con().textattr(attr);
  con().setcursortype(rtl::CursorType::kNormal);
  // Editing starts after the last character of the given text.
  int p = static_cast<int>(text.size());
  show(x, y, text);
  for (;;) {
    con().gotoxy(x + p, y);
    int c = con().getch();
    int len = static_cast<int>(text.size());
    if (c == 0) {
      int s = con().getch();
      if (s == kHome)
        p = 0;
      else if (s == kEnd)
        p = len;
      else if (s == kLeft && p > 0)
        --p;
      else if (s == kRight && p < len && p < max)
        ++p;
      else if (s == kUp || s == kDown)
        return s;
      continue;
    }
    if (c == 9 || c == 13 || c == 27) return c;
    if (c == 8) {
      // Backspace works only at the end or on the last character. In "abcd" position 4 leaves
      // "abc", while position 3 leaves "ab" and blanks two cells.
      if (p >= len - 1 && p > 0) {
        --p;
        text.resize(p);
        // The cut may take the character under the cursor too: the screen
        // follows the text.
        blank(x, y, p, len);
      }
      continue;
    }
    // With max 5 the last position that takes a character is 3, so the text stops at four.
    if (c >= 32 && p < max - 1) {
      con().gotoxy(x + p, y);
      con().putch(c);
      if (p < len)
        text[p] = static_cast<char>(c);
      else
        text.push_back(static_cast<char>(c));
      ++p;
    }
  }
}

int read_num(int x, int y, uint8_t attr, std::string& text, int max) {
  con().textattr(attr);
  con().setcursortype(rtl::CursorType::kNormal);
  show(x, y, text);
  for (;;) {
    int len = static_cast<int>(text.size());
    // The cursor has no position of its own here: it follows the length, as changes happen only at
    // the end.
    con().gotoxy(x + len, y);
    int c = con().getch();
    if (c == 0) {
      int s = con().getch();
      if ((s >= 59 && s <= 63) || s == kUp || s == kLeft || s == kRight || s == kDown) return s;
      continue;
    }
    if (c == 9 || c == 13 || c == 27) return c;
    if (c == 8) {
      if (len > 0) {
        text.pop_back();
        blank(x, y, len - 1, len);
      }
      continue;
    }
    if (((c >= '0' && c <= '9') || c == '.') && len < max - 1) {
      con().gotoxy(x + len, y);
      con().putch(c);
      text.push_back(static_cast<char>(c));
    }
  }
}

}  // namespace text_window
