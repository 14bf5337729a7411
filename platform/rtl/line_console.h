// The line console of the numeric programs: a teletype that clears the
// screen, prints items on a line (texts as they are, numbers in the standard
// form or through a picture such as "####.####") and reads numbers or an
// Enter from an edited input line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "pc/machine.h"

namespace rtl {

// Standard form of a printed number: a sign position (blank or "-"), the
// digits (up to 7 significant, no leading zero, exponent form when large or
// small), then one trailing blank: 1 gives " 1 ", -0.5 gives "-.5 ".
std::string standard_form(float v);

// `v` through a picture of '#' digit positions and an optional '.': rounded
// half away from zero to the decimals shown, right-aligned; "-" takes a digit
// position; "0" stands before the point when |v| < 1. A value that does not fit
// comes in full, prefixed by "%".
std::string picture_form(float v, std::string_view picture);

// A number typed at the console: optional blanks and sign, digits with an
// optional point ("5", ".5", "5."), an optional exponent ("1E3", "2e-4").
// Nothing when the text is not such a number or does not fit a float;
// magnitudes below the float range read as 0.
std::optional<float> parse_number(std::string_view text);

class LineConsole {
 public:
  static constexpr int kLineLimit = 127;

  explicit LineConsole(pc::Machine& m = pc::machine()) : m_(m) {}

  // Blank page in attribute 7, cursor home.
  void clear_screen();

  // Prints items juxtaposed: texts (code page 866) as they are, numbers in the
  // standard form. Stays on the line.
  template <typename... Items>
  LineConsole& print(const Items&... items) {
    (put_item(items), ...);
    return *this;
  }
  // The same, then a line end.
  template <typename... Items>
  LineConsole& line(const Items&... items) {
    print(items...);
    end_line();
    return *this;
  }
  LineConsole& print_using(std::string_view picture, float v);
  void end_line();

  // Reads a number after the plain prompt "? " or after `prompt` as it is;
  // anything else is asked again after a one-line notice.
  float input();
  float input(std::string_view prompt);
  // Reads a whole number in lo..hi after `prompt`; anything else is asked
  // again after `notice`.
  int input_whole(std::string_view prompt, int lo, int hi, std::string_view notice);
  // Shows `prompt` and waits for a line ended by Enter; the line is dropped.
  void wait_enter(std::string_view prompt);
  // One edited line: echo, Backspace, Enter ends it (the line end is echoed).
  // Ctrl-C or Ctrl-Break ends the program with status 255.
  std::string read_line();

  // The notices shown before a number is asked again: not a number, and a
  // number beyond the single range.
  static std::string_view not_a_number_notice();
  static std::string_view out_of_range_notice();

 private:
  void put_text(std::string_view cp866);
  void put_char(uint8_t ch);
  void rub_out();
  template <typename T>
  void put_item(const T& item) {
    if constexpr (std::is_arithmetic_v<T>)
      put_text(standard_form(static_cast<float>(item)));
    else
      put_text(std::string_view(item));
  }

  pc::Machine& m_;
};

}  // namespace rtl
