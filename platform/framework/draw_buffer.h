// A line of cells that a view builds before writing it: characters of code
// page 866 with attributes, ~hot~ texts in two colours, clipped at its end.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "pc/text_page.h"

namespace fw {

using TCell = pc::Cell;

class TDrawBuffer {
 public:
  static constexpr int kMax = 256;

  // `count` copies of `c` (0: keep the characters) in `attr` (0: keep them).
  void moveChar(int indent, uint8_t c, uint8_t attr, int count);
  // The text in `attr` (0: keep attributes); returns the cells written.
  int moveStr(int indent, std::string_view str, uint8_t attr);
  // A ~hot~ text: low byte of `attrs` normal, high byte between tildes.
  int moveCStr(int indent, std::string_view str, uint16_t attrs);
  // `count` characters of `source` in `attr` (0: keep attributes).
  void moveBuf(int indent, const void* source, uint8_t attr, int count);
  void putChar(int indent, uint8_t c);
  void putAttribute(int indent, uint8_t attr);

  TCell& operator[](int i) { return data[static_cast<size_t>(i)]; }
  const TCell& operator[](int i) const { return data[static_cast<size_t>(i)]; }

  std::array<TCell, kMax> data{};
};

}  // namespace fw
