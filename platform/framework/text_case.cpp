// Case folding and word characters of code page 866.
#include "framework/text_case.h"

namespace fw {

unsigned char foldCase(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0x80 && c <= 0x8F) return static_cast<unsigned char>(c + 0x20);  // А-П → а-п
  if (c >= 0x90 && c <= 0x9F) return static_cast<unsigned char>(c + 0x50);  // Р-Я → р-я
  if (c >= 0xF0 && c <= 0xF7 && (c & 1) == 0) return static_cast<unsigned char>(c + 1);  // Ё Є Ї Ў
  return c;
}

bool isWordChar(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')
    return true;
  return (c >= 0x80 && c <= 0xAF) || (c >= 0xE0 && c <= 0xF7);
}

}  // namespace fw
