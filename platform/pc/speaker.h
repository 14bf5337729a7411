// The PC speaker: the tone currently sounding, and a log of changes that the
// headless front end keeps for tests.
#pragma once

#include <cstdint>
#include <vector>

namespace pc {

struct ToneChange {
  uint64_t time_ms;
  int hz;  // 0: silent
};

struct Speaker {
  int hz = 0;
  std::vector<ToneChange> log;
};

}  // namespace pc
