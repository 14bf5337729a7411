// The pixel engine over the machine's framebuffer. The adapter's registers
// are not modelled one by one, only their effect: a masked write stores
// `pixel OP colour`, and only the low four bits reach the planes.
#include "gw/primitives.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "pc/machine.h"
#include "pc/video.h"

namespace gw {

// Draws into a screen of one byte per pixel, sized by the table row of the current mode. Setting
// or detecting a mode fills the one shared State, reopens the clip window to the full screen, sets
// plain replacement and allocates the pages above 0. Drawing calls clip against that window and
// then store through plotRaw, which applies the write operation, while block copies move bytes
// directly. Calls that can change pixels end by raising the framebuffer version. A mode has to be
// set first, because the initial clip window is empty.
ModeEntry ModeTable[7] = {
    {0x00, 0, 0, 0, 0, 0},          {0x0D, 1, 320, 200, 8, 0x0200}, {0x0E, 1, 640, 200, 4, 0x0400},
    {0x10, 1, 640, 350, 2, 0x0800}, {0x12, 1, 640, 480, 1, 0},      {0x13, 2, 320, 200, 1, 0},
    {0x29, 1, 800, 600, 1, 0},
};

namespace {

// Row n is the cell GrSetFillStyle copies for style n. GrFillRect picks the byte by y and the bit
// by x, with 0x80 as the leftmost pixel.
constexpr uint8_t kPatterns[12][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0},
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
    {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF},
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},
    {0x07, 0x0E, 0x1C, 0x38, 0x70, 0xE0, 0xC1, 0x83},
    {0xE0, 0x70, 0x38, 0x1C, 0x0E, 0x07, 0x83, 0xC1},
    {0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B, 0xA5},
    {0x11, 0x11, 0x11, 0xFF, 0x11, 0x11, 0x11, 0xFF},
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},
    {0x02, 0x00, 0x20, 0x00, 0x02, 0x00, 0x20, 0x00},
    {0x22, 0x00, 0x88, 0x00, 0x22, 0x00, 0x88, 0x00},
};

struct State {
  uint8_t defaultMode = 4, curMode = 0, savedBios = 3, kind = 1;
  bool modeSaved = false;
  int maxX = -1, maxY = -1;
  uint8_t maxColor = 15, maxPage = 0, activePage = 0, visualPage = 0;
  // The right and bottom edges at -1 make the window empty, so both inClip and clipArea refuse
  // everything until setUpMode runs.
  int clipX1 = 0, clipY1 = 0, clipX2 = -1, clipY2 = -1;
  uint8_t color = 0, writeOp = 0;
  uint16_t fillStyle = 1;
  uint8_t pattern[8] = {};
  uint8_t fillOpaque = 0, fillBk = 0;
  int originX = 0, originY = 0;
  // Carries the position from GrBeginBitmapRows through the GrBitmapRow calls that follow, so only
  // one such run can be in progress at a time.
  int rowX1 = 0, rowX2 = 0, rowSkip = 0, rowY = 0;
  bool dccOverride = false;
  uint8_t dccAl = 0x1A, dccBl = 8;
  std::vector<std::vector<uint8_t>> pages;  // pages above 0; page 0 is the framebuffer
};

// A function-local static is built on first use, so callers do not depend on the initialisation
// order of other globals.
State& st() {
  static State s;
  return s;
}

// Doubles as the row stride of every page, since rows are stored without padding.
int width() { return st().maxX + 1; }

// Page n above 0 lives in pages[n - 1], and a number out of range gives null, which callers must
// test. The pointers go stale when setUpMode assigns the pages again.
uint8_t* pageData(int page) {
  auto& s = st();
  if (page == 0) return pc::machine().fb.pixels.data();
  if (page < 1 || page > static_cast<int>(s.pages.size())) return nullptr;
  return s.pages[page - 1].data();
}

uint8_t* active() { return pageData(st().activePage); }

