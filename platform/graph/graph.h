// The graphics library the programs draw with: modes, viewport, lines with
// styles, bars, pixels, circles and arcs, flood fill, images, bitmap and
// stroked text. Draws into the running machine's framebuffer (pc/video.h).
//
// Choices of our own that screens depend on:
// - Coordinates are relative to the viewport and inclusive; each primitive
//   clamps them to the 16-bit range first, then clips per pixel against the
//   viewport (when clipping is on) and always against the screen.
// - Colours are masked to the mode (colour & (GetMaxColor())): in the 2-colour
//   mode every odd colour, 7 included, is white.
// - Line patterns are 16 bits, the most significant bit first; the pattern
//   restarts at every Line, LineTo and Rectangle side and advances one bit per
//   pixel along the major axis. Dotted is 0xCCCC, centre line 0xFC78, dashed
//   0xF0F0. Thickness 3 adds the two pixels beside each one across the major
//   axis (above and below for flat lines, left and right for steep ones).
//   Circles, arcs and text ignore line style and thickness.
// - Circles and arcs are round in pixels (no aspect correction): Circle(x, y,
//   5) spans 11x11 pixels. Arc angles are degrees counter-clockwise from
//   3 o'clock with y up; a pixel is drawn when its angle lies in [start, end].
// - Bar fills (x1, y1)-(x2, y2) with the fill colour, no outline. The fill
//   style is solid in the highest colour unless SetFillStyle changes it.
// - FloodFill fills, with the fill colour, every pixel 4-connected to the seed
//   that is not of the border colour, within the clip rectangle.
// - Images (GetImage/PutImage): 4 bytes of header (width-1, height-1, 16-bit
//   little-endian) then the rows, pixels packed most significant bits first
//   at the mode's bits per pixel, each row padded to a byte. ImageSize gives
//   the size. GetImage reads pixels off the screen as 0; PutImage is clipped
//   at the screen's edges (not the viewport), so partly visible images are safe.
// - Text is transparent: only glyph pixels are drawn, in the current colour.
//   The 8x8 font at size n draws each font pixel as an n x n block. Vertical
//   text is turned 90 degrees counter-clockwise (it reads bottom-up) and the
//   justification applies to the turned box: (kLeft, kTop) puts the
//   box's top-left corner at (x, y); centring takes x - w div 2 (y - h div 2).
//   TextWidth and TextHeight measure along and across the text, whatever the
//   direction. OutText moves the current position by the text's width only
//   for horizontal, left-justified text.
// - The stroked font at size 4 is drawn at one pixel per design unit, size n
//   at n/4 of that; its height (TextHeight) is the body from the top of the
//   capitals to the bottom of the descenders.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace graph {

// Drivers and modes (InitGraph).
enum : int { Detect = 0, CGA = 1, EGA = 3, VGA = 9 };
enum : int {
  CGAC0 = 0,
  CGAC1 = 1,
  CGAC2 = 2,
  CGAC3 = 3,  // CGA 320x200, 4 colours
  CGAHi = 4,  // CGA 640x200, 2 colours
  EGA200 = 0,
  EGA350 = 1,  // EGA 640x200 / 640x350, 16 colours
  VGA200 = 0,
  VGA350 = 1,
  VGA480 = 2,  // VGA 640x200 / 350 / 480, 16 colours
};
// Colours 1-3 of the CGA 320x200 modes: CGAC0 light green, light red,
// yellow; CGAC1 light cyan, light magenta, white; CGAC2 green, red, brown;
// CGAC3 cyan, magenta, light grey.

// Result codes (GraphResult); GraphErrorMsg gives their texts.
enum : int {
  kOk = 0,
  kNotOpen = -1,    // drawing before InitGraph
  kNoDisplay = -2,  // no graphics display (or refused by a test)
  kNoDriver = -3,   // driver registration refused
  kBadDriver = -4,
  kNoMemory = -5,
  kNoFont = -8,  // font registration refused
  kBadMode = -10,
  kFailed = -11,  // a call with arguments out of range
  kBadFont = -13,
};

