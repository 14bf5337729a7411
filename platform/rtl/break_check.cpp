// Ctrl-Break and Ctrl-C handling shared by the consoles.
#include "rtl/break_check.h"

#include "pc/machine.h"

namespace rtl {

// Ends the program on a break, whether it arrives as a key or as the machine's pending flag;
// either way the flag is cleared before the exit.
bool is_break_key(const pc::Key& k) { return k.brk || k.code() == 0x2E03; }

void check_break(const pc::Key& k) {
  if (is_break_key(k)) {
    pc::machine().break_pending = false;
    pc::exit_program(kBreakStatus);
  }
  check_break_pending();
}

void check_break_pending() {
  auto& m = pc::machine();
  if (m.break_pending) {
    m.break_pending = false;
    m.flush_keys();
    pc::exit_program(kBreakStatus);
  }
}

}  // namespace rtl
