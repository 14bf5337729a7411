// Where the parts of a message box go: its size from the text, the icon
// and the number of buttons, and the places of the icon, the text and each
// button inside the dialog's interior.
#pragma once

#include <vector>

#include "framework/geometry.h"

namespace gw {

inline int ButtonWidth = 120, ButtonHeight = 22;

struct MsgBoxLayout {
  fw::TRect bounds;  // the dialog (origin 0, 0 when it was computed here)
  fw::TPoint icon;   // the icon's origin (when there is one)
  fw::TPoint text;   // the text's origin
  std::vector<fw::TPoint> buttons;
};

// `r` empty: the size is computed. `textSize` is the static text's size,
// `iconSize` (0, 0) for no icon, `buttons` how many.
// `border` and `title` are the frame's sizes.
MsgBoxLayout LayoutMessageBox(fw::TRect r, fw::TPoint textSize, fw::TPoint iconSize, int buttons,
                              int border = 4, int title = 18);

}  // namespace gw
