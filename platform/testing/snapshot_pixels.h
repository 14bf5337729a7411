// The pixels of a graphics snapshot read back from its PNG, as the palette
// indices of the 16-colour EGA palette, for tests that check geometry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct SnapshotPixels {
  int width = 0, height = 0;
  std::vector<int> index;  // EGA colour index of each pixel, -1 when none matches

  int at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return -1;
    return index[static_cast<size_t>(y) * width + x];
  }
  // Pixels of colour c in the rectangle x1..x2-1, y1..y2-1.
  int count(int c, int x1, int y1, int x2, int y2) const;
};

// Empty (width 0) when the PNG is not one the snapshots write.
SnapshotPixels DecodeSnapshot(const std::string& png);

}  // namespace testing_support
