// Progress gauges.
#include "gw/gauge.h"

#include <string>

#include "gw/font.h"
#include "gw/primitives.h"
#include "gw/view_services.h"

namespace gw {

using fw::TRect;

// Shows a value within a range as a two-coloured bar, optionally with the percentage written over
// it. New values arrive through setParams or, for gauges created with the broadcast flag, through
// a cmGaugeValue broadcast. Drawing asks position for the filled share of a given length.
TGwGauge::TGwGauge(const TRect& bounds, uint8_t aFlags) : fw::TView(bounds), flags(aFlags) {
  if (flags & gfGwBroadcast) eventMask |= fw::evBroadcast;
}

void TGwGauge::loadFields(TStream& s) {
  LoadViewFields(s, *this);
  value = static_cast<int16_t>(s.readWord());
  min = static_cast<int16_t>(s.readWord());
  max = static_cast<int16_t>(s.readWord());
  // The flags are not part of the stored record, so a loaded gauge draws horizontally.
  flags = 0;
}

TStreamable* TGwGauge::load(TStream& s) {
  auto* g = new TGwGauge(TRect(0, 0, 1, 1), 0);
  g->loadFields(s);
  if (!s.ok()) {
    delete g;
    return nullptr;
  }
  return g;
}

TStreamable* TGwPercentGauge::load(TStream& s) {
  auto* g = new TGwPercentGauge(TRect(0, 0, 1, 1));
  g->loadFields(s);
  if (!s.ok()) {
    delete g;
    return nullptr;
  }
  return g;
}

void TGwGauge::store(TStream& s) const {
  StoreViewFields(s, *this);
  s.writeWord(static_cast<uint16_t>(value));
  s.writeWord(static_cast<uint16_t>(min));
  s.writeWord(static_cast<uint16_t>(max));
}

const fw::TPalette& TGwGauge::getPalette() const {
  static const fw::TPalette p("\x1D\x1E", 2);
  return p;
}

void TGwGauge::setParams(int aValue, int aMin, int aMax) {
  GaugeParams p = NormalizeGauge(aValue, aMin, aMax);
  // Compared after normalizing, so repeated or equivalent settings cause no redraw.
  if (p == (GaugeParams{value, min, max})) return;
  value = p.value, min = p.min, max = p.max;
  drawView();
}

void TGwGauge::draw() {
  uint8_t full = static_cast<uint8_t>(getColor(1)), rest = static_cast<uint8_t>(getColor(2));
  if (flags & gfGwVertical) {
    // A vertical bar grows from the bottom: with height 100 and position 30, rows 70 to 99 are
    // filled.
    int p = position(size.y);
    FillViewRect(TRect(0, 0, size.x, size.y - p), rest, *this);
    FillViewRect(TRect(0, size.y - p, size.x, size.y), full, *this);
  } else {
    int p = position(size.x);
    FillViewRect(TRect(0, 0, p, size.y), full, *this);
    FillViewRect(TRect(p, 0, size.x, size.y), rest, *this);
  }
}

void TGwGauge::handleEvent(fw::TEvent& event) {
  fw::TView::handleEvent(event);
  if (event.what == fw::evBroadcast && event.message.command == cmGaugeValue) {
    // The cast keeps the sign, so FFFFh arrives as -1. The range stays as it was, and clearing the
    // event ends the broadcast at this gauge.
    setParams(static_cast<int16_t>(event.message.infoWord), min, max);
    clearEvent(event);
  }
}

void TGwPercentGauge::setParams(int aValue, int aMin, int aMax) {
  TGwGauge::setParams(aValue, aMin, aMax);
  // The base call may already have drawn the bar with the old percentage, so a changed one needs a
  // second draw.
  int16_t p = static_cast<int16_t>(position(100));
  if (p != percent) {
    percent = p;
    drawView();
  }
}

void TGwPercentGauge::draw() {
  TGwGauge::draw();
  std::string text = std::to_string(percent) + " %";
  TGwFont* f = GetViewFont(this);
  if (!f) return;
  int x = (size.x - StrWidth(text, f)) / 2, y = (size.y - f->getHeight()) / 2;
  // XOR with the difference of both colours swaps them: for 0Fh and 07h it is 08h, and 0Fh ^ 08h =
  // 07h. The text thus stays readable where the bar's edge crosses it. The previous write mode is
  // restored afterwards.
  uint8_t c = static_cast<uint8_t>(getColor(2) ^ getColor(1));
  uint8_t op = GrGetWriteOp();
  GrSetWriteOp(opXor);
  WriteViewTextAt(x, y, f, text, 0, c, c, *this);
  GrSetWriteOp(op);
}

}  // namespace gw
