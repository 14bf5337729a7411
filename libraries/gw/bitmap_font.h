// The bitmap font of 8-pixel-wide glyphs, the system font. Glyph rows are
// kept row-major (row r of character c at r * 256 + c) so that one row of a
// whole string is gathered with one index per character.
#pragma once

#include "gw/font.h"

namespace gw {

class TGwBitmapFont : public TGwFont {
 public:
  static constexpr uint16_t kStreamId = 1051;
  // From 256 glyphs of `height` rows in character-major order; null with
  // FontResult set when it cannot be made.
  static TGwBitmapFont* create(const uint8_t* src, int height);
  static TStreamable* load(TStream& s);

  uint16_t streamId() const override { return kStreamId; }
  void store(TStream& s) const override;
  int getHeight() const override { return cellHeight; }
  int getCharWidth(uint8_t) const override { return 8; }
  int getCharAdvance(uint8_t) const override { return 8; }
  void charRow(uint8_t ch, int row, uint8_t* buf, int& x) const override;
  void drawChar(int& x, int& y, uint8_t ch, uint8_t dither, uint8_t fg, uint8_t bg) const override;
  void outText(int x, int y, std::string_view s, uint8_t dither, uint8_t fg) const override;
  void outTextBk(int x, int y, std::string_view s, uint8_t dither, uint8_t fg,
                 uint8_t bg) const override;

  uint8_t cellHeight = 0;

 private:
  TGwBitmapFont() = default;
};

}  // namespace gw
