// Arrow-key menus: `H` moves its highlight with Left and Right, `V` with Up
// and Down; disabled items can be passed over but not chosen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace smo {

class H {
 public:
  // The index of the chosen item, or -1 for Esc.
  int menu();

  uint8_t Up = 75, Down = 77;
  std::vector<std::string_view> line;
  std::vector<std::pair<int, int>> coords;
  std::vector<uint8_t> active;  // 0 for a disabled item
  std::string help_line;
};

class V : public H {
 public:
  V() {
    Up = 72;
    Down = 80;
  }
};

}  // namespace smo
