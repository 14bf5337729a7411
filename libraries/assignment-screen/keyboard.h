// The lowest layer of the window library: the one key reader every screen
// uses (with the library's hot keys), the cursor and video-mode services and
// single-cell access to text memory.
#pragma once

#include <cstdint>

namespace wlib {

// One 8-bit code per key: the character code, or scan code | 0x80 for an
// extended key.
namespace key {
inline constexpr int kBackspace = 8, kTab = 9, kCtrlEnter = 10, kEnter = 13, kEsc = 27, kSpace = 32,
                     kMinus = 45, kDot = 46, kAltX = 173, kF1 = 187, kF2 = 188, kUp = 200,
                     kLeft = 203, kRight = 205, kDown = 208, kIns = 210, kDel = 211, kAltF10 = 241;
}

inline constexpr int kCursorHidden = 0x2000, kCursorNormal = 0x0607, kCursorInsert = 0x0106;

using Hook = void (*)();

// The help key (0 until a help file is loaded, then F1), the hook it runs and
// the flag that keeps the hook from being entered twice.
extern int help_key;
extern Hook help_hook;
extern bool help_busy;
// The program's quit action (Alt-X; does not return) and about box (Alt-F10).
extern Hook quit_action;
extern Hook about_action;

// Waits for a key without using the processor and returns its code. The help
// key runs the help hook and is not returned; Alt-X quits; Alt-F10 shows the
// about box and is then returned. Only extended keys act as these hot keys:
// the letters that share codes 173 and 241 are plain characters.
int get_key();
// Whether the key get_key last returned was an extended key.
bool last_key_extended();

void set_cursor_position(int column, int row);
void get_cursor_position(int& column, int& row);
void set_cursor_shape(int shape);
int get_cursor_shape();
int get_video_mode();
// Text-memory segment: B000 in mode 7, otherwise B800.
uint16_t text_segment();
void poke_cell(uint16_t segment, int offset, uint16_t value);
uint16_t peek_cell(uint16_t segment, int offset);

// Parks the hardware cursor below the screen (where the BIOS hides it) and
// returns where it was, for set_cursor_position to put it back.
struct CursorPosition {
  int column, row;
};
CursorPosition park_cursor();

}  // namespace wlib
