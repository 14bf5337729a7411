// The calculator's key state machine and its number formatting (C locale).
#include "calculator_state.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "pc/cp866.h"

namespace kvordesk {

using namespace pc::literals;

// Runs the calculator one key at a time. Digits edit the text in number; an operator first
// completes the pending operation, then becomes the pending one itself, with the displayed value
// as its left operand. There is thus no precedence: 2 + 3 * 4 = gives 20. The status tells whether
// the next digit starts a new number, continues one, or is refused after an error.
void CalcState::clear() {
  status = csFirst;
  number = "0";
  sign = ' ';
  operate = '=';
}

void CalcState::error() {
  status = csError;
  number = std::string("Ошибка"_cp);
  sign = ' ';
}

void CalcState::checkFirst() {
  // Only the first editing key after a result or operator resets the entry; later ones keep what
  // was typed.
  if (status != csFirst) return;
  status = csValid;
  number = "0";
  sign = ' ';
}

void CalcState::setDisplay(double r) {
  // A result out of range of a double is no number to go on with.
  if (!std::isfinite(r)) {
    error();
    return;
  }
  char text[64];
  // Six significant digits are kept and the sign is stored apart. Since the operand is read back
  // from this text, the rounding carries on: 1 / 3 = shows 0.333333, and * 3 = then gives
  // 0.999999.
  int n = std::snprintf(text, sizeof text, "%g", std::fabs(r));
  sign = r < 0 ? '-' : ' ';
  if (n < 0 || static_cast<std::size_t>(n) > kMaxText) {
    error();
    return;
  }
  number.assign(text, static_cast<std::size_t>(n));
}

double CalcState::getDisplay() const {
  double r = 0;
  // Text that is not a number, such as the error word, leaves r at 0.
  std::from_chars(number.data(), number.data() + number.size(), r);
  return r;
}

std::string CalcState::displayLine(int width) const {
  std::string line(static_cast<std::size_t>(width > 0 ? width : 0), ' ');
  const int len = static_cast<int>(number.size());
  // With width 18 and "42" the sign goes to column 14, the digits to 15 and 16, and column 17
  // stays blank.
  const int signAt = width - len - 2;
  if (signAt >= 0) line[static_cast<std::size_t>(signAt)] = sign;
  for (int i = 0; i < len; ++i) {
    const int col = width - len - 1 + i;
    // A number too wide for the row loses its leading characters instead of writing outside the
    // line.
    if (col >= 0 && col < width) line[static_cast<std::size_t>(col)] = number[i];
  }
  return line;
}

void CalcState::calcKey(unsigned char key) {
  if (key >= 'a' && key <= 'z') key = static_cast<unsigned char>(key - 'a' + 'A');
  // After an error only C, in either case, gets through.
  if (status == csError && key != 'C') return;
  switch (key) {
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
      checkFirst();
      if (number.size() < kMaxEntry) {
        if (number == "0") number.clear();
        number += static_cast<char>(key);
      }
      break;
    case '.':
      checkFirst();
      if (number.find('.') == std::string::npos) number += '.';
      break;
    case 8:
    case 27:
      checkFirst();
      if (number.size() == 1)
        number = "0";
      else
        number.pop_back();
      break;
    case '_':
    case 0xF1:
      // The status is untouched, so a result can be negated and then used as the left operand.
      // Before a first digit the change is lost, because checkFirst resets the sign.
      sign = sign == ' ' ? '-' : ' ';
      break;
    case '+':
    case '-':
    case '*':
    case '/':
    case '=':
    case '%':
    case 13: {
      // With no new entry, a second operator merely replaces the pending one.
      if (status == csValid) {
        status = csFirst;
        double r = getDisplay();
        if (sign == '-') r = -r;
        // For + and - the percentage is taken of the left operand: 200 + 10 % adds 20 and shows
        // 220. With * it is a plain fraction: 200 * 10 % shows 20.
        if (key == '%') r = (operate == '+' || operate == '-') ? operand * r / 100 : r / 100;
        switch (operate) {
          case '+':
            setDisplay(operand + r);
            break;
          case '-':
            setDisplay(operand - r);
            break;
          case '*':
            setDisplay(operand * r);
            break;
          case '/':
            if (r == 0)
              error();
            else
              setDisplay(operand / r);
            break;
          default:
            break;
        }
      }
      operate = static_cast<char>(key);
      operand = getDisplay();
      if (sign == '-') operand = -operand;
      break;
    }
    case 'C':
      clear();
      break;
    default:
      break;
  }
}

}  // namespace kvordesk
