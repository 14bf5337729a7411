// Direct writes into the text video memory, the BIOS cursor, the help line,
// the background fill and the key reader of the queueing program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rtl {
class CConsole;
}

namespace smo {

// The console run time: rectangle save and restore, the cursor position.
rtl::CConsole& console();

// Key codes as `getsc` returns them.
namespace key {
inline constexpr uint8_t kBackspace = 8, kTab = 9, kEnter = 13, kEsc = 27, kF2 = 60, kUp = 72,
                         kPgUp = 73, kLeft = 75, kRight = 77, kDown = 80, kPgDn = 81, kDel = 83;
}

// 1 shows a one-line cursor, any other value hides it.
void cursor(int shape);
void Goto_xy(int row, int col);

// `text` into consecutive cells from (x, y); a long text runs on into the next row.
void print(int x, int y, uint8_t attr, std::string_view text);
// `count` cells from (x, y) take `attr`, keeping their characters.
void chatr(int x, int y, int count, uint8_t attr);
// Exactly five cells: the first five characters of `text`, blank-padded.
void print_as_float(int x, int y, uint8_t attr, std::string_view text);
// Row 24 in CWb with the Latin key names (codes 33..127) in CWr.
void print_help(std::string_view text);
// The background: every cell "░" on 70h.
void cls();

// Waits for a key: its character code, or its scan code when that is 0.
uint8_t getsc();

// `text` padded with blanks to `width` characters.
std::string padded(std::string_view text, int width);

}  // namespace smo