// With p = 0x0C and c = 0x0A, AND gives 0x08, OR gives 0x0E and XOR gives 0x06. Other values of op
// replace the pixel.
uint8_t combine(uint8_t p, uint8_t c, uint8_t op) {
  switch (op) {
    case opAnd:
      return p & c;
    case opOr:
      return p | c;
    case opXor:
      return p ^ c;
    default:
      return c;
  }
}

// Kind 2 keeps all eight bits as a palette index; the planar kinds have four planes and so four
// bits.
uint8_t planeColour(uint8_t c) { return st().kind == 2 ? c : c & 0x0F; }

void touch() { ++pc::machine().fb.version; }

// One pixel through the write operation, no clip test.
void plotRaw(int x, int y, uint8_t c) {
  uint8_t* p = active();
  if (!p) return;
  // The index is not checked, so callers clip first. On a 320-pixel row, (5, 2) is byte 645.
  uint8_t& px = p[static_cast<size_t>(y) * width() + x];
  px = combine(px, planeColour(c), st().writeOp);
}

bool inClip(int x, int y) {
  auto& s = st();
  return x >= s.clipX1 && x <= s.clipX2 && y >= s.clipY1 && y <= s.clipY2;
}

// For lines and ellipse outlines, whose points are tested one by one because the shape as a whole
// is not clipped beforehand.
void plot(int x, int y, uint8_t c) {
  if (inClip(x, y)) plotRaw(x, y, c);
}

// Clamps an inclusive area to the clip window; false when nothing is left.
bool clipArea(int& x1, int& y1, int& x2, int& y2) {
  auto& s = st();
  // A miss returns before the arguments change. Otherwise they are narrowed in place: x from 300
  // to 340 in a window of 0 to 319 becomes 300 to 319.
  if (x1 > s.clipX2 || x2 < s.clipX1 || y1 > s.clipY2 || y2 < s.clipY1) return false;
  x1 = std::max(x1, s.clipX1);
  y1 = std::max(y1, s.clipY1);
  x2 = std::min(x2, s.clipX2);
  y2 = std::min(y2, s.clipY2);
  // Still needed after the first test: -5 to 5 against the empty window 0 to -1 passes it, then
  // shrinks to 0 to -1.
  return x1 <= x2 && y1 <= y2;
}

// The % operator keeps the sign of a negative value, so -3 is brought to 5. This keeps pattern
// indexes in 0 to 7 left of or above the origin.
int mod8(int v) { return ((v % 8) + 8) % 8; }

// Resets geometry, clip window and write operation together, but leaves the current colour and
// fill as they were.
void setUpMode(const ModeEntry& e) {
  auto& s = st();
  s.kind = e.kind;
  // A count of 8 pages gives a highest page of 7. The test keeps a count of 0 from wrapping to
  // 255.
  s.maxPage = static_cast<uint8_t>(e.pages ? e.pages - 1 : 0);
  s.maxX = e.width - 1;
  s.maxY = e.height - 1;
  s.maxColor = e.kind == 2 ? 255 : 15;
  // Page 0 is the framebuffer, so maxPage buffers are enough. Assigning also blanks what the
  // hidden pages held under the previous mode.
  s.pages.assign(s.maxPage, std::vector<uint8_t>(static_cast<size_t>(e.width) * e.height, 0));
  s.clipX1 = s.clipY1 = 0;
  s.clipX2 = s.maxX;
  s.clipY2 = s.maxY;
  s.writeOp = 0;
}

