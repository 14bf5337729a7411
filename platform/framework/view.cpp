// TView: geometry, drawing entry points, cursor, events, state and commands.
#include "framework/view.h"

#include <algorithm>
#include <cstring>

#include "framework/group.h"
#include "framework/text_backend.h"

namespace fw {

// Gives views their geometry, state flags, events and place among siblings, while painting,
// dragging and palette lookup go through the table that routines() returns. Changes of visibility
// or order end in drawShow, drawHide or drawUnderRect, which repaint the affected part of the
// owner. Events are fetched and put back by climbing the owner chain. Siblings form a ring: the
// owner's last is the rearmost view, and its next is the front one. The command set, shadow
// settings and theTopView are static and so shared by all views.
TCommandSet TView::curCommandSet = TCommandSet::all();
bool TView::commandSetChanged = false;
TPoint TView::shadowSize{2, 1};
uint8_t TView::shadowAttr = 0x08;
uint8_t TView::errorAttr = 0xCF;
TView* TView::theTopView = nullptr;

TView::TView(const TRect& bounds) { setBounds(bounds); }

TView::~TView() = default;

TRect TView::getBounds() const { return TRect(origin, origin + size); }
TRect TView::getExtent() const { return TRect(0, 0, size.x, size.y); }

// Clips in the owner's coordinates, then shifts to the view's own: bounds (5,2)-(15,8) under a
// clip of (0,0)-(10,10) give (0,0)-(5,6).
TRect TView::getClipRect() const {
  TRect r = getBounds();
  if (owner) r.intersect(owner->clip);
  r.move(-origin.x, -origin.y);
  return r;
}

void TView::setBounds(const TRect& bounds) {
  origin = bounds.a;
  size = bounds.b - bounds.a;
}

void TView::changeBounds(const TRect& bounds) {
  setBounds(bounds);
  drawView();
}

void TView::sizeLimits(TPoint& min, TPoint& max) {
  min = {0, 0};
  if (owner)
    max = owner->size;
  else
    max = {0x7FFF, 0x7FFF};
}

void TView::calcBounds(TRect& bounds, TPoint delta) {
  routines().viewCalcBounds(*this, bounds, delta);
}
void TView::locate(TRect& bounds) { routines().viewLocate(*this, bounds); }

void TView::moveTo(int x, int y) {
  TRect r(x, y, x + size.x, y + size.y);
  locate(r);
}

void TView::growTo(int x, int y) {
  TRect r(origin.x, origin.y, origin.x + x, origin.y + y);
  locate(r);
}

void TView::dragView(TEvent& event, uint8_t mode, TRect& limits, TPoint minSize, TPoint maxSize) {
  routines().viewDragView(*this, event, mode, limits, minSize, maxSize);
}

// The view's own origin is added too, so p is in the view's local coordinates.
TPoint TView::makeGlobal(TPoint p) const {
  for (const TView* v = this; v; v = v->owner) p += v->origin;
  return p;
}

TPoint TView::makeLocal(TPoint p) const {
  for (const TView* v = this; v; v = v->owner) p -= v->origin;
  return p;
}

bool TView::mouseInView(TPoint mouse) const { return getExtent().contains(makeLocal(mouse)); }

bool TView::containsMouse(const TEvent& event) const {
  return (state & sfVisible) && mouseInView(event.mouse.where);
}

void TView::draw() { routines().viewDraw(*this); }

void TView::drawView() {
  if (exposed()) {
    draw();
    if (state & sfFocused) resetCursor();
  }
}

// Stops at the first cell that isn't hidden, and a shadowed cell counts. Only a fully covered view
// costs a test of every cell.
bool TView::exposed() const {
  if (!(state & sfExposed) || size.x <= 0 || size.y <= 0) return false;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) {
      TPoint s;
      if (text::cellShows(*this, x, y, s) != text::CellShow::Hidden) return true;
    }
  return false;
}

void TView::drawHide(TView* lastView) { drawUnderView((state & sfShadow) != 0, lastView); }

void TView::drawShow(TView* lastView) {
  drawView();
  if (state & sfShadow) drawUnderView(true, lastView);
}

void TView::drawUnderRect(TRect& r, TView* lastView) {
  routines().viewDrawUnderRect(*this, r, lastView);
}

void TView::drawUnderView(bool doShadow, TView* lastView) {
  TRect r = getBounds();
  if (doShadow) {
    r.b += shadowSize;
  }
  drawUnderRect(r, lastView);
}

