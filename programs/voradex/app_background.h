// The desktop's shading as numbers: the 65 ordered-dither fill patterns
// (pattern k has k of its 64 pixels set, each pattern holding the pixels of
// the one before) and the height of the bands they are drawn in.
#pragma once

#include <array>
#include <cstdint>

namespace voradex {

inline constexpr int kDitherPatterns = 65;

// Pattern k (0..64) as 8 rows of 8 pixels, the leftmost pixel in bit 7.
std::array<uint8_t, 8> DitherPattern(int k);
// Band height for a desktop `height` pixels high: (height + 64) / 65.
int BackgroundBandHeight(int height);

}  // namespace voradex
