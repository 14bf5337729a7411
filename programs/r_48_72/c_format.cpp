// The C-locale formatter behind every number the program shows or stores.
#include "c_format.h"

#include <locale.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>

namespace smo {

std::string c_format(const char* format, ...) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  locale_t old = uselocale(c_locale);
  va_list args;
  va_start(args, format);
  char buf[512];
  int n = std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  uselocale(old);
  if (n < 0) return {};
  return std::string(buf, n < static_cast<int>(sizeof buf) ? n : sizeof buf - 1);
}

}  // namespace smo
