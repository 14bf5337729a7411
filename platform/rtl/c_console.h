// The C-style console the programs of that run time were written against.
// One object per program holds the window, the attribute and the key state:
//
//   window(l,t,r,b)   1-based absolute, persistent; cursor to its (1,1)
//   gotoxy, wherex, wherey   1-based, relative to the window
//   cprintf, cputs, putch    write with the current attribute; wrap at the
//                     window's right edge, scroll it at its bottom; "\b" moves
//                     left, "\n" down (no return), "\r" to the left edge, "\a" rings
//   textattr, textcolor (with kBlink), textbackground
//   clrscr, clreol    inside the window, with the current attribute
//   gettext/puttext   copy a screen rectangle (absolute, 1-based) out and back,
//                     two bytes a cell: character, attribute
//   setcursortype     hidden, underline (normal), block
//   getch             a character; an extended key gives 0, then its scan code
//   kbhit             a key (or a pending scan code) is ready
//   bioskey(0/1/2)    the 16-bit BIOS read, key-available test (the code, or 0),
//                     shift flags
//
// Ctrl-Break and Ctrl-C end the program with status 255 in every key read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/key_reader.h"
#include "rtl/text_window.h"

namespace rtl {

enum class CursorType { kNone, kNormal, kSolid };

class CConsole {
 public:
  static constexpr int kBlink = 128;

  void window(int left, int top, int right, int bottom) { win_.set(left, top, right, bottom); }
  void gotoxy(int x, int y) { win_.gotoxy(x, y); }
  int wherex() const { return win_.wherex(); }
  int wherey() const { return win_.wherey(); }

  int cprintf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void cputs(std::string_view text) { win_.write(text); }
  void putch(int c) { win_.put(static_cast<uint8_t>(c)); }

  void textattr(int a) { win_.set_attr(static_cast<uint8_t>(a)); }
  void textcolor(int c);
  void textbackground(int c);
  uint8_t attr() const { return win_.attr(); }

  void clrscr() { win_.clear(); }
  void clreol() { win_.clear_eol(); }

  // False (nothing copied) when the rectangle is not on the screen.
  bool gettext(int left, int top, int right, int bottom, void* dest) const;
  bool puttext(int left, int top, int right, int bottom, const void* src);
  // The same as a buffer sized for the rectangle (empty when off the screen).
  std::vector<uint8_t> gettext(int left, int top, int right, int bottom) const;

  void setcursortype(CursorType t);

  int getch() { return keys_.read_char(); }
  bool kbhit() { return keys_.key_pressed(); }
  // 0: wait for a key and return scan << 8 | char; 1: the next key's code
  // without taking it, 0 when there is none; 2: the shift flags.
  int bioskey(int cmd);

  TextWindow& text_window() { return win_; }
  KeyReader& keys() { return keys_; }

 private:
  TextWindow win_;
  KeyReader keys_;
};

}  // namespace rtl
