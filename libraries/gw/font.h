// Font objects: the abstract font that measures and draws characters at
// pixel positions (cell top left), in a colour, optionally on a background
// and optionally dithered (every other pixel, the look of disabled items),
// and the string measures.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "gw/stream.h"

namespace gw {

// Result of the last font construction.
enum : uint16_t { frOk = 0, frBadFormat = 2, frNoMemory = 3, frTooLarge = 6, frVector = 7 };
extern uint16_t FontResult;

// The checkerboard mask of glyph row `row` of a dithered text (AAh, 55h, ...).
inline uint8_t DitherMask(int row) { return (row & 1) ? 0x55 : 0xAA; }

class TGwFont : public TStreamable {
 public:
  ~TGwFont() override = default;
  virtual void storeData(TStream& s) const;
  virtual int getHeight() const = 0;
  virtual int getCharWidth(uint8_t ch) const = 0;
  virtual int getCharAdvance(uint8_t ch) const = 0;
  virtual uint8_t firstChar() const { return 0; }
  virtual uint8_t lastChar() const { return 255; }
  // ORs row `row` of the glyph into a monochrome row at bit x; advances x.
  virtual void charRow(uint8_t ch, int row, uint8_t* buf, int& x) const = 0;
  virtual void drawChar(int& x, int& y, uint8_t ch, uint8_t dither, uint8_t fg,
                        uint8_t bg) const = 0;
  virtual void outText(int x, int y, std::string_view s, uint8_t dither, uint8_t fg) const;
  virtual void outTextBk(int x, int y, std::string_view s, uint8_t dither, uint8_t fg,
                         uint8_t bg) const;
  // The same for a zero-terminated text (null draws nothing).
  void outTextZ(int x, int y, const char* p, uint8_t dither, uint8_t fg) const {
    if (p) outText(x, y, p, dither, fg);
  }
  void outTextZBk(int x, int y, const char* p, uint8_t dither, uint8_t fg, uint8_t bg) const {
    if (p) outTextBk(x, y, p, dither, fg, bg);
  }

  int16_t baseline = 0;
  uint8_t flags = 0;  // bit 0: proportional
  std::vector<uint8_t> data;
};

int StrWidth(std::string_view s, const TGwFont* font);
// The same for a zero-terminated text (null counts as empty).
int StrWidthZ(const char* s, const TGwFont* font);
// Width of a text with "~" hot-key markers, which take no room.
int CStrWidth(std::string_view s, const TGwFont* font);

// The record of a font kept as its file: Size (16-bit) and Size bytes. False,
// with FontResult 3 and the stream failed, when the record is short.
bool ReadFontFile(TStream& s, std::vector<uint8_t>& file);

// The stream types of the font objects.
void RegisterGwFonts();

}  // namespace gw
