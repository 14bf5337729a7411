// The printer soft font: a laser printer's downloadable font, a run of
// escape sequences (a font descriptor, then a character code and a
// character descriptor with its bitmap per glyph), kept whole as the font's
// data block; the program's characters reach the font's positions through a
// fixed table.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "gw/font.h"

namespace gw {

// The font position of a program character.
uint8_t SoftFontCode(uint8_t ch);

class TGwSoftFont : public TGwFont {
 public:
  static constexpr uint16_t kStreamId = 1050;
  static constexpr size_t kNoBits = static_cast<size_t>(-1);
  struct Glyph {
    int16_t leftOffset = 0, topOffset = 0, width = 0, height = 0, deltaX = 0;
    size_t bits = kNoBits;  // position of the rows in the data block
  };

  // Takes the file; null with FontResult set when it cannot be parsed.
  static TGwSoftFont* create(std::vector<uint8_t> file);
  static TStreamable* load(TStream& s);

  uint16_t streamId() const override { return kStreamId; }
  void store(TStream& s) const override { storeData(s); }
  int getHeight() const override { return cellHeight; }
  int getCharWidth(uint8_t ch) const override;
  int getCharAdvance(uint8_t ch) const override;
  void charRow(uint8_t ch, int row, uint8_t* buf, int& x) const override;
  void drawChar(int& x, int& y, uint8_t ch, uint8_t dither, uint8_t fg, uint8_t bg) const override;

  const Glyph& glyph(uint8_t ch) const { return glyphs[SoftFontCode(ch)]; }

  uint16_t cellWidth = 0, cellHeight = 0;
  std::array<Glyph, 256> glyphs{};

 private:
  TGwSoftFont() { flags = 1; }
  bool parse();
};

}  // namespace gw
