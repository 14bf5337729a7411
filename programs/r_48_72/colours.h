// The two colour sets of the queueing program and the adapter test that
// chooses between them at start.
#pragma once

#include <cstdint>

namespace smo {

struct Colours {
  uint8_t CWb, CWr, CBD, CBB, CBW, CCb, CLW, CBw, CRW;
};

inline constexpr Colours kColourSet{0x70, 0x74, 0x78, 0x08, 0x1F, 0x30, 0x7F, 0x17, 0x4F};
inline constexpr Colours kPlainSet{0x70, 0x70, 0x07, 0x70, 0x0F, 0x07, 0x7F, 0x07, 0x0F};

// The attributes in use; the colour set until `main` chooses.
extern Colours col;

// 1 for the colour set, 0 for the plain one. Text mode 7 takes the plain
// set; a machine reporting no display ends the program with status 0.
int adapter_type();

}  // namespace smo