// Low byte first, put together from single bytes so that the buffer needs no alignment.
uint16_t rd16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
void wr16(uint8_t* p, int v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

// Bitmap output: draws the pixels whose bit equals `want` in colour c.
void drawBits(int x, int y, const uint8_t* bmp, bool want, uint8_t c) {
  if (!bmp) return;
  int w = rd16(bmp), h = rd16(bmp + 2);
  if (w <= 0 || h <= 0) return;
  // The clipped corners are separate copies; x and y stay unclipped because bitmap rows and bits
  // are counted from them.
  int x1 = x, y1 = y, x2 = x + w - 1, y2 = y + h - 1;
  if (!clipArea(x1, y1, x2, y2)) return;
  // Rows are padded to whole bytes, so a width of 10 takes 2 bytes.
  int bpr = (w + 7) / 8;
  const uint8_t* rows = bmp + 4;
  for (int py = y1; py <= y2; ++py) {
    const uint8_t* row = rows + static_cast<size_t>(py - y) * bpr;
    for (int px = x1; px <= x2; ++px) {
      int bx = px - x;
      // Bit 7 is the leftmost pixel: bx = 10 reads byte 1 with mask 0x20.
      bool bit = (row[bx >> 3] & (0x80 >> (bx & 7))) != 0;
      if (bit == want) plotRaw(px, py, c);
    }
  }
  touch();
}

}  // namespace

// The override stays in force for later GrDetectAdapter calls. The default mode follows it only
// after InitGraphPrimitives runs again.
void SetDisplayCodeForTests(uint8_t al, uint8_t bl) {
  st().dccOverride = true;
  st().dccAl = al;
  st().dccBl = bl;
}

void InitGraphPrimitives() {
  auto& s = st();
  s.defaultMode = GrDetectAdapter() == 2 ? 4 : 3;
  // Forgets the saved BIOS mode, so the next accepted GrSetMode records the one in force at that
  // time.
  s.modeSaved = false;
  s.curMode = 0;
  s.writeOp = 0;
  GrSetFillStyle(1, 0, 0);
  s.originX = s.originY = 0;
}

uint8_t GrDetectAdapter() {
  auto& s = st();
  uint8_t al = 0x1A, bl = pc::machine().display_code();
  if (s.dccOverride) {
    al = s.dccAl;
    bl = s.dccBl;
  }
  // An AL other than 0x1A means the display code call is not supported, and the adapter is then
  // taken as EGA, as it is for a code above 12.
  if (al != 0x1A || bl > 12) return 1;
  if (bl == 4 || bl == 5) return 1;
  if (bl == 7 || bl == 8) return 2;
  // Remaining codes, such as 0 or 1, mean neither adapter, and GrSetMode then refuses every mode.
  return 0;
}

uint8_t GrDefaultMode() { return st().defaultMode; }

// Reports nothing itself; a caller learns of a refusal from GrGetMode returning 0. The sizes and
// clip window of the earlier mode stay in place in that case.
void GrSetMode(uint8_t mode) {
  auto& s = st();
  uint8_t adapter = GrDetectAdapter();
  // Numbers outside the table are refused as well as the adapter's impossible ones.
  if (adapter == 0 || mode < 1 || mode > 6 || (adapter == 1 && mode > 3)) {
    s.curMode = 0;
    return;
  }
  auto& m = pc::machine();
  // Done before the switch and only once, so that going from one graphics mode to another does not
  // overwrite the mode to return to.
  if (!s.modeSaved) {
    s.savedBios = static_cast<uint8_t>(m.video_mode());
    s.modeSaved = true;
  }
  const ModeEntry& e = ModeTable[mode];
  pc::set_video_mode(m, e.bios);
  // The mode is read back, and the state follows only if the machine really took it.
  if (m.video_mode() == e.bios) {
    s.curMode = mode;
    s.activePage = s.visualPage = 0;
    setUpMode(e);
  } else {
    s.curMode = 0;
  }
}

// Adopts a mode that is already on the screen without switching, and does not record it for
// GrRestoreMode.
void GrDetectMode() {
  auto& s = st();
  int bios = pc::machine().video_mode();
  for (uint8_t i = 0; i <= 6; ++i) {
    // Row 0 is a filler with BIOS number 0; without the kind test it would match a machine in text
    // mode 0.
    if (ModeTable[i].kind != 0 && ModeTable[i].bios == bios) {
      s.curMode = i;
      s.activePage = s.visualPage = 0;
      setUpMode(ModeTable[i]);
      return;
    }
  }
  s.curMode = 0;
}

