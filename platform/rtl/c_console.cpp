// The C-style console (see c_console.h).
#include "rtl/c_console.h"

#include <locale.h>

#include <cstdarg>
#include <cstdio>

#include "pc/machine.h"

namespace rtl {
namespace {

// Carries out the console calls that need more than forwarding: formatted output, colour changes,
// rectangle copies, cursor shapes and BIOS key calls. Formatted text goes through the window,
// while rectangle copies and cursor shapes act directly on the machine's text page and ignore the
// window. Both copy directions refuse a rectangle that is not wholly on the 80x25 screen before
// touching a byte.
bool on_screen(int left, int top, int right, int bottom) {
  return left >= 1 && top >= 1 && right <= 80 && bottom <= 25 && left <= right && top <= bottom;
}

// Numbers are written in the C locale whatever the process locale is.
locale_t c_locale() {
  // Made on the first call and kept, so later calls cost nothing.
  static locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
  return loc;
}

}  // namespace

int CConsole::cprintf(const char* format, ...) {
  // Switches the calling thread only, and is undone before the text is written.
  locale_t old = uselocale(c_locale());
  va_list args;
  va_start(args, format);
  va_list again;
  // An argument list can be walked only once, and the text needs two passes: one to measure, one
  // to fill.
  va_copy(again, args);
  int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  // A format error gives a negative n, which writes nothing and is returned to the caller.
  std::string text(n > 0 ? n : 0, '\0');
  if (n > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  uselocale(old);
  win_.write(text);
  return n;
}

void CConsole::textcolor(int c) {
  // Blink comes from c too, so a colour without kBlink turns blinking off: attribute 0x1F with c
  // 0x8E becomes 0x9E.
  win_.set_attr(static_cast<uint8_t>((win_.attr() & 0x70) | (c & 0x8F)));
}

void CConsole::textbackground(int c) {
  // Blink and foreground stay; only three bits of c count, so 9 gives background 1.
  win_.set_attr(static_cast<uint8_t>((win_.attr() & 0x8F) | ((c & 7) << 4)));
}

bool CConsole::gettext(int left, int top, int right, int bottom, void* dest) const {
  if (!on_screen(left, top, right, bottom)) return false;
  auto* out = static_cast<uint8_t*>(dest);
  const auto& page = pc::machine().text;
  for (int y = top - 1; y < bottom; ++y)
    for (int x = left - 1; x < right; ++x) {
      pc::Cell c = page.get(x, y);
      *out++ = c.ch;
      *out++ = c.attr;
    }
  return true;
}

std::vector<uint8_t> CConsole::gettext(int left, int top, int right, int bottom) const {
  if (!on_screen(left, top, right, bottom)) return {};
  std::vector<uint8_t> buf(2 * (right - left + 1) * (bottom - top + 1));
  gettext(left, top, right, bottom, buf.data());
  return buf;
}

bool CConsole::puttext(int left, int top, int right, int bottom, const void* src) {
  if (!on_screen(left, top, right, bottom)) return false;
  const auto* in = static_cast<const uint8_t*>(src);
  auto& page = pc::machine().text;
  for (int y = top - 1; y < bottom; ++y)
    for (int x = left - 1; x < right; ++x, in += 2) page.put(x, y, {in[0], in[1]});
  return true;
}

void CConsole::setcursortype(CursorType t) {
  auto& page = pc::machine().text;
  switch (t) {
    case CursorType::kNone:
      // Bit 5 of the start line is the PC's sign for a hidden cursor.
      page.set_cursor_shape(0x20, 7);
      break;
    case CursorType::kNormal:
      page.set_cursor_shape(6, 7);
      break;
    case CursorType::kSolid:
      page.set_cursor_shape(0, 7);
      break;
  }
}

int CConsole::bioskey(int cmd) {
  switch (cmd) {
    case 0:
      return keys_.bios_read();
    case 1:
      return keys_.bios_peek().value_or(0);
    default:
      return pc::machine().shift_flags();
  }
}

}  // namespace rtl
