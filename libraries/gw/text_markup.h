// The markup of graphic static texts: lines split at #13, an alignment
// character (#3 centre, #18 right, #12 left) at a line's start, and #6
// switching fonts ("#6<KEY>" to a stored font, a bare #6 back to the view's).
// Measuring gives each line's width, height and baseline and the whole size.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gw {

class TGwFont;

enum class TextAlign { left, centre, right };

struct TextSegment {
  std::string text;
  std::string fontKey;  // empty: the view's font
};

struct TextLine {
  TextAlign align = TextAlign::left;
  std::vector<TextSegment> segments;  // the last font of a line carries on
  std::string fontAtEnd;              // the font in effect after the line
};

std::vector<TextLine> ParseMarkup(std::string_view text);

// What measuring needs of a font: height, baseline, width of a text.
struct FontMetrics {
  int height = 0, baseline = 0;
  std::function<int(std::string_view)> width;
};
// The metrics of a font key ("" = the view's font); a key the resource file
// does not hold gives the view's font.
using FontLookup = std::function<FontMetrics(const std::string& key)>;

struct LineMeasure {
  int width = 0, height = 0, baseline = 0;
};
// Per line: the width of its segments, the largest height and baseline; an
// empty line counts the height of the font in effect.
std::vector<LineMeasure> MeasureMarkup(const std::vector<TextLine>& lines, const FontLookup& fonts);
// The size InitAuto gives: the widest line and the sum of the line heights.
void MarkupSize(const std::vector<LineMeasure>& m, int& width, int& height);
// The tops at which Draw puts the lines: an empty line advances by the
// previous line's height (the view font's for the first).
std::vector<int> MarkupLineTops(const std::vector<TextLine>& lines,
                                const std::vector<LineMeasure>& m, int viewFontHeight);

}  // namespace gw
