// Console key reads (see key_reader.h).
#include "rtl/key_reader.h"

#include "pc/machine.h"
#include "rtl/break_check.h"

namespace rtl {

// Turns the machine's keys into console reads, handing out an extended key as 0 and then its scan
// code, held in between as pending. Character reads, whole-key reads and the ready test look at
// the pending code first; the BIOS calls pass it by. Keys are taken from the machine in one place,
// which checks for a break before waiting and again on the key received.
bool KeyReader::is_extended(const pc::Key& k) {
  // 0xE0 is also a Cyrillic letter; only the grey keys carry it with these scans.
  return k.ch == 0 || (k.ch == 0xE0 && k.scan >= pc::scan::kHome && k.scan <= pc::scan::kDel);
}

pc::Key KeyReader::next_key() {
  if (check_break_) check_break_pending();
  pc::Key k = pc::machine().read_key();
  if (check_break_) rtl::check_break(k);
  return k;
}

uint8_t KeyReader::read_char() {
  if (pending_scan_) {
    uint8_t s = *pending_scan_;
    pending_scan_.reset();
    return s;
  }
  pc::Key k = next_key();
  if (is_extended(k)) {
    pending_scan_ = k.scan;
    return 0;
  }
  return k.ch;
}

bool KeyReader::key_pressed() {
  if (pending_scan_) return true;
  auto& m = pc::machine();
  bool ready = m.key_available();
  if (check_break_) {
    check_break_pending();
    if (ready) {
      // Taking the break key through next_key ends a program that only polls and never reads.
      if (auto k = m.peek_key(); k && is_break_key(*k)) rtl::check_break(next_key());
    }
  }
  return ready;
}

pc::Key KeyReader::read_key() {
  if (pending_scan_) {
    // A half-read extended key comes back as a key with character 0, so its scan code is not lost.
    pc::Key k{0, *pending_scan_};
    pending_scan_.reset();
    return k;
  }
  return next_key();
}

uint16_t KeyReader::bios_read() { return next_key().code(); }

std::optional<uint16_t> KeyReader::bios_peek() {
  auto& m = pc::machine();
  if (check_break_) check_break_pending();
  auto k = m.peek_key();
  if (!k) return std::nullopt;
  if (check_break_ && is_break_key(*k)) rtl::check_break(next_key());
  return k->code();
}

}  // namespace rtl
