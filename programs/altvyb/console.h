// The program's console: the run time's C console, direct writes into the
// colour text memory, formatted texts in the C locale and the BIOS key codes
// the screens compare with.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rtl/c_console.h"

namespace altvyb {

rtl::CConsole& con();

// Writes `text` into the text memory from column x, row y (1-based) with
// `attr`; cells beyond row 25 or column 80 are dropped.
void put_text(int x, int y, uint8_t attr, std::string_view text);
// The console cursor to (x, y) of the whole screen.
void cursor_to(int x, int y);

// printf in the C locale; -0 is given as 0 by the callers through `unsigned_zero`.
std::string fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A negative zero shown as zero.
inline double unsigned_zero(double v) { return v == 0 ? 0.0 : v; }

// One key: scan code in the high byte, character in the low one.
uint16_t read_code();

namespace key {
inline constexpr uint16_t kEsc = 0x011B, kEnter = 0x1C0D, kTab = 0x0F09, kBs = 0x0E08, kUp = 0x4800,
                          kDown = 0x5000, kLeft = 0x4B00, kRight = 0x4D00, kF1 = 0x3B00,
                          kF2 = 0x3C00, kF10 = 0x4400, kHome = 0x4700, kPgUp = 0x4900,
                          kEnd = 0x4F00, kPgDn = 0x5100, kIns = 0x5200, kDel = 0x5300,
                          kKeypadPlus = 0x4E2B;
}
// The digit of a main-row or keypad digit key, or -1.
int digit_of(uint16_t code);
// The main-row or keypad point.
bool is_point(uint16_t code);

}  // namespace altvyb
