// The menu bar and its pull-down menus: items with their places, actions and
// submenus; a pull-down hands Left and Right back to the bar, which opens the
// neighbouring pull-down at once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace altvyb {

class hmenu;

struct MenuItem {
  int x, y;
  std::string text;
  uint16_t hotkey;  // 0 for none
  void (*action)();
  hmenu* submenu;
};

class hmenu {
 public:
  hmenu(int x1, int y1, int x2, int y2, std::vector<MenuItem> items, uint8_t c1, uint8_t c2);
  virtual ~hmenu() = default;
  // Runs the menu: 0, or (pull-down only) the code of Left or Right.
  virtual int activ_menu();

 protected:
  void draw_frame() const;
  void draw_items(int selected) const;
  uint8_t x1, y1, x2, y2;
  std::vector<MenuItem> items;
  uint8_t c1, c2;
};

class vmenu : public hmenu {
 public:
  // Every item's x is x1 + 1.
  vmenu(int x1, int y1, int x2, int y2, std::vector<MenuItem> items, uint8_t c1, uint8_t c2);
  int activ_menu() override;
};

}  // namespace altvyb
