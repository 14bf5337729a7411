// Static text markup.
#include "gw/text_markup.h"

#include <algorithm>

namespace gw {

// Turns marked-up text into lines of font-tagged segments and reckons their sizes and positions.
// ParseMarkup's result goes to MeasureMarkup, whose measures feed both MarkupSize and
// MarkupLineTops, so lines and measures must keep the same order and count. The font in effect
// carries over from one line to the next, while the alignment starts afresh as left on each.
std::vector<TextLine> ParseMarkup(std::string_view text) {
  std::vector<TextLine> lines;
  std::string font;
  size_t i = 0;
  while (true) {
    size_t end = text.find('\r', i);
    std::string_view line = text.substr(i, end == std::string_view::npos ? end : end - i);
    TextLine l;
    if (!line.empty() && (line[0] == 3 || line[0] == 12 || line[0] == 18)) {
      l.align = line[0] == 3    ? TextAlign::centre
                : line[0] == 18 ? TextAlign::right
                                : TextAlign::left;
      line.remove_prefix(1);
    }
    TextSegment seg{"", font};
    for (size_t k = 0; k < line.size(); ++k) {
      if (line[k] != 6) {
        seg.text += line[k];
        continue;
      }
      if (!seg.text.empty()) l.segments.push_back(seg);
      // A bare #6 ends here with the empty key; with "#6<BIG>Hi" the key becomes "BIG" and k stops
      // on ">", so "Hi" opens the next segment.
      font.clear();
      if (k + 1 < line.size() && line[k + 1] == '<') {
        size_t close = line.find('>', k + 2);
        if (close == std::string_view::npos) {
          k = line.size();  // a missing ">" drops the rest of the line
          seg = TextSegment{"", font};
          break;
        }
        font = std::string(line.substr(k + 2, close - k - 2));
        k = close;
      }
      seg = TextSegment{"", font};
    }
    if (!seg.text.empty()) l.segments.push_back(seg);
    l.fontAtEnd = font;
    lines.push_back(std::move(l));
    // Tested after the push, so empty text gives one empty line and a trailing #13 adds one.
    if (end == std::string_view::npos) break;
    i = end + 1;
  }
  return lines;
}

std::vector<LineMeasure> MeasureMarkup(const std::vector<TextLine>& lines,
                                       const FontLookup& fonts) {
  std::vector<LineMeasure> out;
  std::string font;
  for (const TextLine& l : lines) {
    LineMeasure m;
    if (l.segments.empty()) {
      FontMetrics f = fonts(l.fontAtEnd);
      m.height = f.height;
      m.baseline = f.baseline;
    }
    for (const TextSegment& s : l.segments) {
      FontMetrics f = fonts(s.fontKey);
      m.width += f.width(s.text);
      m.height = std::max(m.height, f.height);
      m.baseline = std::max(m.baseline, f.baseline);
    }
    out.push_back(m);
  }
  return out;
}

void MarkupSize(const std::vector<LineMeasure>& m, int& width, int& height) {
  width = height = 0;
  for (const LineMeasure& l : m) {
    width = std::max(width, l.width);
    height += l.height;
  }
}

std::vector<int> MarkupLineTops(const std::vector<TextLine>& lines,
                                const std::vector<LineMeasure>& m, int viewFontHeight) {
  std::vector<int> tops;
  int top = 0, prev = viewFontHeight;
  for (size_t i = 0; i < lines.size(); ++i) {
    tops.push_back(top);
    // With a view font of 14 and lines of height 20, empty and 14, the tops are 0, 20 and 40.
    int h = lines[i].segments.empty() ? prev : m[i].height;
    top += h;
    prev = h;
  }
  return tops;
}

}  // namespace gw
