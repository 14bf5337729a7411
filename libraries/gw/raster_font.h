// The raster font: a Windows 2.0 or 3.0 raster font file kept whole as the
// font's data block. Its glyphs, stored column by column in the file, are
// turned into rows once at load time; the program's characters (code page
// 866) reach the font's own positions through a fixed table.
#pragma once

#include <cstddef>
#include <vector>

#include "gw/font.h"

namespace gw {

// The font position of a program character.
uint8_t RasterFontCode(uint8_t ch);

class TGwRasterFont : public TGwFont {
 public:
  static constexpr uint16_t kStreamId = 1053;
  // Takes the file; null with FontResult set (7 for a vector font) when it
  // is not a usable raster font.
  static TGwRasterFont* create(std::vector<uint8_t> file);
  static TStreamable* load(TStream& s);

  uint16_t streamId() const override { return kStreamId; }
  void store(TStream& s) const override { storeData(s); }
  int getHeight() const override { return pixHeight; }
  int getCharWidth(uint8_t ch) const override;
  int getCharAdvance(uint8_t ch) const override { return getCharWidth(ch); }
  void charRow(uint8_t ch, int row, uint8_t* buf, int& x) const override;
  void drawChar(int& x, int& y, uint8_t ch, uint8_t dither, uint8_t fg, uint8_t bg) const override;

  // The glyph of a program character: width in pixels and its rows of
  // (width + 7) / 8 bytes, bit 7 leftmost.
  int glyphWidth(uint8_t ch) const;
  const uint8_t* glyphRows(uint8_t ch) const;

  uint16_t pixWidth = 0, pixHeight = 0;
  uint8_t firstCode = 0, lastCode = 0, defaultCode = 0;
  uint8_t entrySize = 0;
  uint16_t tableOffset = 0;

 private:
  TGwRasterFont() = default;
  int entry(uint8_t ch) const;  // index into the character table

  // The file itself stays in column order in `data` (what StoreData writes);
  // the row form of each entry's glyph lives here.
  std::vector<uint8_t> rows_;
  std::vector<size_t> rowAt_;
  std::vector<uint16_t> width_;
};

}  // namespace gw
