// Reference selection, scrolling and colouring of the help pane.
#include "help_viewer_nav.h"

#include <algorithm>

namespace voradex {

// Works out selection, scrolling and colouring from plain numbers, with no view or stored state.
// Selections count references from 1, while their lines and columns count from 0. The pane passes
// in its places and visible cell and applies the results itself.
int NextReference(int selected, int count) {
  if (count <= 0) return selected;
  return selected >= count ? 1 : selected + 1;
}

int PreviousReference(int selected, int count) {
  if (count <= 0) return selected;
  return selected <= 1 ? count : selected - 1;
}

fw::TPoint ShowReference(const HelpRefPlace& ref, fw::TPoint delta, int cols, int rows) {
  if (ref.Column < delta.x)
    delta.x = ref.Column;
  else if (ref.Column + ref.Length > delta.x + cols)
    delta.x = std::min(ref.Column, ref.Column + ref.Length - cols);
  if (ref.Line < delta.y || ref.Line >= delta.y + rows)
    delta.y = std::max(0, ref.Line - (rows + 1) / 2);
  return delta;
}

int ReferenceAt(const std::vector<HelpRefPlace>& refs, int column, int line) {
  for (size_t i = 0; i < refs.size(); ++i) {
    const auto& r = refs[i];
    if (r.Line == line && column >= r.Column && column < r.Column + r.Length)
      return static_cast<int>(i) + 1;
  }
  return 0;
}

std::vector<HelpPiece> HelpLinePieces(std::string_view text, int line, int first,
                                      const std::vector<HelpRefPlace>& refs, int selected) {
  std::vector<uint8_t> colours(text.size(), kHelpText);
  for (size_t i = 0; i < refs.size(); ++i) {
    const auto& r = refs[i];
    if (r.Line != line) continue;
    uint8_t c = static_cast<int>(i) + 1 == selected ? kHelpSelected : kHelpRef;
    // Clipped to this line's text, so a reference that wraps is coloured only on its first line.
    int from = std::max(0, r.Column), to = std::min<int>(r.Column + r.Length, text.size());
    for (int k = from; k < to; ++k) colours[k] = c;
  }
  std::vector<HelpPiece> pieces;
  // "See Model" from column 2, with a reference at 4 of length 5, gives "e " and "Model".
  for (size_t k = static_cast<size_t>(std::max(0, first)); k < text.size(); ++k) {
    if (pieces.empty() || pieces.back().Colour != colours[k]) pieces.push_back({"", colours[k]});
    pieces.back().Text += text[k];
  }
  return pieces;
}

}  // namespace voradex
