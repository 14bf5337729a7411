// The pocket calculator's register: the entry text, its sign, the pending
// operator and the left operand, driven one key at a time by `calcKey`.
// Kept apart from the display view so the arithmetic is tested on its own.
#pragma once

#include <string>

namespace kvordesk {

enum TCalcState { csFirst = 1, csValid = 2, csError = 3 };

class CalcState {
 public:
  TCalcState status = csFirst;
  std::string number;  // at most 24 characters
  char sign = ' ';
  char operate = '=';
  double operand = 0;

  CalcState() { clear(); }

  // One key: a digit, ".", Backspace (8), Esc (27), "_" or 0xF1 (sign),
  // "+", "-", "*", "/", "=", "%", Enter (13) or "C"; others do nothing.
  void calcKey(unsigned char key);

  void clear();
  void error();
  void checkFirst();
  void setDisplay(double r);
  double getDisplay() const;

  // The display row of `width` columns: the sign just left of the number,
  // the number ending one column short of the right edge.
  std::string displayLine(int width) const;

  static constexpr std::size_t kMaxEntry = 15;  // typing stops at this many characters
  static constexpr std::size_t kMaxText = 24;
};

}  // namespace kvordesk
