// TTable: the 32 x 8 grid of all 256 characters; its cursor is the focused
// code, moved by keys or by dragging the mouse, and announced to the window.
#pragma once

#include <cstdint>

#include "framework/view.h"

namespace kvordesk {

inline constexpr uint16_t cmAsciiTableCmdBase = 910;
inline constexpr uint16_t cmCharFocused = cmAsciiTableCmdBase + 0;

class TTable : public fw::TView {
 public:
  explicit TTable(const fw::TRect& bounds);
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
  void charFocused();
};

}  // namespace kvordesk
