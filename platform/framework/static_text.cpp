// Static text.
#include "framework/static_text.h"

#include <vector>

namespace fw {

// Wraps a text into lines that fit the view and draws as many as its height holds. layoutText
// needs no view, so a caller can measure a text before making one. Each draw lays the text out
// afresh, so setText only stores and redraws.
TStaticText::TStaticText(const TRect& bounds, std::string_view aText) : TView(bounds), text(aText) {
  growMode |= gfGrowHiX;
}

const TPalette& TStaticText::getPalette() const {
  static const TPalette p("\x06", 1);
  return p;
}

void TStaticText::setText(std::string_view t) {
  text = t;
  drawView();
}

std::vector<std::string> layoutText(std::string_view s, int width) {
  std::vector<std::string> lines;
  if (width <= 0) return lines;
  size_t i = 0;
  // Using <= gives an empty text one empty line, and "a\n" a second, empty one.
  while (i <= s.size()) {
    size_t e = s.find('\n', i);
    if (e == std::string_view::npos) e = s.size();
    std::string_view para = s.substr(i, e - i);
    bool center = !para.empty() && para[0] == '\x03';
    if (center) para.remove_prefix(1);
    // Words go on a line while they fit; a word longer than the line is cut.
    do {
      std::string_view line = para;
      if (static_cast<int>(line.size()) > width) {
        // The search includes the column just past the line, so "abcde fg" in 5 columns splits
        // into "abcde" and "fg".
        size_t cut = para.rfind(' ', static_cast<size_t>(width));
        if (cut == std::string_view::npos || cut == 0) cut = static_cast<size_t>(width);
        line = para.substr(0, cut);
        para.remove_prefix(cut);
        while (!para.empty() && para[0] == ' ') para.remove_prefix(1);
      } else {
        para = {};
      }
      std::string out(line);
      if (center) {
        // An odd space goes to the right: 5 characters in 10 columns get 2 spaces before them.
        int pad = (width - static_cast<int>(out.size())) / 2;
        out.insert(0, static_cast<size_t>(pad), ' ');
      }
      lines.push_back(out);
    } while (!para.empty());
    if (e == s.size()) break;
    i = e + 1;
  }
  return lines;
}

void TStaticText::draw() {
  uint8_t color = mapColor(1);
  std::vector<std::string> lines = layoutText(getText(), size.x);
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer b;
    // Rows below the last line are blanked too, which wipes a longer text shown before.
    b.moveChar(0, ' ', color, size.x);
    if (y < static_cast<int>(lines.size())) b.moveStr(0, lines[static_cast<size_t>(y)], color);
    writeLine(0, y, size.x, 1, b);
  }
}

}  // namespace fw
