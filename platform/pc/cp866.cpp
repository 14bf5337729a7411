// Run-time conversions between code page 866 and UTF-8.
#include "pc/cp866.h"

namespace pc::cp866 {

// Both directions work one character at a time. to_utf8 and glyph_utf8 look a byte up in
// kToUnicode and encode it with append_utf8, while from_utf8 decodes a character and maps it back,
// writing '?' where from_unicode returns a negative value.
void append_utf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

std::string from_utf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // The loop has no step of its own: decode_utf8 must move i forward.
  for (std::size_t i = 0; i < utf8.size();) {
    int c = from_unicode(decode_utf8(utf8, i));
    out += static_cast<char>(c < 0 ? '?' : c);
  }
  return out;
}

std::string to_utf8(std::string_view cp) {
  std::string out;
  out.reserve(cp.size() * 2);
  for (unsigned char c : cp) append_utf8(out, kToUnicode[c]);
  return out;
}

std::string glyph_utf8(unsigned char code, bool blank_nul) {
  std::string out;
  // With blank_nul set, code 0 comes out as a space; otherwise it uses its table entry.
  append_utf8(out, code == 0 && blank_nul ? char16_t{' '} : kToUnicode[code]);
  return out;
}

}  // namespace pc::cp866
