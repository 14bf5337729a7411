// Views that draw stored bitmaps: an image of up to three bitmaps over each
// other (a mask painted solid through its 0-bits, a glyph XORed in, a colour
// picture), and the mouse cursor shapes, whose origin is the hot spot. The
// layer's built-in images and cursors are made once at start-up.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/view.h"
#include "gw/stream.h"

namespace gw {

using Bitmap = std::vector<uint8_t>;  // 16-bit width, 16-bit height, rows

class TGwImage : public fw::TView, public TStreamable {
 public:
  static constexpr uint16_t kStreamId = 1002;
  // Parts are shared, not copied (the built-in bitmaps); null for none.
  TGwImage(const fw::TRect& bounds, const uint8_t* mask, const uint8_t* glyph,
           const uint8_t* picture);
  // Parts owned by the image.
  TGwImage(const fw::TRect& bounds, Bitmap mask, Bitmap glyph, Bitmap picture);
  static TStreamable* load(TStream& s);

  uint16_t streamId() const override { return kStreamId; }
  void store(TStream& s) const override;
  void draw() override;
  const fw::TPalette& getPalette() const override;

  const uint8_t* mask = nullptr;
  const uint8_t* glyph = nullptr;
  const uint8_t* picture = nullptr;

 protected:
  void loadParts(TStream& s);
  void storeParts(TStream& s) const;
  Bitmap ownMask, ownGlyph, ownPicture;
};

// Draws an image's parts with their top left at screen (x, y).
void DrawImage(int x, int y, TGwImage& image);

class TGwCursor : public TGwImage {
 public:
  static constexpr uint16_t kStreamId = 1003;
  TGwCursor(int hotX, int hotY, const uint8_t* mask, const uint8_t* glyph);
  TGwCursor(int hotX, int hotY, Bitmap mask, Bitmap glyph);
  ~TGwCursor() override;
  static TStreamable* load(TStream& s);
  static bool alive(const TGwCursor* c);

  uint16_t streamId() const override { return kStreamId; }
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
  virtual void tick(int32_t ticks);

 private:
  void fitSize();
  void enlist();
};

// The built-in images (0..9) and cursors.
enum : int {
  imSmallDown,
  imSmallUp,
  imFlatRight,
  imFlatLeft,
  imFlatDown,
  imFlatUp,
  imRaisedRight,
  imRaisedLeft,
  imRaisedDown,
  imRaisedUp
};
TGwImage* BuiltInImage(int index);
TGwCursor* ArrowCursor();
TGwCursor* ClockCursor();
void InitBuiltInImages();

extern TGwCursor* DefaultCursor;
extern TGwCursor* WaitCursor;

}  // namespace gw