// Line styles and thickness; write modes and image operations.
enum : int { kSolid = 0, kDotted = 1, kCentreLine = 2, kDashed = 3, kUserPattern = 4 };
enum : int { kThin = 1, kThick = 3 };
enum : int { kCopy = 0, kXor = 1, kOr = 2, kAnd = 3, kNot = 4 };
// Fill styles: empty (colour 0) and solid.
enum : int { kEmptyFill = 0, kSolidFill = 1 };
// Fonts, directions, justification (kCentre serves both axes).
enum : int { kBitmapFont = 0, kTriplexFont = 1 };
enum : int { kHorizontal = 0, kVertical = 1 };
enum : int { kLeft = 0, kCentre = 1, kRight = 2, kBottom = 0, kTop = 2 };

// Built-in drivers and fonts: registration succeeds (returns >= 0) unless a
// test refused it; a refusal returns a negative code and sets GraphResult.
int RegisterBGIdriver(int driver);
int RegisterBGIfont(int font);

// Opens graphics: Detect picks VGA, VGA480; on failure `driver` gets
// the (negative) error and GraphResult tells it. Resets every setting below
// to its default. `path` is accepted and not used: nothing is loaded.
void InitGraph(int& driver, int& mode, std::string_view path);
// Back to the text mode that was on before InitGraph.
void CloseGraph();
// Settings back to their defaults (viewport, colours, line, fill, text, CP),
// the screen left as it is.
void GraphDefaults();
// The last error, then kOk again.
int GraphResult();
std::string GraphErrorMsg(int code);

int GetMaxX();
int GetMaxY();
int GetMaxColor();
int GetX();
int GetY();

void ClearDevice();  // the whole screen in colour 0; CP to (0, 0)
void SetViewPort(int x1, int y1, int x2, int y2, bool clip);
void ClearViewPort();  // the viewport only; CP to its origin
struct Viewport {
  int x1, y1, x2, y2;
  bool clip;
};
void GetViewSettings(Viewport& vp);

void SetColor(int colour);
int GetColor();
void SetBkColor(int colour);  // the colour shown for index 0
int GetBkColor();
// EGA/VGA: palette entry `index` shows the 6-bit colour `colour`.
void SetPalette(int index, int colour);
void SetFillStyle(int pattern, int colour);

void SetLineStyle(int style, uint16_t pattern, int thickness);
struct LineSettings {
  int style;
  uint16_t pattern;
  int thickness;
};
void GetLineSettings(LineSettings& ls);
void SetWriteMode(int mode);  // kCopy or kXor, for lines and rectangles

void MoveTo(int x, int y);
void MoveRel(int dx, int dy);
void Line(int x1, int y1, int x2, int y2);
void LineTo(int x, int y);
void LineRel(int dx, int dy);
void Rectangle(int x1, int y1, int x2, int y2);
void Bar(int x1, int y1, int x2, int y2);
void PutPixel(int x, int y, int colour);
int GetPixel(int x, int y);
void Circle(int x, int y, int radius);
void Arc(int x, int y, int start_angle, int end_angle, int radius);
void FloodFill(int x, int y, int border);

unsigned ImageSize(int x1, int y1, int x2, int y2);
// `bitmap` must hold ImageSize bytes; a shorter one sets kFailed and is left alone.
void GetImage(int x1, int y1, int x2, int y2, std::span<uint8_t> bitmap);
void PutImage(int x, int y, std::span<const uint8_t> bitmap, int op);

void SetTextJustify(int horiz, int vert);
void SetTextStyle(int font, int direction, int size);
struct TextSettings {
  int font, direction, size, horiz, vert;
};
void GetTextSettings(TextSettings& ts);
// Texts are code page 866 bytes.
void OutText(std::string_view text);
void OutTextXY(int x, int y, std::string_view text);
int TextWidth(std::string_view text);
int TextHeight(std::string_view text);

// For tests: registrations or InitGraph fail with `code` from now on (0 ends
// it). The environment variable GRAPH_REFUSE=driver, font or init does the
// same for scripted runs, with kNoDriver, kNoFont and kNoDisplay.
enum class Refusal { Driver, Font, Init };
void refuse_for_tests(Refusal what, int code);

}  // namespace graph