void GrRestoreMode() {
  auto& s = st();
  // Without a saved mode there is nothing to go back to. The flag stays set, so a later call
  // restores the same mode again.
  if (!s.modeSaved) return;
  pc::set_video_mode(pc::machine(), s.savedBios);
  s.curMode = 0;
}

uint8_t GrGetMode() { return st().curMode; }
int GrGetMaxX() { return st().maxX; }
int GrGetMaxY() { return st().maxY; }
uint8_t GrGetMaxColor() { return st().maxColor; }
uint8_t GrGetPage() { return st().activePage; }

// An unacceptable window is ignored as a whole and the old one stays in force; it is not trimmed
// to fit.
void GrSetClip(int x1, int y1, int x2, int y2) {
  auto& s = st();
  // Compared as unsigned numbers: a negative corner is refused too.
  auto u = [](int v) { return static_cast<unsigned>(static_cast<uint16_t>(v)); };
  // As a 16-bit number, x2 = -1 becomes 65535 and fails against a maxX of 319.
  if (x1 < 0 || y1 < 0 || u(x1) > u(x2) || u(x2) > u(s.maxX) || u(y1) > u(y2) || u(y2) > u(s.maxY))
    return;
  s.clipX1 = x1;
  s.clipY1 = y1;
  s.clipX2 = x2;
  s.clipY2 = y2;
}

void GrGetClip(int& x1, int& y1, int& x2, int& y2) {
  auto& s = st();
  x1 = s.clipX1;
  y1 = s.clipY1;
  x2 = s.clipX2;
  y2 = s.clipY2;
}

void GrSetColor(uint8_t c) { st().color = c; }
// The operation is read from the state at each pixel, so there is no register to put back, and
// writeOp keeps its value.
void GrResetWriteMode() {}
// Keeps the two function bits, so the result is one of the four operations; 0x1B becomes 0x18,
// XOR.
void GrSetWriteOp(uint8_t op) { st().writeOp = op & 0x18; }
uint8_t GrGetWriteOp() { return st().writeOp; }

void GrSetFillStyle(uint16_t style, uint8_t opaque, uint8_t bkColor) {
  auto& s = st();
  // Style 12 stands for a caller's own pattern and has no table row, so it can be set only by
  // GrSetFillPattern or GrRestoreFill.
  if (style >= 12) return;
  s.fillStyle = style;
  std::memcpy(s.pattern, kPatterns[style], 8);
  s.fillOpaque = opaque;
  s.fillBk = bkColor;
  s.originX = s.originY = 0;
}

void GrSetFillPattern(const uint8_t pattern[8], uint8_t opaque, uint8_t bkColor) {
  auto& s = st();
  // A number other than 1 makes GrFillRect read the pattern bytes instead of taking its solid
  // path.
  s.fillStyle = 12;
  std::memcpy(s.pattern, pattern, 8);
  s.fillOpaque = opaque;
  s.fillBk = bkColor;
  s.originX = s.originY = 0;
}

void GrSetPatternOrigin(int x, int y) {
  auto& s = st();
  // A solid fill looks the same from any origin, so the stored one is left alone.
  if (s.fillStyle == 1) return;
  s.originX = x;
  s.originY = y;
}

uint16_t GrGetFillStyle() { return st().fillStyle; }

FillSave GrGetFill() {
  auto& s = st();
  FillSave f{s.fillStyle, {}, s.fillOpaque, s.fillBk, s.originX, s.originY};
  std::memcpy(f.pattern, s.pattern, 8);
  return f;
}

// Writes the fields directly, because GrSetFillStyle would refuse style 12 and reset the origin.
// The current colour is not part of the saved state.
void GrRestoreFill(const FillSave& f) {
  auto& s = st();
  s.fillStyle = f.style;
  std::memcpy(s.pattern, f.pattern, 8);
  s.fillOpaque = f.opaque;
  s.fillBk = f.bk;
  s.originX = f.ox;
  s.originY = f.oy;
}

