// C-locale conversions of the task texts: the user's locale never changes
// how "0.5" reads.
#include "task_text.h"

#include <locale.h>

#include <cstdlib>
#include <string>

namespace kvordesk {

// Turns field text into numbers independently of the current locale.
int textToInt(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  long v = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
    v = v * 10 + (s[i] - '0');
    // The cap keeps the next step at or below 327689, yet lets "-40000" end at -32768 and "40000"
    // at 32767.
    if (v > 32768) v = 32768;
  }
  if (neg) v = -v;
  return v > 32767 ? 32767 : static_cast<int>(v);
}

double textToDouble(std::string_view s) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  // strtod_l needs a terminating zero, which a view may lack.
  std::string z(s);
  return strtod_l(z.c_str(), nullptr, c_locale);
}

}  // namespace kvordesk
