// The incremental search of the sorted list box: typed characters extend a
// prefix that is looked up in the sorted list, Backspace shortens it, "."
// jumps to the extension; the focus and the text cursor follow the match.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace gw {

struct ListSearch {
  // The item texts and the sorted lookup (the index of the first item not
  // before the key; count when none).
  std::function<std::string(int)> text;
  std::function<int(const std::string&)> search;
  std::function<int(std::string_view)> width;  // pixels of a text in the view font
  int count = 0;

  int focused = 0;
  uint16_t searchPos = 0;
  int cursorX = 0;  // the text cursor's offset into the focused item's text
  bool shiftNoted = false;

  // One typed key (character code, Backspace 8); `shift` the shift state now.
  // True when the key was taken (the event is cleared).
  bool key(uint8_t ch, bool shift);
  // Another focus from elsewhere restarts the prefix.
  void focusChanged() { searchPos = 0; }
};

// Both at least `len` long and their first `len` characters the same up to
// Latin case.
bool EqualPrefix(std::string_view a, std::string_view b, int len);

}  // namespace gw
