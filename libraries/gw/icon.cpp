// Dialog icons and the dialog module's stream registrations.
#include "gw/icon.h"

#include "framework/group.h"
#include "gw/dialog_stream.h"
#include "gw/gauge.h"
#include "gw/primitives.h"
#include "gw/view_services.h"

namespace gw {

// Makes icons behave as a choice group through their owner. A mouse press sends the icon's value
// to the owner as a broadcast, and an icon that hears it selects itself on a match and deselects
// itself otherwise; setState then redraws and draw inverts. The stream order, shared by load and
// store, is view fields, parts, value.
TStreamable* TGwIcon::load(TStream& s) {
  auto* i = new TGwIcon(fw::TRect(0, 0, 0, 0), nullptr, nullptr, nullptr);
  LoadViewFields(s, *i);
  i->options |= ofGwPaletteRoot;
  i->loadParts(s);
  i->value = s.readWord();
  i->eventMask |= fw::evBroadcast;
  if (!s.ok()) {
    delete i;
    return nullptr;
  }
  return i;
}

void TGwIcon::store(TStream& s) const {
  StoreViewFields(s, *this);
  storeParts(s);
  s.writeWord(value);
}

void TGwIcon::draw() {
  TGwImage::draw();
  if (!(state & fw::sfSelected)) return;
  uint8_t op = GrGetWriteOp();
  GrSetWriteOp(opXor);
  // XOR with 255 inverts what TGwImage::draw has just painted, so the image must be drawn first;
  // the caller's write mode is put back afterwards.
  FillViewRect(getExtent(), 255, *this);
  GrSetWriteOp(op);
}

void TGwIcon::handleEvent(fw::TEvent& event) {
  fw::TView::handleEvent(event);
  if (event.what == fw::evMouseDown) {
    fw::TEvent e;
    e.what = fw::evBroadcast;
    e.message.command = cmGwIconChosen;
    e.message.infoPtr = nullptr;
    e.message.infoWord = value;
    // The pressed icon does not select itself here; it relies on the owner passing the broadcast
    // back to it.
    if (owner) owner->handleEvent(e);
    clearEvent(event);
  } else if (event.what == fw::evBroadcast && event.message.command == cmGwIconChosen) {
    setState(fw::sfSelected, event.message.infoWord == value);
  }
}

void TGwIcon::setState(uint16_t aState, bool enable) {
  bool was = state & fw::sfSelected;
  fw::TView::setState(aState, enable);
  // Compares the state before and after, so repeated choices of the same icon cause no redraw.
  if (((state & fw::sfSelected) != 0) != was) drawView();
}

void RegisterGwDialogs() {
  RegisterGwDialogRecords();
  RegisterType(TGwIcon::kStreamId, &TGwIcon::load);
  RegisterType(TGwGauge::kStreamId, &TGwGauge::load);
  RegisterType(TGwPercentGauge::kStreamId, &TGwPercentGauge::load);
}

}  // namespace gw
