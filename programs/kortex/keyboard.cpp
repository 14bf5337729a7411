// The laboratory's key reads (see keyboard.h).
#include "keyboard.h"

#include "lab_fault.h"
#include "pc/machine.h"
#include "rtl/break_check.h"
#include "rtl/key_reader.h"

namespace kortex {
namespace {

// Reads BIOS keystrokes and turns a break key into a thrown BreakInterrupt. The blocking reads go
// through read_whole, while KeyAvailable polls and makes the same check without taking an ordinary
// key. The pending flag is cleared before the throw, otherwise the next read would raise the same
// break again.
[[noreturn]] void interrupted() {
  pc::machine().break_pending = false;
  throw BreakInterrupt{};
}

pc::Key read_whole() {
  auto& m = pc::machine();
  if (m.break_pending) interrupted();
  pc::Key k = m.read_key();
  if (rtl::is_break_key(k)) interrupted();
  return k;
}

}  // namespace

bool KeyAvailable() {
  auto& m = pc::machine();
  bool ready = m.key_available();
  if (m.break_pending) {
    // Drop what stands before the break key, then the key itself.
    while (m.keys_queued())
      if (rtl::is_break_key(m.read_key())) break;
    interrupted();
  }
  if (ready) {
    // Looks before taking: an ordinary key must stay queued for the read that follows, a break key
    // must not.
    if (auto k = m.peek_key(); k && rtl::is_break_key(*k)) {
      m.read_key();
      interrupted();
    }
  }
  return ready;
}

int ReadKeyCode() {
  pc::Key k = read_whole();
  if (!rtl::KeyReader::is_extended(k)) return k.ch;
  switch (k.scan) {
    case pc::scan::kRight:
      return kKeyRight;
    case pc::scan::kLeft:
      return kKeyLeft;
    case pc::scan::kUp:
      return kKeyUp;
    case pc::scan::kDown:
      return kKeyDown;
    case pc::scan::kF10:
      return kKeyF10;
    default:
      return kKeyIgnored;
  }
}

void FlushKey() { read_whole(); }

char ReadKeyExt(uint8_t& ext) {
  pc::Key k = read_whole();
  // ext is written only for an extended key, so a caller tests for 0 first.
  if (rtl::KeyReader::is_extended(k)) {
    ext = k.scan;
    return 0;
  }
  return static_cast<char>(k.ch);
}

bool DrainKeys() {
  if (!KeyAvailable()) return false;
  pc::Key k = read_whole();
  return !rtl::KeyReader::is_extended(k) && k.ch == 'q';
}

}  // namespace kortex
