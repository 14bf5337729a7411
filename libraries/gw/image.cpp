// Image views, mouse cursor shapes and the built-in bitmaps.
#include "gw/image.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>

#include "framework/program.h"
#include "gw/event_driver.h"
#include "gw/primitives.h"
#include "gw/view_services.h"

namespace gw {

// Draws layered bitmaps held as a four-byte header, low bytes first, followed by the rows. Drawing
// goes through raw pointers, which refer either to an image's own vectors or to storage kept
// elsewhere, so loading fills the vectors first and then sets the pointers. Cursors enter a set of
// live cursors when constructed and leave it when destroyed. The built-in shapes are made on the
// first request, which also sets these two globals.
TGwCursor* DefaultCursor = nullptr;
TGwCursor* WaitCursor = nullptr;

namespace {

// A function-local static is built on first use, so a cursor constructed during static
// initialisation can already enlist.
std::set<const TGwCursor*>& liveCursors() {
  static std::set<const TGwCursor*> s;
  return s;
}

// Null counts as width 0, which lets fitSize take the larger of two parts without testing either.
// Bytes 0x2C, 0x01 give 0x2C | 0x100 = 300.
int bw(const uint8_t* b) { return b ? b[0] | b[1] << 8 : 0; }
int bh(const uint8_t* b) { return b ? b[2] | b[3] << 8 : 0; }

// One stored part: width, height, rows; null when absent or unusable.
Bitmap loadPart(TStream& s, bool picture) {
  uint32_t w = s.readWord(), h = s.readWord();
  // Rows are padded to whole bytes: a width of 9 takes (9 - 1) / 8 + 1 = 2 bytes. A picture takes
  // four times as much. The 64-bit product cannot overflow with 16-bit sizes.
  uint64_t rows = uint64_t((w == 0 ? 0 : (w - 1) / 8 + 1)) * h * (picture ? 4 : 1);
  if (!s.ok()) return {};
  if (w == 0 || h == 0 || rows + 5 >= 65534) {
    // Skipping the rows keeps the stream in step, so the next part is read from its own header.
    // The largest part kept has 65528 bytes of rows.
    s.skip(rows);  // the part is dropped; the image draws without it
    return {};
  }
  Bitmap b(4 + rows);
  b[0] = static_cast<uint8_t>(w);
  b[1] = static_cast<uint8_t>(w >> 8);
  b[2] = static_cast<uint8_t>(h);
  b[3] = static_cast<uint8_t>(h >> 8);
  s.read(b.data() + 4, rows);
  // A short read yields an empty bitmap, which ptr turns into an absent part rather than a
  // half-filled one.
  return s.ok() ? b : Bitmap{};
}

// The caller must have tested p for null, since the rows are read from p + 4 regardless. The
// layout must match loadPart: width, height, rows.
void storePart(TStream& s, const uint8_t* p, bool picture) {
  int w = bw(p), h = bh(p);
  s.writeWord(static_cast<uint16_t>(w));
  s.writeWord(static_cast<uint16_t>(h));
  s.write(p + 4, static_cast<size_t>((w - 1) / 8 + 1) * h * (picture ? 4 : 1));
}

// Drawing takes null to mean an absent part, so an empty vector must not hand out its data
// pointer.
const uint8_t* ptr(const Bitmap& b) { return b.empty() ? nullptr : b.data(); }

// The length is passed because the first entry is a zero byte, where a plain C string would end.
const fw::TPalette kImagePalette("\x00\x0F", 2);

}  // namespace

TGwImage::TGwImage(const fw::TRect& bounds, const uint8_t* m, const uint8_t* g, const uint8_t* p)
    : fw::TView(bounds), mask(m), glyph(g), picture(p) {
  options |= ofGwPaletteRoot;
}

TGwImage::TGwImage(const fw::TRect& bounds, Bitmap m, Bitmap g, Bitmap p)
    : fw::TView(bounds), ownMask(std::move(m)), ownGlyph(std::move(g)), ownPicture(std::move(p)) {
  options |= ofGwPaletteRoot;
  // The pointers refer to the vectors' storage, so they are taken after the moves; changing a
  // vector later means setting its pointer again.
  mask = ptr(ownMask);
  glyph = ptr(ownGlyph);
  picture = ptr(ownPicture);
}

void TGwImage::loadParts(TStream& s) {
  // A braced list is evaluated left to right, so the three presence words are read in stream
  // order; function arguments would not guarantee that.
  uint32_t has[3] = {s.readLong(), s.readLong(), s.readLong()};
  if (has[0]) ownMask = loadPart(s, false);
  if (has[1]) ownGlyph = loadPart(s, false);
  if (has[2]) ownPicture = loadPart(s, true);
  // Loading has given the vectors new storage, so the pointers are taken again. In a newly made
  // image a part that was absent or dropped becomes null.
  mask = ptr(ownMask);
  glyph = ptr(ownGlyph);
  picture = ptr(ownPicture);
}

void TGwImage::storeParts(TStream& s) const {
  // Presence words are 1: the writer's pointers would make builds differ.
  s.writeLong(mask ? 1 : 0);
  s.writeLong(glyph ? 1 : 0);
  s.writeLong(picture ? 1 : 0);
  if (mask) storePart(s, mask, false);
  if (glyph) storePart(s, glyph, false);
  if (picture) storePart(s, picture, true);
}

TStreamable* TGwImage::load(TStream& s) {
  auto* im = new TGwImage(fw::TRect(0, 0, 0, 0), nullptr, nullptr, nullptr);
  LoadViewFields(s, *im);
  im->options |= ofGwPaletteRoot;
  im->loadParts(s);
  return im;
}

void TGwImage::store(TStream& s) const {
  StoreViewFields(s, *this);
  storeParts(s);
}

const fw::TPalette& TGwImage::getPalette() const { return kImagePalette; }

void TGwImage::draw() {
  fw::TPoint o = ScreenOrigin(*this);
  DrawClipped(
      getExtent(), [&](const fw::TRect&) { DrawImage(o.x, o.y, *this); }, *this);
}

void DrawImage(int x, int y, TGwImage& im) {
  uint8_t op = GrGetWriteOp();
  // Asks for two palette entries in one call: the low byte of the result colours the glyph, the
  // high byte the mask.
  uint16_t c = im.getColor(0x0102);
  uint8_t lo = static_cast<uint8_t>(c), hi = static_cast<uint8_t>(c >> 8);
  if (im.mask) {
    GrSetWriteOp(opReplace);
    GrDrawBitmapInverse(x, y, im.mask, hi);
  }
  if (im.glyph) {
    // The glyph must follow the mask: over ground painted hi it shows as hi ^ lo, which is lo when
    // hi is 0.
    GrSetWriteOp(opXor);
    GrDrawBitmap(x, y, im.glyph, lo);
  }
  if (im.picture) {
    // With a mask the picture is combined with the ground just painted; without one it replaces
    // what is on the screen.
    GrSetWriteOp(im.mask ? opXor : opReplace);
    GrPutImage(x, y, im.picture);
  }
  GrSetWriteOp(op);
}

TGwCursor::TGwCursor(int hotX, int hotY, const uint8_t* m, const uint8_t* g)
    : TGwImage(fw::TRect(0, 0, 1, 1), m, g, nullptr) {
  // The origin holds the hot spot instead of a position in an owner; draw subtracts it from the
  // mouse position. The 1 by 1 bounds are placeholders until fitSize runs.
  origin = {hotX, hotY};
  fitSize();
  enlist();
}

TGwCursor::TGwCursor(int hotX, int hotY, Bitmap m, Bitmap g)
    : TGwImage(fw::TRect(0, 0, 1, 1), std::move(m), std::move(g), Bitmap{}) {
  origin = {hotX, hotY};
  fitSize();
  enlist();
}

void TGwCursor::fitSize() { size = {std::max(bw(mask), bw(glyph)), std::max(bh(mask), bh(glyph))}; }

void TGwCursor::enlist() {
  eventMask = 0xFF00;
  liveCursors().insert(this);
}

TGwCursor::~TGwCursor() {
  // Bindings and both globals are cleared before the driver is asked, so that
  // SetMouseCursor(DefaultCursor) below cannot hand this dying cursor back to it.
  ForgetCursorBindings(this);
  if (DefaultCursor == this) DefaultCursor = nullptr;
  if (WaitCursor == this) WaitCursor = nullptr;
  if (GetMouseCursor() == this) {
    // Hand the driver another shape while this one is still whole, then let
    // the next mouse move choose the cursor of the view under the mouse.
    SetMouseCursor(DefaultCursor);
    // Covers the case where the driver still holds this cursor after the call above.
    if (GetMouseCursor() == this) SetMouseCursor(nullptr);
    if (fw::TProgram::application) {
      fw::TEvent e;
      e.what = fw::evMouseMove;
      e.mouse.where = MouseWhere;
      fw::TProgram::application->putEvent(e);
    }
  }
  liveCursors().erase(this);
}

// Only the address is compared, so a pointer to a destroyed cursor may be passed. A new cursor at
// the same address counts as alive.
bool TGwCursor::alive(const TGwCursor* c) { return liveCursors().count(c) != 0; }

TStreamable* TGwCursor::load(TStream& s) {
  auto* c = new TGwCursor(0, 0, nullptr, nullptr);
  LoadViewFields(s, *c);
  c->options |= ofGwPaletteRoot;
  c->loadParts(s);
  c->eventMask = 0xFF00;
  return c;
}

void TGwCursor::draw() {
  if (MouseCursorHidden()) return;
  // Puts the hot spot on the mouse position: a hot spot of (7, 7) with the mouse at (100, 50)
  // draws from (93, 43).
  DrawImage(MouseWhere.x - origin.x, MouseWhere.y - origin.y, *this);
}

void TGwCursor::handleEvent(fw::TEvent& event) {
  if (event.what == fw::evBroadcast && event.message.command == cmTimerTick) {
    tick(event.message.infoLong);
    clearEvent(event);
  }
}

// Plain cursors ignore ticks; a subclass overrides this to react to the timer.
void TGwCursor::tick(int32_t) {}

namespace {

// Sizes must fit in one byte, as the high header bytes are fixed at 0, and the number of rows must
// equal h.
Bitmap bytes(int w, int h, std::initializer_list<uint8_t> rows) {
  Bitmap b = {static_cast<uint8_t>(w), 0, static_cast<uint8_t>(h), 0};
  for (uint8_t r : rows) b.push_back(r);
  return b;
}

Bitmap words(int w, int h, std::initializer_list<uint16_t> rows) {
  Bitmap b = {static_cast<uint8_t>(w), 0, static_cast<uint8_t>(h), 0};
  for (uint16_t r : rows) {
    // Each 16-pixel row is stored high byte first, unlike the header: 0x3FFF becomes 0x3F, 0xFF.
    b.push_back(static_cast<uint8_t>(r >> 8));
    b.push_back(static_cast<uint8_t>(r));
  }
  return b;
}

// The built-in images and cursors share the bytes of these vectors, so a vector must not change
// once its image has been made.
struct BuiltIns {
  std::array<Bitmap, 10> masks, glyphs;
  std::array<TGwImage*, 10> images{};
  Bitmap arrowMask, arrowGlyph, clockMask, clockGlyph;
  TGwCursor* arrow = nullptr;
  TGwCursor* clock = nullptr;
};

BuiltIns& builtIns() {
  static BuiltIns b;
  return b;
}

}  // namespace

void InitBuiltInImages() {
  auto& b = builtIns();
  // The arrow is set after all the bitmaps, so it marks the work as done; a second run would
  // replace vectors that images point into.
  if (b.arrow) return;
  b.masks[0] = bytes(8, 4, {0x01, 0x83, 0xC7, 0xEF});
  b.masks[1] = bytes(8, 4, {0xEF, 0xC7, 0x83, 0x01});
  b.masks[2] = bytes(7, 7, {0xEF, 0xE7, 0x03, 0x01, 0x03, 0xE7, 0xEF});
  b.masks[3] = bytes(7, 7, {0xEF, 0xCF, 0x81, 0x01, 0x81, 0xCF, 0xEF});
  b.masks[4] = bytes(7, 7, {0xC7, 0xC7, 0xC7, 0x01, 0x83, 0xC7, 0xEF});
  b.masks[5] = bytes(7, 7, {0xEF, 0xC7, 0x83, 0x01, 0xC7, 0xC7, 0xC7});
  b.masks[6] = bytes(8, 8, {0xE7, 0xEB, 0x0D, 0x7E, 0x7E, 0x0D, 0xEB, 0xE7});
  b.glyphs[6] = bytes(8, 8, {0x00, 0x00, 0x00, 0x00, 0x01, 0x72, 0x04, 0x08});
  b.masks[7] = bytes(8, 8, {0xE7, 0xDF, 0xB0, 0x7E, 0x7E, 0xB0, 0xF7, 0xF7});
  b.glyphs[7] = bytes(8, 8, {0x00, 0x00, 0x00, 0x00, 0x01, 0x0F, 0x08, 0x08});
  b.masks[8] = bytes(8, 8, {0xC3, 0xDB, 0xDB, 0x18, 0x7E, 0xBD, 0xDB, 0xE7});
  b.glyphs[8] = bytes(8, 8, {0x00, 0x04, 0x04, 0x00, 0x01, 0x02, 0x04, 0x08});
  b.masks[9] = bytes(8, 8, {0xE7, 0xDF, 0xBF, 0x7F, 0x18, 0xDB, 0xDB, 0xC3});
  b.glyphs[9] = bytes(8, 8, {0x00, 0x00, 0x00, 0x00, 0x07, 0x04, 0x04, 0x0C});
  for (int i = 0; i < 10; ++i) {
    // View sizes are set apart from the bitmap headers: images 0 and 1 are 7 wide over masks
    // stored as 8 wide.
    int w = i < 2 ? 7 : i < 6 ? 7 : 8, h = i < 2 ? 4 : i < 6 ? 7 : 8;
    // Images 0 to 5 have no glyph; ptr turns their empty vectors into null.
    b.images[i] = new TGwImage(fw::TRect(0, 0, w, h), ptr(b.masks[i]), ptr(b.glyphs[i]), nullptr);
  }
  b.arrowMask = words(16, 16,
                      {0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F, 0x003F,
                       0x001F, 0x01FF, 0x00FF, 0x30FF, 0x707F, 0xF87F, 0xF9FF});
  b.arrowGlyph = words(16, 16,
                       {0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00, 0x7E00, 0x7F00, 0x7F80,
                        0x7C00, 0x6C00, 0x4E00, 0x0600, 0x0700, 0x0200, 0x0000});
  b.clockMask = words(16, 15,
                      {0xF833, 0xE001, 0xC001, 0x8003, 0x8003, 0x0001, 0x0001, 0x0001, 0x0001,
                       0x0001, 0x8003, 0x8003, 0xC007, 0xE00F, 0xF83F});
  b.clockGlyph = words(16, 15,
                       {0x0000, 0x0008, 0x07C4, 0x1FF0, 0x1FF0, 0x3FF8, 0x3EF8, 0x3C08, 0x3EF8,
                        0x3FF8, 0x1FF0, 0x1FF0, 0x07C0, 0x0000, 0x0000});
  b.arrow = new TGwCursor(0, 0, ptr(b.arrowMask), ptr(b.arrowGlyph));
  b.clock = new TGwCursor(7, 7, ptr(b.clockMask), ptr(b.clockGlyph));
  // The first initialisation overwrites whatever the globals held, so a program's own default
  // cursor has to be set after it.
  DefaultCursor = b.arrow;
  WaitCursor = b.clock;
}

TGwImage* BuiltInImage(int index) {
  InitBuiltInImages();
  // An index outside 0..9 gives null, which callers must test.
  return index >= 0 && index < 10 ? builtIns().images[index] : nullptr;
}

TGwCursor* ArrowCursor() {
  InitBuiltInImages();
  return builtIns().arrow;
}

TGwCursor* ClockCursor() {
  InitBuiltInImages();
  return builtIns().clock;
}

}  // namespace gw
