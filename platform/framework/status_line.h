// TStatusLine: the bottom line of keys and their commands. It sees every key
// before the modal view does; items without text keep their keys; items of
// disabled commands are greyed and inert.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/view.h"

namespace fw {

struct TStatusItem {
  std::optional<std::string> text;  // none: an invisible item with a working key
  uint16_t keyCode = 0;
  uint16_t command = 0;
};

struct TStatusDef {
  uint16_t min = 0, max = 0xFFFF;  // help contexts it serves
  std::vector<TStatusItem> items;
};

class TStatusLine : public TView {
 public:
  TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);
  void draw() override;
  void handleEvent(TEvent& event) override;
  const TPalette& getPalette() const override;
  // Chooses the definition for the current help context; redraws on change.
  virtual void update();
  int itemAt(int x) const;  // index into items of the visible item at column x

  std::vector<TStatusDef> defs;
  const std::vector<TStatusItem>* items = nullptr;
  int pressed = -1;
};

}  // namespace fw
