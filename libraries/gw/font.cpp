// The generic text output and string measures of fonts.
#include "gw/font.h"

#include <algorithm>

#include "gw/bitmap_font.h"
#include "gw/primitives.h"
#include "gw/raster_font.h"
#include "gw/soft_font.h"
#include "gw/stroke_font.h"

namespace gw {

// Supplies the text output and measures that work for any font through its virtual character
// methods, and the record format of fonts kept as files. Output walks the string with drawChar,
// while measuring adds up widths and advances without drawing. FontResult is shared by the font
// code and is set here only when reading a record fails.
uint16_t FontResult = frOk;

void TGwFont::storeData(TStream& s) const {
  s.writeWord(static_cast<uint16_t>(data.size()));
  s.write(data.data(), data.size());
}

// drawChar takes x and y by reference and moves them, so the by-value parameters serve as the pen
// and the caller's position is unchanged.
void TGwFont::outText(int x, int y, std::string_view s, uint8_t dither, uint8_t fg) const {
  for (char c : s) drawChar(x, y, static_cast<uint8_t>(c), dither, fg, fg);
}

void TGwFont::outTextBk(int x, int y, std::string_view s, uint8_t dither, uint8_t fg,
                        uint8_t bg) const {
  // An empty text has width 0, which would give the bar a right edge left of x.
  if (s.empty()) return;
  // Equal colours mean no background. Otherwise the cell area is filled first, with inclusive
  // corners, and the caller's fill style is put back.
  if (bg != fg) {
    FillSave save = GrGetFill();
    GrSetFillStyle(1, 0, 0);
    GrBar(x, y, x + StrWidth(s, this) - 1, y + getHeight() - 1, bg);
    GrRestoreFill(save);
  }
  outText(x, y, s, dither, fg);
}

int StrWidth(std::string_view s, const TGwFont* font) {
  if (!font) return 0;
  if (!(font->flags & 1)) return static_cast<int>(s.size()) * font->getCharWidth('X');
  int at = 0, widest = 0;
  // A glyph may be wider than its advance. Two characters of width 8 and advance 6 measure max(8,
  // 6 + 8) = 14, not 12.
  for (char c : s) {
    auto ch = static_cast<uint8_t>(c);
    widest = std::max(widest, at + font->getCharWidth(ch));
    at += font->getCharAdvance(ch);
  }
  return widest;
}

int StrWidthZ(const char* s, const TGwFont* font) {
  return StrWidth(s ? std::string_view(s) : std::string_view(), font);
}

int CStrWidth(std::string_view s, const TGwFont* font) {
  int w = 0;
  size_t start = 0;
  for (;;) {
    size_t t = s.find('~', start);
    // "~F~ile" is measured as "", "F" and "ile"; after the last marker the piece runs to the end
    // of the text.
    w += StrWidth(s.substr(start, t == std::string_view::npos ? t : t - start), font);
    if (t == std::string_view::npos) return w;
    start = t + 1;
  }
}

bool ReadFontFile(TStream& s, std::vector<uint8_t>& file) {
  uint16_t size = s.readWord();
  // The size is checked against what remains before the buffer is allocated; on success FontResult
  // keeps its earlier value.
  if (s.ok() && s.remaining() >= size) {
    file.assign(size, 0);
    s.read(file.data(), size);
    if (s.ok()) return true;
  }
  s.fail();
  FontResult = frNoMemory;
  return false;
}

void RegisterGwFonts() {
  RegisterType(TGwSoftFont::kStreamId, &TGwSoftFont::load);
  RegisterType(TGwBitmapFont::kStreamId, &TGwBitmapFont::load);
  RegisterType(TGwStrokeFont::kStreamId, &TGwStrokeFont::load);
  RegisterType(TGwRasterFont::kStreamId, &TGwRasterFont::load);
}

}  // namespace gw
