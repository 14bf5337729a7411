// The one clock of the machine: real time in interactive front ends, virtual
// time under the headless one (a delay advances it at once).
#pragma once

#include <cstdint>

namespace pc {

struct DateTime {
  int year, month, day;           // month 1..12
  int hour, minute, second, hundredths;
  int weekday;                    // 0 = Sunday
};

class Clock {
 public:
  // Virtual clock starting at the given Unix time (seconds, local = UTC).
  void make_virtual(int64_t start_unix_seconds);
  bool is_virtual() const { return virtual_; }

  // Milliseconds since the machine started.
  uint64_t now_ms() const;
  void advance(uint64_t ms);  // virtual clock only

  // BIOS tick count since midnight, 18.2 per second.
  uint32_t ticks() const;
  DateTime now() const;

 private:
  bool virtual_ = false;
  int64_t start_unix_ms_ = 0;
  uint64_t virtual_ms_ = 0;
  int64_t real_ms() const;
};

DateTime civil_from_unix_ms(int64_t unix_ms);

}  // namespace pc
