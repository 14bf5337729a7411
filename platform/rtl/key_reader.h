// Console key reads over the BIOS keyboard: one character at a time with an
// extended key given as 0 and then its scan code, the key-available test, and
// the 16-bit BIOS read. When break checking is on (the default), Ctrl-Break
// and Ctrl-C end the program with status 255.
#pragma once

#include <cstdint>
#include <optional>

#include "pc/keys.h"

namespace rtl {

class KeyReader {
 public:
  // A character; for an extended key 0 now and its scan code on the next call.
  uint8_t read_char();
  // A character or a pending scan code is ready.
  bool key_pressed();
  // One whole key (an extended key is consumed whole, both codes).
  pc::Key read_key();
  // BIOS read: scan code in the high byte, character in the low one.
  uint16_t bios_read();
  // BIOS test: the code of the next key without taking it, or nothing.
  std::optional<uint16_t> bios_peek();

  void set_check_break(bool on) { check_break_ = on; }
  bool check_break() const { return check_break_; }

  static bool is_extended(const pc::Key& k);

 private:
  pc::Key next_key();
  std::optional<uint8_t> pending_scan_;
  bool check_break_ = true;
};

}  // namespace rtl
