// The laboratory's key reads: whole keystrokes from the BIOS keyboard, the
// arrow codes of ReadKeyCode, and Ctrl-Break (or Ctrl-C) raised as an
// interruption wherever the program reads or polls the keyboard.
#pragma once

#include <cstdint>

namespace kortex {

inline constexpr int kKeyRight = -1, kKeyLeft = -2, kKeyUp = -3, kKeyDown = -4, kKeyF10 = -10,
                     kKeyIgnored = -99;

int ReadKeyCode();
void FlushKey();
// The character code; for an extended key 0, with its scan code in `ext`.
char ReadKeyExt(uint8_t& ext);
bool KeyAvailable();
// Reads and drops one waiting keystroke (an extended one whole); true when
// it was "q".
bool DrainKeys();

}  // namespace kortex