uint8_t GrGetPixel(int x, int y) {
  auto& s = st();
  // Bounded by the screen and not by the clip window. Outside the screen, or before a mode is set,
  // the answer is 0.
  if (x < 0 || y < 0 || x > s.maxX || y > s.maxY || !active()) return 0;
  return active()[static_cast<size_t>(y) * width() + x];
}

void GrPutPixel(int x, int y, uint8_t c) {
  // The colour becomes current even when the pixel itself is clipped away.
  GrSetColor(c);
  if (!inClip(x, y)) return;
  plotRaw(x, y, c);
  touch();
}

void GrFillRect(int x1, int y1, int x2, int y2) {
  auto& s = st();
  if (x1 > x2 || y1 > y2) return;  // inverted corners draw nothing
  if (!clipArea(x1, y1, x2, y2)) return;
  for (int y = y1; y <= y2; ++y) {
    // Kind 2 fills solid whatever the style, so patterns show only in the planar modes.
    if (s.fillStyle == 1 || s.kind == 2) {
      for (int x = x1; x <= x2; ++x) plotRaw(x, y, s.color);
      continue;
    }
    uint8_t bits = s.pattern[mod8(y - s.originY)];
    for (int x = x1; x <= x2; ++x) {
      bool on = (bits & (0x80 >> mod8(x - s.originX))) != 0;
      // Clear pattern bits paint the background only when fillOpaque is exactly 1; otherwise the
      // old pixels show through.
      if (on)
        plotRaw(x, y, s.color);
      else if (s.fillOpaque == 1)
        plotRaw(x, y, s.fillBk);
    }
  }
  touch();
}

void GrBar(int x1, int y1, int x2, int y2, uint8_t c) {
  GrSetColor(c);
  // Sorted first, because GrFillRect draws nothing for inverted corners and the pattern origin
  // must be the top left one.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Ties the pattern to the bar, so it looks the same wherever the bar stands. The origin stays
  // moved afterwards.
  GrSetPatternOrigin(x1, y1);
  GrFillRect(x1, y1, x2, y2);
}

void GrRectangle(int x1, int y1, int x2, int y2, uint8_t c) {
  auto& s = st();
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  uint16_t style = s.fillStyle;
  // The border is solid. Only the style number is swapped and the pattern bytes stay, so putting
  // the number back restores the fill.
  s.fillStyle = 1;
  GrSetColor(c);
  if (x1 == x2 || y1 == y2) {
    GrFillRect(x1, y1, x2, y2);
  } else {
    // Each side leaves out one corner, so that no pixel is written twice and XOR works. From (0,
    // 0) to (3, 2) the sides take 3, 2, 3 and 2 pixels, the 10 of the outline.
    GrFillRect(x1, y1, x2 - 1, y1);
    GrFillRect(x2, y1, x2, y2 - 1);
    GrFillRect(x1 + 1, y2, x2, y2);
    GrFillRect(x1, y1 + 1, x1, y2);
  }
  s.fillStyle = style;
}

void GrLine(int x1, int y1, int x2, int y2, uint8_t c) {
  if (c > st().maxColor) return;
  GrSetColor(c);
  // Always drawn left to right, so a line gives the same pixels from either end and an XOR line
  // can be erased in reverse.
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  int dx = x2 - x1, dy = std::abs(y2 - y1), sy = y2 >= y1 ? 1 : -1;
  int x = x1, y = y1;
  if (dy <= dx) {
    // The error term is doubled to stay in whole numbers. From (0, 0) to (4, 2) it starts at 0 and
    // gives (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
    int e = 2 * dy - dx;
    while (x != x2) {
      plot(x, y, c);
      if (e < 0) {
        e += 2 * dy;
      } else {
        e += 2 * dy - 2 * dx;
        y += sy;
      }
      ++x;
    }
  } else {
    // A steep line steps in y instead, so that every row gets a pixel and no gaps appear.
    int e = 2 * dx - dy;
    while (y != y2) {
      plot(x, y, c);
      if (e < 0) {
        e += 2 * dx;
      } else {
        e += 2 * dx - 2 * dy;
        ++x;
      }
      y += sy;
    }
  }
  // Both loops stop short of the end point, so it is drawn once here, and a line of no length is
  // still one pixel.
  plot(x2, y2, c);
  touch();
}

