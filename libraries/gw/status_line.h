// The graphic status line: key cells drawn with the view font from the
// left, a hint for the current help context after them, mouse tracking in
// pixels; keys and definitions are the framework's.
#pragma once

#include <string>
#include <vector>

#include "framework/status_line.h"

namespace gw {

class TGwStatusLine : public fw::TStatusLine {
 public:
  // As high as the view font + 2.
  TGwStatusLine(const fw::TRect& bounds, std::vector<fw::TStatusDef> defs);
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
  const fw::TPalette& getPalette() const override;
  // The text shown after the keys for a help context (none here).
  virtual std::string hint(uint16_t helpCtx);
  // The item under a local x (items without text take no room); -1 when none.
  int itemAtX(int x);

 private:
  void drawSelect(int selected);
};

}  // namespace gw
