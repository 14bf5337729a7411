// The help pane's cross-references on screen: moving the selection with Tab
// and Shift+Tab, scrolling a reference into view, finding the reference
// under the mouse, and cutting a line into plain and reference pieces with
// their colours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/geometry.h"

namespace voradex {

// A cross-reference of the wrapped topic: line and column from 0.
struct HelpRefPlace {
  int Line = 0;
  int Column = 0;
  int Length = 0;
  uint16_t Target = 0;
};

inline constexpr uint8_t kHelpText = 0, kHelpRef = 4, kHelpSelected = 10, kHelpBackground = 15;

// Selections count from 1; with no references nothing moves.
int NextReference(int selected, int count);
int PreviousReference(int selected, int count);
// The pane's first visible column and line after showing `ref` in a pane of
// cols x rows whose first visible cell is `delta`.
fw::TPoint ShowReference(const HelpRefPlace& ref, fw::TPoint delta, int cols, int rows);
// The first reference (from 1) holding cell (column, line); 0 when none.
int ReferenceAt(const std::vector<HelpRefPlace>& refs, int column, int line);

struct HelpPiece {
  std::string Text;
  uint8_t Colour = kHelpText;
};

// Line `line` of the topic from column `first` on, in pieces of one colour.
std::vector<HelpPiece> HelpLinePieces(std::string_view text, int line, int first,
                                      const std::vector<HelpRefPlace>& refs, int selected);

}  // namespace voradex
