// The console text window shared by the run-time consoles: a rectangle of the
// text page with a current attribute, where output advances the cursor, wraps
// at the right edge and scrolls the window at its bottom. Positions given to
// and taken from it are 1-based and relative to the window; the cursor is the
// text page's own.
#pragma once

#include <cstdint>
#include <string_view>

namespace rtl {

class TextWindow {
 public:
  // The whole screen, attribute 7.
  TextWindow() = default;

  // 1-based absolute corners; an impossible rectangle is ignored. The cursor
  // goes to the window's (1, 1).
  bool set(int x1, int y1, int x2, int y2);
  int left() const { return left_ + 1; }
  int top() const { return top_ + 1; }
  int right() const { return right_ + 1; }
  int bottom() const { return bottom_ + 1; }
  int width() const { return right_ - left_ + 1; }
  int height() const { return bottom_ - top_ + 1; }

  uint8_t attr() const { return attr_; }
  void set_attr(uint8_t a) { attr_ = a; }

  // Window-relative cursor; a position outside the window is ignored.
  bool gotoxy(int x, int y);
  int wherex() const;
  int wherey() const;

  // One character: BEL sounds, BS moves left (not past the edge), LF moves
  // down, CR to the left edge; every other code is drawn as a glyph.
  void put(uint8_t ch);
  void write(std::string_view text);
  void newline() { write("\r\n"); }  // CR LF

  void clear();      // blanks of the attribute, cursor home
  void clear_eol();  // from the cursor to the right edge

  // What a bell does; a short tone by default.
  static void bell();

 private:
  void line_feed(int& y);
  int left_ = 0, top_ = 0, right_ = 79, bottom_ = 24;
  uint8_t attr_ = 0x07;
};

}  // namespace rtl
