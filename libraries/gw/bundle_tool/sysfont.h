// The glyphs of the system font: the 8x14 ROM set (or another ROM set) in code page 866, with
// three signs of the econometric program's own: 0xF7 an approximately-equal
// sign, 0xFD a superscript two and 0xFA a middle dot.
#pragma once

#include <cstdint>
#include <vector>

namespace gw_bundle {

inline constexpr int kSysFontHeight = 14;

// 256 glyphs of `height` rows (a ROM set's height: 8, 14 or 16), character
// after character.
std::vector<uint8_t> ProgramGlyphs(int height);
// Those of 14 rows.
std::vector<uint8_t> SystemFontGlyphs();

}  // namespace gw_bundle