void TView::writeBuf(int x, int y, int w, int h, const TDrawBuffer& b) {
  // Rows of `w` cells, one after the other in the buffer.
  for (int j = 0; j < h; ++j) {
    int off = j * w;
    // Rows are packed w cells apart, so the first row that would run past the buffer ends the
    // drawing.
    if (off + w > TDrawBuffer::kMax) break;
    routines().writeCells(*this, x, y + j, w, &b.data[static_cast<size_t>(off)]);
  }
}

// Repeats the same buffer row h times, unlike writeBuf, which moves on through the buffer.
void TView::writeLine(int x, int y, int w, int h, const TDrawBuffer& b) {
  w = std::min(w, TDrawBuffer::kMax);
  for (int j = 0; j < h; ++j) routines().writeCells(*this, x, y + j, w, b.data.data());
}

void TView::writeChar(int x, int y, uint8_t c, uint8_t color, int count) {
  TDrawBuffer b;
  b.moveChar(0, c, mapColor(color), count);
  writeLine(x, y, count, 1, b);
}

void TView::writeStr(int x, int y, std::string_view str, uint8_t color) {
  TDrawBuffer b;
  int n = b.moveStr(0, str, mapColor(color));
  writeLine(x, y, n, 1, b);
}

// An empty palette makes viewGetColor hand the index unchanged to the owner.
const TPalette& TView::getPalette() const {
  static const TPalette none;
  return none;
}

uint16_t TView::getColor(uint16_t color) { return routines().viewGetColor(*this, color); }

uint8_t TView::mapColor(uint8_t index) { return static_cast<uint8_t>(getColor(index) & 0xFF); }

void TView::setCursor(int x, int y) {
  cursor = {x, y};
  if (state & sfFocused) resetCursor();
}

void TView::showCursor() { setState(sfCursorVis, true); }
void TView::hideCursor() { setState(sfCursorVis, false); }
void TView::normalCursor() { setState(sfCursorIns, false); }
void TView::blockCursor() { setState(sfCursorIns, true); }
void TView::resetCursor() { routines().viewResetCursor(*this); }

void TView::handleEvent(TEvent& event) {
  if (event.what == evMouseDown && !(state & (sfSelected | sfDisabled)) &&
      (options & ofSelectable)) {
    select();
    // Without ofFirstClick the click that selects the view is used up, so it does nothing else.
    if (!(options & ofFirstClick)) clearEvent(event);
  }
}

void TView::getEvent(TEvent& event) {
  if (owner)
    owner->getEvent(event);
  else
    event.what = evNothing;
}

void TView::putMessage(TEvent& event, uint16_t what, uint16_t command, void* info) {
  event.what = what;
  event.message.command = command;
  event.message.infoPtr = info;
  putEvent(event);
}

void TView::putEvent(TEvent& event) {
  if (owner) owner->putEvent(event);
}

// Leaves the view in infoPtr, which message() returns to the sender as the one that took the
// event.
void TView::clearEvent(TEvent& event) {
  event.what = evNothing;
  event.message.infoPtr = this;
}

bool TView::eventAvail() {
  TEvent e;
  getEvent(e);
  if (e.what != evNothing) putEvent(e);
  return e.what != evNothing;
}

// A button release ends the wait whatever the mask, and gives false. Other events outside the mask
// are dropped, and evNothing keeps the loop running, so the owner chain must supply events.
bool TView::mouseEvent(TEvent& event, uint16_t mask) {
  do {
    getEvent(event);
  } while (!(event.what & (mask | evMouseUp)));
  return event.what != evMouseUp;
}

void TView::keyEvent(TEvent& event) {
  do {
    getEvent(event);
  } while (event.what != evKeyDown);
}

