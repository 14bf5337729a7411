// Letters of code page 866 for searching: case folding of the Latin and
// Cyrillic letters and the word characters that bound a whole-word match.
#pragma once

namespace fw {

// The lower-case form of a code page 866 byte; other bytes are unchanged.
unsigned char foldCase(unsigned char c);
// Letters (Latin, Cyrillic), digits and '_'.
bool isWordChar(unsigned char c);

}  // namespace fw
