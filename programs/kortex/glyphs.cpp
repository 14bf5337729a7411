// Brace pieces and arrows at F2h-F9h (see glyphs.h). The brace stands on the
// column of the font's vertical line (bits 3 and 4).
#include "glyphs.h"

#include "pc/machine.h"
#include "pc/video.h"

namespace kortex {

void InstallLabGlyphs() {
  auto& m = pc::machine();
  using pc::glyph_from_picture;
  // F2: top end of the brace.
  pc::override_glyph8(m, 0xF2,
                      glyph_from_picture({".....###", "....##..", "...##...", "...##...",
                                          "...##...", "...##...", "...##...", "...##..."}));
  // F4 and F3, drawn at one place: the upper and lower half of its point.
  pc::override_glyph8(m, 0xF4,
                      glyph_from_picture({"...##...", "...##...", "..##....", "##......",
                                          "........", "........", "........", "........"}));
  pc::override_glyph8(m, 0xF3,
                      glyph_from_picture({"........", "........", "........", "........",
                                          "##......", "..##....", "...##...", "...##..."}));
  // F5: bottom end.
  pc::override_glyph8(m, 0xF5,
                      glyph_from_picture({"...##...", "...##...", "...##...", "...##...",
                                          "...##...", "....##..", ".....###", "........"}));
  // F6 right, F7 left, F8 down, F9 up.
  pc::override_glyph8(m, 0xF6,
                      glyph_from_picture({"........", "....#...", ".....##.", "#######.",
                                          ".....##.", "....#...", "........", "........"}));
  pc::override_glyph8(m, 0xF7,
                      glyph_from_picture({"........", "..#.....", ".##.....", "#######.",
                                          ".##.....", "..#.....", "........", "........"}));
  pc::override_glyph8(m, 0xF8,
                      glyph_from_picture({"...##...", "...##...", "...##...", "...##...",
                                          "#.####.#", ".######.", "..####..", "...##..."}));
  pc::override_glyph8(m, 0xF9,
                      glyph_from_picture({"...##...", "..####..", ".######.", "#.####.#",
                                          "...##...", "...##...", "...##...", "...##..."}));
}

}  // namespace kortex
