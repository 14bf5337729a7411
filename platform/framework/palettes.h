// The colour palettes of the text back end. A view's palette maps its colour
// indices (from 1) into its owner's; the application's gives attributes.
//
// Application entries: 1 desktop; 2-7 menus and status line (normal,
// disabled, hot letter, selected, selected disabled, selected hot letter);
// 8-15 blue, 16-23 cyan, 24-31 grey windows; 32-63 dialogs.
// Window entries: 1 frame passive, 2 frame active, 3 frame icons, 4 scroll bar
// page, 5 scroll bar controls, 6 interior text, 7 interior highlight, 8 spare.
// Dialog entries: 1-5 as windows, 6 static text, 7-9 label (normal, lit, hot
// letter), 10-15 button (normal, default, focused, disabled, hot letter,
// shadow), 16-18 cluster (normal, focused, hot letter), 19-21 input line
// (normal, selection, arrows), 22-23 history icon, 24-25 history scroll bar,
// 26-29 list (normal, focused, selected, divider), 30 info pane, 31 cluster
// disabled, 32 spare.
#pragma once

#include <string>

namespace fw {

using TPalette = std::string;

inline const TPalette& appColorPalette() {
  static const TPalette p = std::string(
      "\x71"                              // desktop
      "\x70\x78\x74\x20\x28\x24"          // menus
      "\x17\x1F\x1A\x31\x31\x1E\x71\x00"  // blue window
      "\x37\x3F\x3A\x13\x13\x3E\x21\x00"  // cyan window
      "\x70\x7F\x7A\x13\x13\x70\x7F\x00"  // grey window
      "\x70\x7F\x7A\x13\x13\x70\x70\x7F\x7E\x20\x2B\x2F\x78\x2E\x70\x30"
      "\x3F\x3E\x1F\x2F\x1A\x20\x72\x31\x31\x30\x2F\x3E\x31\x13\x38\x00",
      63);
  return p;
}

inline const TPalette& blueWindowPalette() {
  static const TPalette p("\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F", 8);
  return p;
}
inline const TPalette& cyanWindowPalette() {
  static const TPalette p("\x10\x11\x12\x13\x14\x15\x16\x17", 8);
  return p;
}
inline const TPalette& grayWindowPalette() {
  static const TPalette p("\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F", 8);
  return p;
}
inline const TPalette& dialogPalette() {
  static const TPalette p = [] {
    std::string s;
    for (int i = 32; i <= 63; ++i) s.push_back(static_cast<char>(i));
    return s;
  }();
  return p;
}
// Menus and the status line: entries 2-7 of the application.
inline const TPalette& menuPalette() {
  static const TPalette p("\x02\x03\x04\x05\x06\x07", 6);
  return p;
}

}  // namespace fw
