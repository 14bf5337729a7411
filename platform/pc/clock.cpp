// Clock: one source of time for ticks, delays, dates and animations.
#include "pc/clock.h"

#include <chrono>
#include <ctime>

namespace pc {

// Clock runs on real time until make_virtual switches it, after which time moves only through
// advance. now_ms counts elapsed milliseconds, while now gives the calendar date and ticks is
// derived from that. Virtual dates go through civil_from_unix_ms with no time zone applied; real
// ones use the host's local time.
int64_t Clock::real_ms() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void Clock::make_virtual(int64_t start_unix_seconds) {
  virtual_ = true;
  start_unix_ms_ = start_unix_seconds * 1000;
  virtual_ms_ = 0;
}

uint64_t Clock::now_ms() const {
  if (virtual_) return virtual_ms_;
  // Set on the first real-time call and shared by all Clock objects, so counting starts at that
  // call.
  static const int64_t start = real_ms();
  return static_cast<uint64_t>(real_ms() - start);
}

void Clock::advance(uint64_t ms) {
  if (virtual_) virtual_ms_ += ms;
}

DateTime civil_from_unix_ms(int64_t unix_ms) {
  int64_t secs = unix_ms / 1000;
  int64_t days = secs / 86400;
  int64_t rem = secs % 86400;
  // Division truncates towards zero, so times before 1970 need a borrow: secs = -1 becomes day -1
  // with rem = 86399.
  if (rem < 0) {
    rem += 86400;
    --days;
  }
  // Days to civil date (proleptic Gregorian).
  int64_t z = days + 719468;
  // Eras are 400 years of 146097 days, with years starting on 1 March so that the leap day comes
  // last. Day 0 gives era 4, yoe 369, doy 306 and mp 10, which is 1 January; months 1 and 2 then
  // add one to the year, 1969 to 1970.
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t y = yoe + era * 400;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  int64_t d = doy - (153 * mp + 2) / 5 + 1;
  int64_t m = mp < 10 ? mp + 3 : mp - 9;
  DateTime t{};
  t.year = static_cast<int>(y + (m <= 2));
  t.month = static_cast<int>(m);
  t.day = static_cast<int>(d);
  t.hour = static_cast<int>(rem / 3600);
  t.minute = static_cast<int>(rem / 60 % 60);
  t.second = static_cast<int>(rem % 60);
  t.hundredths = static_cast<int>((unix_ms % 1000 + 1000) % 1000 / 10);
  // Adding 11 keeps the sum positive for negative days; day 0 gives 11 % 7 = 4.
  t.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  return t;
}

DateTime Clock::now() const {
  if (virtual_) return civil_from_unix_ms(start_unix_ms_ + static_cast<int64_t>(virtual_ms_));
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t tt = system_clock::to_time_t(now);
  std::tm lt{};
  localtime_r(&tt, &lt);
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  return DateTime{lt.tm_year + 1900, lt.tm_mon + 1, lt.tm_mday, lt.tm_hour, lt.tm_min,
                  lt.tm_sec, static_cast<int>(ms / 10), lt.tm_wday};
}

uint32_t Clock::ticks() const {
  DateTime t = now();
  // The 1000LL factor forces 64-bit arithmetic, as a late hour times 182 exceeds 32 bits. Noon is
  // 43200000 ms, or 786240 ticks.
  int64_t ms_of_day = ((t.hour * 60 + t.minute) * 60 + t.second) * 1000LL + t.hundredths * 10;
  return static_cast<uint32_t>(ms_of_day * 182 / 10000);
}

}  // namespace pc
