// The message box (see message.h).
#include "text-window/message.h"

#include <algorithm>

#include "text-window/console.h"
#include "text-window/screen.h"

namespace text_window {

// Draws a framed text over saved cells, waits for a key, then restores the cells and a normal
// cursor.
int W_msg(std::string_view text, uint8_t attr) {
  int l = static_cast<int>(text.size());
  // A text of 5 gets columns 37..43 and itself fills 38..42.
  int x1 = std::max(1, 39 - l / 2), x2 = std::min(80, 41 + l / 2);
  con().setcursortype(rtl::CursorType::kNone);
  auto saved = con().gettext(x1, 11, x2, 13);
  Fram_W(x1, 11, x2, 13, kBoxBorder, attr, attr, "");
  write_str(40 - l / 2, 12, attr, text);
  int c = con().getch();
  if (c == 0) c = con().getch();
  if (!saved.empty()) con().puttext(x1, 11, x2, 13, saved.data());
  con().setcursortype(rtl::CursorType::kNormal);
  return c;
}

}  // namespace text_window