namespace {

// The midpoint scan of one quadrant; `step` gets each (i, j) offset.
template <typename F>
void ellipseScan(int64_t a, int64_t b, F step) {
  // A zero radius flattens the ellipse to a straight run along the other axis; two zero radii give
  // the single point (0, 0).
  if (a == 0 || b == 0) {
    if (a == 0)
      for (int64_t j = 0; j <= b; ++j) step(0, static_cast<int>(j));
    else
      for (int64_t i = 0; i <= a; ++i) step(static_cast<int>(i), 0);
    return;
  }
  int64_t a2 = a * a, b2 = b * b;
  int64_t x = 0, y = b;
  int64_t d = 4 * b2 - 4 * a2 * b + a2;  // 4 x the decision of region 1
  // Region 1 is the flat part of the arc, where x moves on every step. Radii 2 and 1 give (0, 1)
  // and (1, 1) here, and (2, 0) from the second loop.
  while (b2 * x <= a2 * y) {
    step(static_cast<int>(x), static_cast<int>(y));
    if (d < 0) {
      d += 4 * b2 * (2 * x + 3);
    } else {
      d += 4 * b2 * (2 * x + 3) + 4 * a2 * (-2 * y + 2);
      --y;
    }
    ++x;
  }
  // Restarted from the point where region 1 ended, and also scaled by 4 so that the half step in x
  // stays whole.
  int64_t d2 = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
  while (y >= 0) {
    step(static_cast<int>(x), static_cast<int>(y));
    if (d2 > 0) {
      d2 += 4 * a2 * (-2 * y + 3);
    } else {
      d2 += 4 * b2 * (2 * x + 2) + 4 * a2 * (-2 * y + 3);
      ++x;
    }
    --y;
  }
}

}  // namespace

void GrEllipse(int x, int y, int xRadius, int yRadius, uint8_t c) {
  if (c > st().maxColor) return;
  GrSetColor(c);
  xRadius = std::abs(xRadius);
  yRadius = std::abs(yRadius);
  std::vector<std::pair<int, int>> pts;
  ellipseScan(xRadius, yRadius, [&](int i, int j) { pts.emplace_back(i, j); });
  // Sorting brings equal points together, which unique needs in order to drop them.
  std::sort(pts.begin(), pts.end());
  pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
  for (auto [i, j] : pts) {
    // Each point once, so that an XOR outline erases cleanly.
    plot(x + i, y + j, c);
    // A point on an axis is its own mirror image, so the tests on i and j keep it from being
    // plotted twice.
    if (i) plot(x - i, y + j, c);
    if (j) plot(x + i, y - j, c);
    if (i && j) plot(x - i, y - j, c);
  }
  touch();
}

void GrFillEllipse(int x, int y, int xRadius, int yRadius, uint8_t c) {
  if (c > st().maxColor) return;
  GrSetColor(c);
  xRadius = std::abs(xRadius);
  yRadius = std::abs(yRadius);
  std::vector<int> span(static_cast<size_t>(yRadius) + 1, -1);
  // The flat part of the arc gives several i for one row, and the widest one bounds the fill.
  ellipseScan(xRadius, yRadius, [&](int i, int j) { span[j] = std::max(span[j], i); });
  GrSetPatternOrigin(x, y);
  for (int j = yRadius; j >= 1; --j) {
    if (span[j] < 0) continue;
    GrFillRect(x - span[j], y - j, x + span[j], y - j);
    GrFillRect(x - span[j], y + j, x + span[j], y + j);
  }
  // The centre row is drawn apart from the mirrored pairs, once only, which matters under XOR.
  GrFillRect(x - xRadius, y, x + xRadius, y);
}

