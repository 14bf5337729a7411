// Draw buffer operations.
#include "framework/draw_buffer.h"

namespace fw {

// Writes characters and attributes into one row of kMax cells. Every call here skips positions
// below 0 and stops at kMax, so a text may start left of the row or run past its end.
void TDrawBuffer::moveChar(int indent, uint8_t c, uint8_t attr, int count) {
  for (int i = indent; i < indent + count && i < kMax; ++i) {
    if (i < 0) continue;
    if (c) data[i].ch = c;
    if (attr) data[i].attr = attr;
  }
}

int TDrawBuffer::moveStr(int indent, std::string_view str, uint8_t attr) {
  int i = indent;
  for (char c : str) {
    if (i >= kMax) break;
    if (i >= 0) {
      data[i].ch = static_cast<uint8_t>(c);
      if (attr) data[i].attr = attr;
    }
    ++i;
  }
  // Positions skipped on the left count too: "abc" at indent -2 writes only the c but returns 3.
  return i - indent;
}

int TDrawBuffer::moveCStr(int indent, std::string_view str, uint16_t attrs) {
  int i = indent;
  bool hot = false;
  for (char c : str) {
    if (c == '~') {
      // A tilde switches the colour and takes no cell, so "~F~ile" returns 4.
      hot = !hot;
      continue;
    }
    if (i >= kMax) break;
    if (i >= 0) {
      data[i].ch = static_cast<uint8_t>(c);
      // An attribute of 0 is stored here as it is, unlike in moveStr.
      data[i].attr = static_cast<uint8_t>(hot ? attrs >> 8 : attrs & 0xFF);
    }
    ++i;
  }
  return i - indent;
}

void TDrawBuffer::moveBuf(int indent, const void* source, uint8_t attr, int count) {
  auto* s = static_cast<const uint8_t*>(source);
  for (int k = 0; k < count; ++k) {
    int i = indent + k;
    if (i >= kMax) break;
    if (i < 0) continue;
    data[i].ch = s[k];
    if (attr) data[i].attr = attr;
  }
}

void TDrawBuffer::putChar(int indent, uint8_t c) {
  if (indent >= 0 && indent < kMax) data[indent].ch = c;
}

void TDrawBuffer::putAttribute(int indent, uint8_t attr) {
  if (indent >= 0 && indent < kMax) data[indent].attr = attr;
}

}  // namespace fw
