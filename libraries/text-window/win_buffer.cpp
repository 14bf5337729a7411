// Saved-screen stack (see win_buffer.h).
#include "text-window/win_buffer.h"

#include "text-window/console.h"

namespace text_window {

// Keeps copies of a fixed screen area in a growing list; putting one back leaves it stored, so it
// can be used again.
Win_buffer& Win_buffer::operator++() {
  Node node{con().gettext(2, 2, 79, 24), 2, 2, 79, 24};
  List.push_back(std::move(node));
  ++Count;
  return *this;
}

int Win_buffer::print(int n) {
  if (n <= 0 || n > Count || List.empty()) return 0;
  const Node& node = List[n - 1];
  con().puttext(node.x1, node.y1, node.x2, node.y2, node.Buf.data());
  return n;
}

}  // namespace text_window
