// Golden lines written as the program's screen font shows them: UTF-8 with
// "≈" for byte 0xF7 and "²" for byte 0xFD (glyphs of the font, not of code
// page 866); everything else is code page 866 with Latin letters kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pc/cp866.h"

namespace voradex::testdata {

inline std::string Screen(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    char32_t u = pc::cp866::decode_utf8(utf8, i);
    int c = u == U'≈' ? 0xF7 : u == U'²' ? 0xFD : pc::cp866::from_unicode(u);
    out += static_cast<char>(c < 0 ? '?' : c);
  }
  return out;
}

inline std::vector<std::string> Screen(const std::vector<std::string_view>& lines) {
  std::vector<std::string> out;
  for (auto l : lines) out.push_back(Screen(l));
  return out;
}

}  // namespace voradex::testdata
