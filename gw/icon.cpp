// The icon: its record, its inverted look when selected, the choice by click.
#include "gw/icon.h"

#include <utility>

#include "framework/group.h"
#include "gw/primitives.h"
#include "gw/view_services.h"

namespace gw {

TGwIcon::TGwIcon(const fw::TRect& bounds, const uint8_t* mask, const uint8_t* glyph,
                 const uint8_t* picture)
    : TGwImage(bounds, mask, glyph, picture) {
  // Without this bit the icon would not receive cmGwIconClicked, and a click on a neighbour would
  // leave it selected.
  eventMask |= fw::evBroadcast;
}

TGwIcon::TGwIcon(const fw::TRect& bounds, Bitmap mask, Bitmap glyph, Bitmap picture)
    : TGwImage(bounds, std::move(mask), std::move(glyph), std::move(picture)) {
  eventMask |= fw::evBroadcast;
}

TStreamable* TGwIcon::load(TStream& s) {
  auto* icon = new TGwIcon(fw::TRect(0, 0, 0, 0), nullptr, nullptr, nullptr);
  LoadViewFields(s, *icon);
  // LoadViewFields has just replaced the options, so the bit is set again.
  icon->options |= ofGwPaletteRoot;
  icon->loadParts(s);
  icon->value = s.readWord();
  return icon;
}

void TGwIcon::store(TStream& s) const {
  TGwImage::store(s);
  s.writeWord(value);
}

void TGwIcon::draw() {
  TGwImage::draw();
  if (!(state & fw::sfSelected)) return;
  DrawClipped(
      getExtent(),
      [](const fw::TRect& r) {
        // Write mode and fill are shared drawing state, so both are put back afterwards. XOR with
        // 0xFF flips every bit: 0x0F becomes 0xF0. The bar includes its last corner, hence the -1.
        const uint8_t op = GrGetWriteOp();
        const FillSave fill = GrGetFill();
        GrSetFillStyle(1, 0, 0);
        GrSetWriteOp(opXor);
        GrBar(r.a.x, r.a.y, r.b.x - 1, r.b.y - 1, 0xFF);
        GrSetWriteOp(op);
        GrRestoreFill(fill);
      },
      *this);
}

void TGwIcon::handleEvent(fw::TEvent& event) {
  TGwImage::handleEvent(event);
  if (event.what == fw::evMouseDown) {
    // The icon does not select itself here. The owner's broadcast brings the value back to the
    // branch below, where equal values select and others deselect; icons sharing a value light up
    // together.
    if (owner) {
      fw::TEvent e;
      e.what = fw::evBroadcast;
      e.message.command = cmGwIconClicked;
      e.message.infoPtr = nullptr;
      e.message.infoWord = value;
      owner->handleEvent(e);
    }
    clearEvent(event);
  } else if (event.what == fw::evBroadcast && event.message.command == cmGwIconClicked) {
    setState(fw::sfSelected, event.message.infoWord == value);
  }
}

void TGwIcon::setState(uint16_t aState, bool enable) {
  const bool was = state & fw::sfSelected;
  TGwImage::setState(aState, enable);
  // Redraws only when the selected bit really changed.
  if (bool(state & fw::sfSelected) != was) drawView();
}

}  // namespace gw
