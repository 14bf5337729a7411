// A stack of saved screen areas (columns 2..79, rows 2..24).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace text_window {

class Win_buffer {
 public:
  Win_buffer() = default;
  // Saves the area as a new last entry.
  Win_buffer& operator++();
  // Puts the n-th save (from 1) back and returns n; 0 when there is none.
  int print(int n);
  int count() const { return Count; }

 private:
  struct Node {
    std::vector<uint8_t> Buf;
    int16_t x1, y1, x2, y2;
  };
  std::vector<Node> List;
  int16_t Count = 0;
};

}  // namespace text_window
