// Line console: number forms, the input parser and the teletype reads and
// writes over the machine's text page.
#include "rtl/line_console.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "pc/cp866.h"
#include "rtl/break_check.h"
#include "rtl/number_format.h"

namespace rtl {
namespace {

using namespace pc::literals;

constexpr uint8_t kAttr = 0x07;

// Adds one unit in the last place of a decimal digit string; true when the
// carry runs out of the front.
bool increment(std::string& digits) {
  // The carry travels left from the last digit: each 9 becomes 0 and the first other digit absorbs
  // it, so "1299" becomes "1300". For "999" the string is left as "000" and the result is true;
  // the caller must then put a "1" in front.
  for (auto i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

}  // namespace

std::string standard_form(float v) {
  if (!std::isfinite(v)) return v != v ? " nan " : (v < 0 ? "-inf " : " inf ");
  if (v == 0) return " 0 ";
  std::string out = v < 0 ? "-" : " ";
  char buf[32];
  // Seven significant digits, then the exponent of the first one.
  std::snprintf(buf, sizeof buf, "%.6e", std::fabs(static_cast<double>(v)));
  // The text has a fixed layout because the sign was taken off first: one digit, the point, six
  // digits at buf + 2, "e" at index 8 and the signed exponent from buf + 9.
  std::string digits{buf[0]};
  digits.append(buf + 2, 6);
  int exp = std::atoi(buf + 9);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  // The exponent belongs to the first digit, so 1234567 (exponent 6) and .01 (exponent -2) stay in
  // plain form, while 10000000 gives " 1E+07 " and .001 gives " 1E-03 ".
  if (exp >= 7 || exp < -2) {
    out += digits[0];
    if (digits.size() > 1) out.append(".").append(digits, 1);
    std::snprintf(buf, sizeof buf, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
    out += buf;
  } else if (exp >= 0) {
    // Puts back zeros that the trimming took from the whole part: 1200 arrives as "12" with
    // exponent 3 and needs four digits before the point.
    if (static_cast<int>(digits.size()) <= exp) digits.append(exp + 1 - digits.size(), '0');
    out.append(digits, 0, exp + 1);
    if (static_cast<int>(digits.size()) > exp + 1) out.append(".").append(digits, exp + 1);
  } else {
    // An exponent of -1 needs no zero after the point, -2 needs one: .05 is the digit "5" with
    // exponent -2 and gives ".05".
    out.append(".").append(-exp - 1, '0').append(digits);
  }
  return out.append(" ");
}

std::string picture_form(float v, std::string_view picture) {
  auto point = picture.find('.');
  int decimals = point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
  // The rounding below reads the digit after the last one shown, so the decimals must stay under
  // the 160 that are printed.
  if (decimals > 100) decimals = 100;
  int width = static_cast<int>(picture.size());
  if (!std::isfinite(v)) return v != v ? "%nan" : (v < 0 ? "%-inf" : "%inf");

  // The exact decimal expansion of the float: digits beyond the shown ones
  // decide the rounding, half away from zero.
  char buf[256];
  // A float has at most 39 whole digits and 149 decimals, so 160 decimals lose nothing and the
  // text fits the buffer.
  std::snprintf(buf, sizeof buf, "%.160f", std::fabs(static_cast<double>(v)));
  std::string_view all(buf);
  auto dot = all.find('.');
  std::string digits(all.substr(0, dot));
  digits.append(all.substr(dot + 1, decimals));
  // The first dropped digit alone settles a half-away-from-zero rounding: 0.125 to two decimals
  // holds "012", sees 5 and becomes "013". When the carry leaves the front, as with 9.99 to one
  // decimal, "99" turns to "00" and the inserted 1 makes it "100".
  if (all[dot + 1 + decimals] >= '5' && increment(digits)) digits.insert(digits.begin(), '1');

  // Both parts are cut by counting from the right, which stays correct when the carry has added a
  // digit in front.
  std::string whole = digits.substr(0, digits.size() - decimals);
  std::string frac = digits.substr(digits.size() - decimals);
  whole.erase(0, whole.find_first_not_of('0'));
  // Tested after rounding, so that -0.001 through "#.##" prints as 0.00 without a minus.
  bool zero = whole.empty() && frac.find_first_not_of('0') == std::string::npos;
  // Without room for the leading zero the point starts the number.
  bool lead_zero = whole.empty() && (!decimals || 1 + decimals + (v < 0 && !zero) < width);
  std::string text;
  if (v < 0 && !zero) text.append("-");
  text.append(whole.empty() && lead_zero ? "0" : whole);
  if (decimals) text.append(".").append(frac);
  // The overflowing text is not cut: 123.4 through "##.#" gives "%123.4", wider than the picture.
  if (static_cast<int>(text.size()) > width) return std::string("%").append(text);
  return std::string(width - text.size(), ' ').append(text);
}

std::optional<float> parse_number(std::string_view text) {
  RealRead r = read_real(text, kSingleRange);
  if (!r) return std::nullopt;
  // The cast loses nothing, as kSingleRange makes read_real convert straight to a float.
  return static_cast<float>(r.value);
}

std::string_view LineConsole::not_a_number_notice() {
  return "Это не число. Повторите ввод (дробную часть отделяйте точкой)"_cp;
}

std::string_view LineConsole::out_of_range_notice() {
  return "Число вне диапазона (по модулю не больше 3.4E+38). Повторите ввод"_cp;
}

void LineConsole::clear_screen() {
  m_.text.clear(kAttr);
  m_.text.set_cursor(0, 0);
}

LineConsole& LineConsole::print_using(std::string_view picture, float v) {
  put_text(picture_form(v, picture));
  return *this;
}

void LineConsole::end_line() {
  put_char('\r');
  put_char('\n');
}

float LineConsole::input() { return input("? "); }

float LineConsole::input(std::string_view prompt) {
  for (;;) {
    put_text(prompt);
    // read_line has already echoed the line end, so a notice starts on a row of its own before the
    // prompt is repeated.
    RealRead r = read_real(read_line(), kSingleRange);
    if (r) return static_cast<float>(r.value);
    line(r.kind == NumberRead::kOutOfRange ? out_of_range_notice() : not_a_number_notice());
  }
}

int LineConsole::input_whole(std::string_view prompt, int lo, int hi, std::string_view notice) {
  for (;;) {
    float v = input(prompt);
    // Text that is no number is dealt with inside input, with its own notices; `notice` answers
    // numbers outside lo..hi or with a fraction, such as 2.5. The limits are tested before the
    // cast to int.
    if (v >= static_cast<float>(lo) && v <= static_cast<float>(hi) && v == std::floor(v))
      return static_cast<int>(v);
    line(notice);
  }
}

void LineConsole::wait_enter(std::string_view prompt) {
  put_text(prompt);
  read_line();
}

std::string LineConsole::read_line() {
  std::string text;
  for (;;) {
    pc::Key k = m_.read_key();
    // Comes before the filters below, which would drop Ctrl-C as a control code.
    check_break(k);
    if (k.ch == '\r') {
      end_line();
      return text;
    }
    if (k.ch == '\b') {
      // With nothing typed, Backspace is swallowed, so the prompt cannot be rubbed out.
      if (!text.empty()) {
        text.pop_back();
        rub_out();
      }
      continue;
    }
    // At the limit further characters are ignored without echo; Enter and Backspace are handled
    // above and still work.
    if (k.extended() || k.ch < 0x20 || static_cast<int>(text.size()) >= kLineLimit) continue;
    text += static_cast<char>(k.ch);
    put_char(k.ch);
  }
}

void LineConsole::put_text(std::string_view cp866) {
  for (char c : cp866) put_char(static_cast<uint8_t>(c));
}

void LineConsole::put_char(uint8_t ch) {
  pc::TextPage& t = m_.text;
  // The cell is written while the cursor still stands on its place, before the teletype call.
  // Control codes such as CR and LF skip this and leave no glyph.
  if (ch >= 0x20) t.put(t.cursor_x(), t.cursor_y(), pc::Cell{ch, kAttr});
  t.teletype(ch);
}

void LineConsole::rub_out() {
  pc::TextPage& t = m_.text;
  int x = t.cursor_x(), y = t.cursor_y();
  // From column 0 the last character lies at the right end of the row above, where the echo
  // wrapped. In the top left corner there is nowhere to step back to.
  if (x > 0) {
    --x;
  } else if (y > 0) {
    x = pc::TextPage::kCols - 1;
    --y;
  } else {
    return;
  }
  t.put(x, y, pc::Cell{' ', kAttr});
  t.set_cursor(x, y);
}

}  // namespace rtl
