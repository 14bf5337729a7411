// The Pascal-style console the programs of that run time were written
// against. One object per program holds the window, the attribute and the
// key state; the names follow the run time's:
//
//   TextColor(c)      foreground c & 15; c > 15 also sets blink (bit 7)
//   TextBackground(c) background c & 7
//   TextAttr / SetTextAttr   the whole attribute byte (starts at 7)
//   Window(x1,y1,x2,y2)      1-based absolute; cursor to its (1,1); bad ones ignored
//   GotoXY, WhereX, WhereY   1-based, relative to the window
//   ClrScr, ClrEol           with the current attribute, inside the window
//   ReadKey           a character; an extended key gives 0, then its scan code
//   KeyPressed        a key (or a pending scan code) is ready
//   Sound, NoSound, Delay    the speaker and the clock
//   Write / WriteLn   texts, characters, integers (width), reals
//                     (width:decimals; width only: exponent form; neither:
//                     the default " 1.0000000000E+00" form)
//   ReadLn / ReadInteger / ReadReal   one line with echo and Backspace; the
//                     number readers give nothing when the line is not one
//                     number
//
// Output wraps at the window's right edge and scrolls it at its bottom; BEL,
// BS, LF and CR are controls. Ctrl-Break and Ctrl-C end the program with
// status 255 while CheckBreak is on (the default).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rtl/key_reader.h"
#include "rtl/text_window.h"

namespace rtl {

class PascalConsole {
 public:
  void TextColor(int c);
  void TextBackground(int c);
  uint8_t TextAttr() const { return win_.attr(); }
  void SetTextAttr(uint8_t a) { win_.set_attr(a); }

  void Window(int x1, int y1, int x2, int y2) { win_.set(x1, y1, x2, y2); }
  void GotoXY(int x, int y) { win_.gotoxy(x, y); }
  int WhereX() const { return win_.wherex(); }
  int WhereY() const { return win_.wherey(); }
  void ClrScr() { win_.clear(); }
  void ClrEol() { win_.clear_eol(); }

  uint8_t ReadKey() { return keys_.read_char(); }
  bool KeyPressed() { return keys_.key_pressed(); }
  // Waits for one key and drops it whole (an extended key too).
  void WaitKey() { keys_.read_key(); }

  void Sound(int hz);
  void NoSound();
  void Delay(int ms);

  void Write(std::string_view text) { win_.write(text); }
  void Write(const char* text) { win_.write(text); }
  void Write(char c) { win_.put(static_cast<uint8_t>(c)); }
  void Write(long long v, int width = 0);
  void Write(int v, int width = 0) { Write(static_cast<long long>(v), width); }
  void Write(long v, int width = 0) { Write(static_cast<long long>(v), width); }
  void Write(double v);
  void Write(double v, int width);
  void Write(double v, int width, int decimals);
  void WriteLn() { win_.newline(); }
  template <typename... Args>
  void WriteLn(Args&&... args) {
    Write(std::forward<Args>(args)...);
    WriteLn();
  }

  std::string ReadLn() { return read_line(); }
  std::optional<long> ReadInteger();
  std::optional<double> ReadReal();

  bool CheckBreak() const { return keys_.check_break(); }
  void SetCheckBreak(bool on) { keys_.set_check_break(on); }

  TextWindow& window() { return win_; }
  KeyReader& keys() { return keys_; }

 private:
  std::string read_line();
  TextWindow win_;
  KeyReader keys_;
};

}  // namespace rtl
