// Menu data: items with text, command, accelerator key and key text,
// separators, and submenus; built as lists.
//
//   new TMenuBar(r, TMenu{
//       subMenu("~F~ile", kbAltF, {item("~O~pen", cmOpen, kbF3, hcNoContext, "F3"),
//                                  newLine(),
//                                  item("E~x~it", cmQuit, kbAltX, hcNoContext, "Alt-X")}),
//       ...});
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw {

inline constexpr uint16_t hcNoContext = 0;

struct TMenu;

struct TMenuItem {
  std::string name;  // empty: a separator line
  uint16_t command = 0;
  uint16_t keyCode = 0;
  uint16_t helpCtx = 0;
  std::string param;  // key text shown at the right
  std::shared_ptr<TMenu> subMenu;
  bool separator() const { return name.empty() && !subMenu; }
};

struct TMenu {
  TMenu() = default;
  TMenu(std::initializer_list<TMenuItem> list) : items(list) {}
  explicit TMenu(std::vector<TMenuItem> list) : items(std::move(list)) {}
  std::vector<TMenuItem> items;
};

inline TMenuItem item(std::string name, uint16_t command, uint16_t keyCode = 0,
                      uint16_t helpCtx = hcNoContext, std::string param = {}) {
  TMenuItem i;
  i.name = std::move(name);
  i.command = command;
  i.keyCode = keyCode;
  i.helpCtx = helpCtx;
  i.param = std::move(param);
  return i;
}

inline TMenuItem newLine() { return TMenuItem{}; }

inline TMenuItem subMenu(std::string name, uint16_t keyCode, std::vector<TMenuItem> items,
                         uint16_t helpCtx = hcNoContext) {
  TMenuItem i;
  i.name = std::move(name);
  i.keyCode = keyCode;
  i.helpCtx = helpCtx;
  i.subMenu = std::make_shared<TMenu>(std::move(items));
  return i;
}

}  // namespace fw
