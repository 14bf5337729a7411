// Our stroke format for stroked fonts: per glyph its left and right extent
// and a run of points in design units (y down, baseline near +9); a point
// with x == kPenUp lifts the pen. Generated at build time by tools/fontgen.
#pragma once

#include <cstdint>

namespace graph {

inline constexpr int8_t kPenUp = -128;

struct StrokePoint {
  int8_t x, y;
};
struct StrokeGlyph {
  int8_t left, right;  // the glyph advances by right - left
  uint16_t first, count;
};
struct StrokeMetrics {
  int8_t top, bottom;  // top of the capitals, bottom of the descenders
};

namespace fonts {
// Glyphs of codes 32..126.
extern const StrokeGlyph kStrokeGlyphs[95];
extern const StrokePoint kStrokePoints[];
extern const StrokeMetrics kStrokeMetrics;
}  // namespace fonts

}  // namespace graph
