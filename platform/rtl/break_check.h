// Ctrl-Break and Ctrl-C end a console program: every console key read passes
// its key through here, and the program exits with the break status.
#pragma once

#include "pc/keys.h"

namespace rtl {

inline constexpr int kBreakStatus = 255;

// True for Ctrl-Break (a key with brk set) and for Ctrl-C (2E03h).
bool is_break_key(const pc::Key& k);
// Ends the program with kBreakStatus when `k` is a break key or a break is pending.
void check_break(const pc::Key& k);
// Ends the program when a Ctrl-Break is pending on the machine.
void check_break_pending();

}  // namespace rtl