// Zero means inverted corners or an image too large. For 16 by 10 pixels the planar size is 10 * 2
// * 4 + 5 = 85 bytes, and in kind 2 it is 164.
uint16_t GrImageSize(int x1, int y1, int x2, int y2) {
  if (x2 < x1 || y2 < y1) return 0;
  int64_t n;
  if (st().kind == 2)
    n = int64_t(x2 - x1 + 1) * (y2 - y1 + 1) + 4;
  else
    n = int64_t(y2 - y1 + 1) * ((x2 - x1) / 8 + 1) * 4 + 5;
  return n >= 65534 ? 0 : static_cast<uint16_t>(n);
}

void GrGetImage(int x1, int y1, int x2, int y2, uint8_t* buf) {
  auto& s = st();
  if (!buf || GrImageSize(x1, y1, x2, y2) == 0) return;
  int w = x2 - x1 + 1, h = y2 - y1 + 1;
  wr16(buf, w);
  wr16(buf + 2, h);
  uint8_t* rows = buf + 4;
  // The header keeps the full size while only the clipped part is read; the pixels outside the
  // window are stored as 0.
  int cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
  bool any = clipArea(cx1, cy1, cx2, cy2);
  if (s.kind == 2) {
    std::memset(rows, 0, static_cast<size_t>(w) * h);
    if (!any) return;
    for (int y = cy1; y <= cy2; ++y)
      for (int x = cx1; x <= cx2; ++x)
        rows[static_cast<size_t>(y - y1) * w + (x - x1)] = GrGetPixel(x, y);
    return;
  }
  int bpp = (w + 7) / 8;
  // Clearing is also needed because the plane bits are only ORed in below.
  std::memset(rows, 0, static_cast<size_t>(bpp) * 4 * h);
  if (!any) return;
  for (int y = cy1; y <= cy2; ++y) {
    uint8_t* row = rows + static_cast<size_t>(y - y1) * bpp * 4;
    for (int x = cx1; x <= cx2; ++x) {
      uint8_t p = GrGetPixel(x, y);
      int bx = x - x1;
      // A row holds plane 0 first, then planes 1 to 3. For w = 10, pixel 9 of plane 2 is byte 2 *
      // 2 + 1 = 5 with mask 0x40.
      for (int plane = 0; plane < 4; ++plane)
        if (p & (1 << plane))
          row[plane * bpp + (bx >> 3)] |= static_cast<uint8_t>(0x80 >> (bx & 7));
    }
  }
}

void GrPutImage(int x, int y, const uint8_t* buf) {
  auto& s = st();
  if (!buf) return;
  int w = rd16(buf), h = rd16(buf + 2);
  // Refuses a header whose size GrGetImage would not have stored. The layout follows the current
  // kind, so an image must come from a mode of the same kind.
  if (w <= 0 || h <= 0 || GrImageSize(0, 0, w - 1, h - 1) == 0) return;
  int x1 = x, y1 = y, x2 = x + w - 1, y2 = y + h - 1;
  if (!clipArea(x1, y1, x2, y2)) return;
  const uint8_t* rows = buf + 4;
  int bpp = (w + 7) / 8;
  for (int py = y1; py <= y2; ++py) {
    for (int px = x1; px <= x2; ++px) {
      int bx = px - x;
      uint8_t c;
      if (s.kind == 2) {
        c = rows[static_cast<size_t>(py - y) * w + bx];
      } else {
        const uint8_t* row = rows + static_cast<size_t>(py - y) * bpp * 4;
        c = 0;
        for (int plane = 0; plane < 4; ++plane)
          if (row[plane * bpp + (bx >> 3)] & (0x80 >> (bx & 7)))
            c |= static_cast<uint8_t>(1 << plane);
      }
      // Goes through the write operation, so putting the same image twice with XOR restores the
      // screen.
      plotRaw(px, py, c);
    }
  }
  touch();
}

