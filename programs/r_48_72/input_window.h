// The one-line numeric input window, its float form and a set of such
// windows over an array of values.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace smo {

// The last key read by an input window or the viewer.
extern uint8_t Key;
// 1 when the last input window was left with F2, 0 for Enter or Tab.
extern uint8_t flag;

// A value as the window first shows it: five significant digits, the
// shorter of fixed and exponent notation, no trailing zeros.
std::string gcvt5(float value);
// The number at the start of `text` (leading blanks skipped); 0 when none.
float text_value(const std::string& text);

class Input_window {
 public:
  Input_window();  // clears `flag`
  // Edits the digits of `text` in place; returns it, blank-padded to at
  // least eight characters.
  std::string activate_input_window(std::string text);

  int n = 30;  // cells recoloured when the window is left
  int X = 0, Y = 0;
  uint8_t Active_Atr;
};

class Input_window_float : public Input_window {
 public:
  Input_window_float() { n = 5; }
  float activate_float(float value);
};

// A whole number in 1..max typed into a float window at (38,12), from 1.
// After each value outside, `refusal` on row 24 in the warning colour, a key,
// then `after_refusal`. Nothing when the window is left with F2.
std::optional<int> read_number_in_range(int max, std::string_view refusal,
                                        const std::function<void()>& after_refusal = {});

class Input_set : public Input_window_float {
 public:
  Input_set();
  void Init();
  // Visits the fields in a cycle until one is left with F2; values above
  // 1000 become 1000.
  void activate_set();

  std::span<float> Data;
  uint8_t Passiv_Atr;
  std::span<const std::pair<int, int>> Coord;  // x, y of each value
};

}  // namespace smo
