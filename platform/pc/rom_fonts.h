// The adapter's character generator: code page 866 glyphs, 8 pixels wide,
// one byte a row, bit 7 leftmost. Generated at build time by tools/fontgen
// from the console fonts (pc/video.h gives the way to them).
#pragma once

#include <cstdint>

namespace pc::fonts {
extern const uint8_t kRom8x8[256 * 8];
extern const uint8_t kRom8x14[256 * 14];
extern const uint8_t kRom8x16[256 * 16];
}  // namespace pc::fonts
