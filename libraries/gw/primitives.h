// The pixel engine of the graphics layer: modes of the EGA/VGA adapter, one
// global clip window, colour, write operation and fill, and the drawing of
// pixels, bars, lines, ellipses, images, monochrome bitmaps and block copies.
// Corners are inclusive here. Image buffers and bitmaps keep their byte
// layouts (16-bit width, 16-bit height, rows; planar images hold the four bit
// planes of each row one after the other) since stored resources use them.
#pragma once

#include <cstdint>

namespace gw {

struct ModeEntry {
  uint8_t bios, kind;
  uint16_t width, height;
  uint8_t pages;
  uint16_t pageSize;  // 16-byte paragraphs
};
extern ModeEntry ModeTable[7];

// Write operations (the function bits of the data-rotate register).
inline constexpr uint8_t opReplace = 0x00, opAnd = 0x08, opOr = 0x10, opXor = 0x18;

void InitGraphPrimitives();
// 1 EGA, 2 VGA, 0 neither, from the display combination code.
uint8_t GrDetectAdapter();
void GrSetMode(uint8_t mode);
void GrDetectMode();
void GrRestoreMode();
uint8_t GrGetMode();
int GrGetMaxX();
int GrGetMaxY();
uint8_t GrGetMaxColor();
uint8_t GrGetPage();
uint8_t GrDefaultMode();

void GrSetClip(int x1, int y1, int x2, int y2);
void GrGetClip(int& x1, int& y1, int& x2, int& y2);
void GrSetColor(uint8_t c);
void GrResetWriteMode();
void GrSetWriteOp(uint8_t op);
uint8_t GrGetWriteOp();
void GrSetFillStyle(uint16_t style, uint8_t opaque, uint8_t bkColor);
void GrSetFillPattern(const uint8_t pattern[8], uint8_t opaque, uint8_t bkColor);
void GrSetPatternOrigin(int x, int y);
uint16_t GrGetFillStyle();
// The whole fill state, for callers that change it and put it back.
struct FillSave {
  uint16_t style;
  uint8_t pattern[8], opaque, bk;
  int ox, oy;
};
FillSave GrGetFill();
void GrRestoreFill(const FillSave& f);

void GrPutPixel(int x, int y, uint8_t c);
void GrFillRect(int x1, int y1, int x2, int y2);
void GrBar(int x1, int y1, int x2, int y2, uint8_t c);
void GrRectangle(int x1, int y1, int x2, int y2, uint8_t c);
void GrLine(int x1, int y1, int x2, int y2, uint8_t c);
void GrEllipse(int x, int y, int xRadius, int yRadius, uint8_t c);
void GrFillEllipse(int x, int y, int xRadius, int yRadius, uint8_t c);

uint16_t GrImageSize(int x1, int y1, int x2, int y2);
void GrGetImage(int x1, int y1, int x2, int y2, uint8_t* buf);
void GrPutImage(int x, int y, const uint8_t* buf);
uint16_t GrBitmapSize(int x1, int y1, int x2, int y2);
void GrDrawBitmap(int x, int y, const uint8_t* bmp, uint8_t c);
void GrDrawBitmapInverse(int x, int y, const uint8_t* bmp, uint8_t c);
void GrDrawBitmapOpaque(int x, int y, const uint8_t* bmp, uint8_t fg, uint8_t bg);
void GrBeginBitmapRows(int x1, int x2, int y, int reserved, int bitOffset);
void GrBitmapRow(const uint8_t* row, uint8_t c);
void GrCopyRect(int srcPage, int x1, int y1, int x2, int y2, int dstPage, int dx, int dy);

// The pixel of the active page (for the layer's own tests and snapshots).
uint8_t GrGetPixel(int x, int y);

// For tests: the display combination code the adapter reports (AL, BL).
void SetDisplayCodeForTests(uint8_t al, uint8_t bl);

}  // namespace gw
