// Framed boxes that save what they cover and put it back when they go, and
// the message boxes with their " Ok " button.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace smo {

class Box {
 public:
  Box();
  ~Box();
  Box(const Box&) = delete;
  Box& operator=(const Box&) = delete;

  // Saves the rectangle `Crd`, clears it to `Atr` and draws the frame.
  void activate();
  // Puts the saved cells back (also done by the destructor); once only.
  void close();

  std::array<int, 4> Crd{};  // x1, y1, x2, y2, inclusive, 0-based
  uint8_t Atr;
  uint8_t Frame_Atr;
  int Frame = 1;

 private:
  std::vector<uint8_t> vid_buf;
  bool saved_ = false;
};

class Error_Box : public Box {
 public:
  // Centred on the row of `Crd`, the message and " Ok ", until a key.
  void Error_Box_Activate();
  std::string_view Mess;
};

// The stationarity message.
void err();
// The zero-divisor message.
void divide();
// A model whose figures do not fit the arithmetic: no result is kept.
void overflow();

}  // namespace smo
