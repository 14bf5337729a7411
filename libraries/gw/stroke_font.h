// The stroked font: a stroked font file kept whole as the font's data block
// and walked in place. Each character is a run of two-byte steps (7-bit
// signed x and y, y upwards from the baseline) that move or draw lines;
// program codes index the font directly, without translation.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "gw/font.h"

namespace gw {

class TGwStrokeFont : public TGwFont {
 public:
  static constexpr uint16_t kStreamId = 1052;
  // The file's first bytes.
  static constexpr char kSignature[] =
      "PK\x08\x08"
      "BGI";
  // Takes the file; null with FontResult set when it is not a usable font.
  static TGwStrokeFont* create(std::vector<uint8_t> file);
  static TStreamable* load(TStream& s);

  uint16_t streamId() const override { return kStreamId; }
  void store(TStream& s) const override { storeData(s); }
  int getHeight() const override;
  int getCharWidth(uint8_t ch) const override;
  int getCharAdvance(uint8_t ch) const override;
  uint8_t firstChar() const override { return firstCode; }
  uint8_t lastChar() const override { return lastCode; }
  void charRow(uint8_t ch, int row, uint8_t* buf, int& x) const override;
  // Lines in Fg; the background and the dither are not used.
  void drawChar(int& x, int& y, uint8_t ch, uint8_t dither, uint8_t fg, uint8_t bg) const override;

  // The lines of one character with its cell's top left at (x, y).
  using LineSink = std::function<void(int x1, int y1, int x2, int y2)>;
  void walk(int x, int y, uint8_t ch, const LineSink& line) const;

  int16_t multX = 1, multY = 1, divX = 1, divY = 1;
  uint8_t firstCode = 0, lastCode = 0;
  int16_t top = 0, bottom = 0;
  size_t strokes = 0, offsets = 0, widths = 0;  // positions in the data block

 private:
  TGwStrokeFont() = default;
  int width(uint8_t ch) const;  // the width byte; -1 outside the range
};

}  // namespace gw
