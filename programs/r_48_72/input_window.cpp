// Field editing: the first-key replace, insert, delete, the five-cell view
// that follows the cursor, and the way out by Enter, Tab or F2.
#include "input_window.h"

#include <locale.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "c_format.h"
#include "colours.h"
#include "video.h"

namespace smo {

uint8_t Key = 0;
// Ends the loops of `activate_set` and `cunning_input`. Constructing a window clears it, so a new
// window must be built before such a loop; otherwise an F2 from an earlier screen would end it
// before the first field.
uint8_t flag = 0;

// 1000 gives "1000", 123456 gives "1.2346e+05".
std::string gcvt5(float value) { return c_format("%.5g", static_cast<double>(value)); }

// Conversion stops at the first character that does not fit: "12.5.3" reads as 12.5 and "1 2" as
// 1. A number beyond the float range is turned into infinity explicitly instead of relying on the
// cast.
float text_value(const std::string& text) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  // The window holds only digits, points, blanks and what "%.5g" writes, so
  // no word such as "inf" can reach the conversion.
  double v = strtod_l(text.c_str(), nullptr, c_locale);
  if (v > FLT_MAX) return INFINITY;
  return static_cast<float>(v);
}

Input_window::Input_window() : Active_Atr(col.CCb) { flag = 0; }

namespace {
bool number_char(uint8_t k) { return (k >= '0' && k <= '9') || k == '.'; }
}  // namespace

// The string keeps its length throughout: a deletion adds a blank at the end and an insertion
// drops the last character. `pos` stays within 0..L. The key that ended the editing remains in
// `Key`.
std::string Input_window::activate_input_window(std::string text) {
  if (text.size() < 8) text.resize(8, ' ');
  const int L = static_cast<int>(text.size()) - 1;
  int pos = 0;
  bool first = true;
  cursor(1);
  // Takes the row first, unlike `print_as_float` and `chatr`.
  Goto_xy(Y, X);
  print_as_float(X, Y, Active_Atr, text);
  for (;;) {
    Key = getsc();
    if (Key == key::kEnter || Key == key::kTab || Key == key::kF2) break;
    // A digit or point as the first key replaces the old number; a different key keeps it for
    // editing. The last cell need not be blanked, because the insertion below pushes it off the
    // end.
    if (first && number_char(Key))
      for (int i = 0; i < L; ++i) text[i] = ' ';
    first = false;
    if (Key == key::kDel) {
      text.erase(pos, 1);
      text.push_back(' ');
    } else if (Key == key::kBackspace && pos > 0) {
      text.erase(pos - 1, 1);
      text.push_back(' ');
      --pos;
    } else if (Key == key::kLeft && pos > 0) {
      --pos;
    } else if (Key == key::kRight && pos < L) {
      ++pos;
    } else if (number_char(Key)) {
      text.insert(text.begin() + pos, static_cast<char>(Key));
      text.pop_back();
      ++pos;
    }
    if (pos > L) pos = L;
    // Past position 5 the view slides so that the cursor stays on its fifth cell: at `pos` 6 the
    // text is drawn from index 2 and the cursor stands at X + 4.
    if (pos <= 5) {
      print_as_float(X, Y, Active_Atr, text);
      Goto_xy(Y, X + pos);
    } else {
      print_as_float(X, Y, Active_Atr, std::string_view(text).substr(pos - 4));
      Goto_xy(Y, X + 4);
    }
  }
  print_as_float(X, Y, Active_Atr, text);
  cursor(2);
  chatr(X, Y, n, col.CBW);
  flag = Key == key::kF2 ? 1 : 0;
  return text;
}

// The value passes through five-digit text even when nothing is typed, so 0.123456 comes back as
// 0.12346.
float Input_window_float::activate_float(float value) {
  return text_value(activate_input_window(gcvt5(value)));
}

Input_set::Input_set() : Passiv_Atr(col.CBW) {}

void Input_set::Init() {
  for (size_t i = 0; i < Data.size() && i < Coord.size(); ++i)
    print_as_float(Coord[i].first, Coord[i].second, Passiv_Atr, gcvt5(Data[i]));
}

void Input_set::activate_set() {
  Init();
  size_t i = 0;
  const size_t count = std::min(Data.size(), Coord.size());
  // Guards the access to the first field and the remainder by `count` below.
  if (count == 0) return;
  while (flag == 0) {
    X = Coord[i].first;
    Y = Coord[i].second;
    Data[i] = activate_float(Data[i]);
    // Applied after the field is left, by F2 as well, so the caller does not see a larger value.
    if (Data[i] > 1000.0f) Data[i] = 1000.0f;
    i = (i + 1) % count;
  }
}

std::optional<int> read_number_in_range(int max, std::string_view refusal,
                                        const std::function<void()>& after_refusal) {
  Input_window_float w;
  w.X = 38;
  w.Y = 12;
  float v = 1;
  for (;;) {
    v = w.activate_float(v);
    // Tested before the range, so F2 gets out even with an unacceptable number.
    if (flag == 1) return std::nullopt;
    // The range is tested before truncation: with a `max` of 10, 10.5 is refused, while 2.7 gives
    // 2. A refused value is offered again for editing.
    if (v >= 1 && v <= max) return static_cast<int>(v);
    chatr(0, 24, 80, col.CRW);
    print(0, 24, col.CRW, refusal);
    getsc();
    if (after_refusal) after_refusal();
  }
}

}  // namespace smo
