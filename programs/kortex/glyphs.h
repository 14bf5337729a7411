// The laboratory's own shapes for codes F2h-F9h of the 8x8 font: the pieces
// of the tall brace of the year-5 formula and the four arrows of the help
// lines.
#pragma once

namespace kortex {

void InstallLabGlyphs();

}  // namespace kortex
