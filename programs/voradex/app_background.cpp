// The ordered-dither table of the desktop's shading, from the 8x8 Bayer
// matrix: pixel (x, y) is set in pattern k when its rank is below k.
#include "app_background.h"

#include <algorithm>

namespace voradex {

namespace {

// Rank 0..63 of pixel (x, y) in the recursive 2x2 ordering.
int BayerRank(int x, int y) {
  int rank = 0;
  for (int i = 0; i < 3; ++i) {  // the finest level weighs most, spreading the pixels
    int xb = (x >> i) & 1, yb = (y >> i) & 1;
    rank |= (((xb ^ yb) << 1) | yb) << (2 * (2 - i));
  }
  return rank;
}

}  // namespace

std::array<uint8_t, 8> DitherPattern(int k) {
  k = std::clamp(k, 0, kDitherPatterns - 1);
  std::array<uint8_t, 8> rows{};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (BayerRank(x, y) < k) rows[y] = static_cast<uint8_t>(rows[y] | (0x80 >> x));
  return rows;
}

int BackgroundBandHeight(int height) { return (height + 64) / 65; }

}  // namespace voradex