// One plane in any mode: 10 by 3 pixels take 2 * 3 + 5 = 11 bytes, and 0 again marks a size that
// is refused.
uint16_t GrBitmapSize(int x1, int y1, int x2, int y2) {
  if (x2 < x1 || y2 < y1) return 0;
  int64_t n = int64_t((x2 - x1) / 8 + 1) * (y2 - y1 + 1) + 5;
  return n >= 65534 ? 0 : static_cast<uint16_t>(n);
}

void GrDrawBitmap(int x, int y, const uint8_t* bmp, uint8_t c) { drawBits(x, y, bmp, true, c); }
void GrDrawBitmapInverse(int x, int y, const uint8_t* bmp, uint8_t c) {
  drawBits(x, y, bmp, false, c);
}
void GrDrawBitmapOpaque(int x, int y, const uint8_t* bmp, uint8_t fg, uint8_t bg) {
  // The two passes cover separate sets of pixels, so each pixel is written once and the write
  // operation applies once.
  drawBits(x, y, bmp, false, bg);
  drawBits(x, y, bmp, true, fg);
}

// Both x ends are inclusive. bitOffset is the number of bits to skip at the start of each row, and
// the unnamed argument is ignored.
void GrBeginBitmapRows(int x1, int x2, int y, int, int bitOffset) {
  auto& s = st();
  s.rowX1 = x1;
  s.rowX2 = x2;
  s.rowY = y;
  s.rowSkip = bitOffset;
}

void GrBitmapRow(const uint8_t* row, uint8_t c) {
  auto& s = st();
  if (row && s.rowY >= s.clipY1 && s.rowY <= s.clipY2) {
    for (int x = s.rowX1; x <= s.rowX2; ++x) {
      // With an offset of 3, the pixel at rowX1 comes from byte 0, mask 0x10.
      int b = x - s.rowX1 + s.rowSkip;
      if ((row[b >> 3] & (0x80 >> (b & 7))) && inClip(x, s.rowY)) plotRaw(x, s.rowY, c);
    }
    touch();
  }
  // Advances for null and clipped rows too, which keeps later rows in step, but stops at the
  // bottom line.
  if (s.rowY < s.maxY) ++s.rowY;
}

// Copies raw bytes, ignoring the write operation. The clip window limits the destination only.
void GrCopyRect(int srcPage, int x1, int y1, int x2, int y2, int dstPage, int dx, int dy) {
  auto& s = st();
  const uint8_t* src = pageData(srcPage);
  uint8_t* dst = pageData(dstPage);
  if (!src || !dst) return;
  // The source within the screen.
  if (x1 < 0) {
    // The destination moves by the amount cut off: x1 = -5 with dx = 10 becomes 0 and 15.
    dx -= x1;
    x1 = 0;
  }
  if (y1 < 0) {
    dy -= y1;
    y1 = 0;
  }
  x2 = std::min(x2, s.maxX);
  y2 = std::min(y2, s.maxY);
  if (x1 > x2 || y1 > y2) return;
  // The destination within the clip window.
  int ex1 = dx, ey1 = dy, ex2 = dx + (x2 - x1), ey2 = dy + (y2 - y1);
  int ox = ex1, oy = ey1;
  if (!clipArea(ex1, ey1, ex2, ey2)) return;
  int w = ex2 - ex1 + 1, h = ey2 - ey1 + 1;
  // What the window cut from the top left is skipped in the source too: a destination x of -4
  // clipped to 0 starts 4 pixels further in.
  int sx = x1 + (ex1 - ox), sy = y1 + (ey1 - oy);
  // Through a copy, which is the safe direction for every overlap.
  std::vector<uint8_t> tmp(static_cast<size_t>(w) * h);
  for (int r = 0; r < h; ++r)
    std::memcpy(&tmp[static_cast<size_t>(r) * w], src + static_cast<size_t>(sy + r) * width() + sx,
                w);
  for (int r = 0; r < h; ++r)
    std::memcpy(dst + static_cast<size_t>(ey1 + r) * width() + ex1,
                &tmp[static_cast<size_t>(r) * w], w);
  touch();
}

}  // namespace gw
