// The console the screens share, and small helpers over it.
#include "console.h"

#include <locale.h>

#include <cstdarg>
#include <cstdio>

#include "pc/machine.h"

namespace altvyb {

// Gives the screens one console object, created on first use, and small functions for drawing,
// formatting and reading keys. put_text writes the page's cells directly, while cursor_to and
// read_code go through con().
rtl::CConsole& con() {
  static rtl::CConsole c;
  return c;
}

void put_text(int x, int y, uint8_t attr, std::string_view text) {
  auto& page = pc::machine().text;
  if (y < 1 || y > 25) return;
  for (char ch : text) {
    if (x >= 1 && x <= 80) page.put(x - 1, y - 1, {static_cast<uint8_t>(ch), attr});
    // x advances for dropped cells too, so a text starting left of column 1 still shows its tail
    // in the right place.
    ++x;
  }
}

void cursor_to(int x, int y) { con().gotoxy(x, y); }

std::string fmt(const char* format, ...) {
  static locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
  locale_t old = uselocale(c_locale);
  va_list args;
  va_start(args, format);
  char buf[256];
  int n = std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  uselocale(old);
  // vsnprintf returns the full length, so a longer text is cut to the 255 characters that buf
  // holds.
  return std::string(buf, n < 0 ? 0 : n < int(sizeof buf) ? n : int(sizeof buf) - 1);
}

uint16_t read_code() { return static_cast<uint16_t>(con().bioskey(0)); }

int digit_of(uint16_t code) {
  static constexpr uint8_t kMain[10] = {0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A};
  static constexpr uint8_t kPad[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
  int ch = code & 0xFF, scan = code >> 8;
  if (ch < '0' || ch > '9') return -1;
  int d = ch - '0';
  // Character and scan code must agree: 0x0231 and 0x4F31 give 1, but 0x0331 gives -1.
  return scan == kMain[d] || scan == kPad[d] ? d : -1;
}

bool is_point(uint16_t code) { return code == 0x342E || code == 0x532E; }

}  // namespace altvyb