void TView::setState(uint16_t aState, bool enable) {
  if (enable)
    state |= aState;
  else
    state = static_cast<uint16_t>(state & ~aState);
  // Without an owner only the flag changes; there is nothing to repaint or notify.
  if (!owner) return;
  // Compares the whole value, so a call with several flags combined sets the bits but triggers
  // none of these effects.
  switch (aState) {
    case sfVisible:
      // Exposure must be set before drawShow, because drawView refuses to draw a view without it.
      if (owner->state & sfExposed) setState(sfExposed, enable);
      if (enable)
        drawShow(nullptr);
      else
        drawHide(nullptr);
      if (options & ofSelectable) owner->resetCurrent();
      break;
    case sfCursorVis:
    case sfCursorIns:
      if (state & sfFocused) resetCursor();
      break;
    case sfShadow:
      drawUnderView(true, nullptr);
      break;
    case sfFocused:
      resetCursor();
      message(owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
      break;
    default:
      break;
  }
}

void TView::select() {
  if (!(options & ofSelectable)) return;
  if (options & ofTopSelect) makeFirst();
  if (owner) owner->setCurrent(this, TGroup::normalSelect);
}

void TView::focus() { select(); }

void TView::show() {
  if (!(state & sfVisible)) setState(sfVisible, true);
}

void TView::hide() {
  if (state & sfVisible) setState(sfVisible, false);
}

void TView::makeFirst() { putInFrontOf(owner ? owner->first() : nullptr); }

void TView::putInFrontOf(TView* target) {
  // A view already directly in front of the target needs no move.
  if (!owner || target == this || target == next) return;
  if (target && target->owner != owner) return;
  if (!target && owner->last == this) return;
  TGroup* g = owner;
  bool visible = (state & sfVisible) != 0;
  TRect r = getBounds();
  if (state & sfShadow) r.b += shadowSize;
  // Unlink without drawing, relink in front of target (null: at the back).
  TView* p = prev();
  if (g->last == this && p == this) {
    return;
  }
  // Closes the ring over the gap; if this was the rearmost view, the one before it takes over as
  // last.
  p->next = next;
  if (g->last == this) g->last = p;
  if (target) {
    // Looked up after unlinking. When the target is the front view, q is the group's last, so
    // linking in between makes this view the first while last stays put.
    TView* q = target->prev();
    q->next = this;
    next = target;
  } else {
    // The new rearmost view takes over the link from the old last to the front, which keeps the
    // ring closed.
    next = g->last->next;
    g->last->next = this;
    g->last = this;
  }
  ++g->changes;
  if (visible) drawUnderRect(r, nullptr);
}

TView* TView::nextView() const {
  if (!owner || this == owner->last) return nullptr;
  return next;
}

TView* TView::prevView() const {
  if (!owner || this == owner->first()) return nullptr;
  return prev();
}

// Walks the whole ring until it comes round to this view, so the view must be linked into a group.
TView* TView::prev() const {
  const TView* p = this;
  while (p->next != this) p = p->next;
  return const_cast<TView*>(p);
}

TView* TView::topView() {
  // An explicitly set top view wins; otherwise the nearest modal view up the chain, this one
  // included, or null.
  if (theTopView) return theTopView;
  TView* p = this;
  while (p && !(p->state & sfModal)) p = p->owner;
  return p;
}

uint16_t TView::execute() { return cmCancel; }

void TView::endModal(uint16_t command) {
  if (TView* t = topView()) t->endModal(command);
}

bool TView::valid(uint16_t) { return true; }

size_t TView::dataSize() { return 0; }
void TView::getData(void*) {}
void TView::setData(const void*) {}

void TView::shutDown() {
  // Hiding comes first, while the owner is still known, so that what lay behind the view is
  // repainted.
  hide();
  if (owner) owner->remove(this);
}

bool TView::commandEnabled(uint16_t command) { return curCommandSet.has(command); }

void TView::enableCommand(uint16_t command) {
  if (!curCommandSet.has(command)) {
    curCommandSet.enableCmd(command);
    commandSetChanged = true;
  }
}

void TView::disableCommand(uint16_t command) {
  // Commands above 255 are left alone and so can't be disabled this way.
  if (command <= 255 && curCommandSet.has(command)) {
    curCommandSet.disableCmd(command);
    commandSetChanged = true;
  }
}

void TView::enableCommands(const TCommandSet& commands) {
  TCommandSet s = curCommandSet;
  curCommandSet.enableCmd(commands);
  // Compares with the copy because the commands may all have been enabled already; the flag is
  // raised only for a real change.
  if (!(s == curCommandSet)) commandSetChanged = true;
}

void TView::disableCommands(const TCommandSet& commands) {
  TCommandSet s = curCommandSet;
  curCommandSet.disableCmd(commands);
  if (!(s == curCommandSet)) commandSetChanged = true;
}

void TView::getCommands(TCommandSet& commands) { commands = curCommandSet; }

void TView::setCommands(const TCommandSet& commands) {
  if (!(commands == curCommandSet)) commandSetChanged = true;
  curCommandSet = commands;
}

void TView::setCmdState(const TCommandSet& commands, bool enable) {
  if (enable)
    enableCommands(commands);
  else
    disableCommands(commands);
}

void destroy(TView* p) {
  if (!p) return;
  // Must precede the delete: it takes the view out of its owner's ring, which would otherwise keep
  // a dangling pointer.
  p->shutDown();
  delete p;
}

// Delivers the event at once, without a queue. The result is null unless the receiver cleared the
// event; then it is whatever infoPtr holds, after clearEvent the view that handled it.
void* message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr) {
  if (!receiver) return nullptr;
  TEvent e;
  e.what = what;
  e.message.command = command;
  e.message.infoPtr = infoPtr;
  receiver->handleEvent(e);
  return e.what == evNothing ? e.message.infoPtr : nullptr;
}

}  // namespace fw
