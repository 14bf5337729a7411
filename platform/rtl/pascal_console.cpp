// The Pascal-style console (see pascal_console.h).
#include "rtl/pascal_console.h"

#include "rtl/line_editor.h"
#include "rtl/number_format.h"
#include "rtl/speaker.h"

namespace rtl {

// Keeps just the background bits, so a color up to 15 also switches blink off. With attribute 17h,
// color 20 gives 10h + 4 + 80h = 94h.
void PascalConsole::TextColor(int c) {
  uint8_t a = win_.attr() & 0x70;
  a |= c & 0x0F;
  if (c > 15) a |= 0x80;
  win_.set_attr(a);
}

void PascalConsole::TextBackground(int c) {
  // The mask 8Fh preserves blink and foreground; only the low three bits of the color count, so 9
  // sets background 1.
  win_.set_attr(static_cast<uint8_t>((win_.attr() & 0x8F) | ((c & 7) << 4)));
}

void PascalConsole::Sound(int hz) { sound(hz); }
void PascalConsole::NoSound() { nosound(); }
void PascalConsole::Delay(int ms) { delay(ms); }

void PascalConsole::Write(long long v, int width) { win_.write(format_int(v, width)); }
void PascalConsole::Write(double v) { win_.write(format_exp(v)); }
void PascalConsole::Write(double v, int width) { win_.write(format_exp(v, width)); }
void PascalConsole::Write(double v, int width, int decimals) {
  win_.write(format_fixed(v, width, decimals));
}

// The qualified name reaches the free function, which this member's own name hides. ReadLn and
// both number readers pass through here.
std::string PascalConsole::read_line() { return rtl::read_line(win_, keys_); }

std::optional<long> PascalConsole::ReadInteger() { return parse_int(read_line()); }
std::optional<double> PascalConsole::ReadReal() { return parse_real(read_line()); }

}  // namespace rtl
