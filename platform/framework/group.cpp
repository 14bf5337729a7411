// TGroup: subview list, focus, event phases, modal loops, data transfer.
#include "framework/group.h"

#include <cstring>
#include <vector>

namespace fw {

// Keeps a group's subviews in z-order, tracks the current one, passes events to them and runs the
// modal loop. The list is circular: last is the rearmost view and last->next the frontmost, and
// changes counts insertions and removals so that a running forEach can notice them. In a modal
// group, execute() fetches events and gives them to handleEvent, which hands them on according to
// phase. Drawing, resizing and state changes go through the routines() table.
TGroup::TGroup(const TRect& bounds) : TView(bounds) {
  options |= ofSelectable | ofBuffered;
  clip = getExtent();
  eventMask = 0xFFFF;
  routines().groupInit(*this);
}

TGroup::~TGroup() {
  // Subviews still owned are deleted with the group.
  while (last) {
    TView* p = first();
    remove(p);
    delete p;
  }
}

void TGroup::shutDown() {
  while (last) {
    TView* p = first();
    p->shutDown();
    // The subview's own shutDown() may already have taken it out of the group, hence the owner
    // test.
    if (p->owner == this) remove(p);
    delete p;
  }
  current = nullptr;
  TView::shutDown();
}

void TGroup::insert(TView* p) { insertBefore(p, first()); }

void TGroup::insertBefore(TView* p, TView* target) {
  // A view that still has an owner is refused; it must be removed from that group first.
  if (!p || p->owner) return;
  if (target && target->owner != this) return;
  if (p->options & ofCenterX) p->origin.x = (size.x - p->size.x) / 2;
  if (p->options & ofCenterY) p->origin.y = (size.y - p->size.y) / 2;
  uint16_t saveState = p->state;
  // The view is hidden while it is linked in and shown again only when its owner and neighbours
  // are set.
  p->hide();
  p->owner = this;
  if (!last) {
    p->next = p;
    last = p;
  } else if (!target) {
    // Without a target the view goes behind all the others and becomes last.
    p->next = last->next;
    last->next = p;
    last = p;
  } else {
    TView* q = target->prev();
    q->next = p;
    p->next = target;
  }
  ++changes;
  if (saveState & sfVisible) p->show();
  if (saveState & sfActive) p->setState(sfActive, true);
}

void TGroup::remove(TView* p) {
  if (!p || p->owner != this) return;
  uint16_t saveState = p->state;
  p->hide();
  TView* q = p->prev();
  // A view that is its own predecessor is the only one in the ring.
  if (q == p) {
    last = nullptr;
  } else {
    q->next = p->next;
    if (last == p) last = q;
  }
  if (current == p) current = nullptr;
  p->owner = nullptr;
  p->next = nullptr;
  ++changes;
  // hide() cleared the flag; setting it again lets a later insert show the view.
  if (saveState & sfVisible) p->state |= sfVisible;
  p->state = static_cast<uint16_t>(p->state & ~sfExposed);
  if (!current) resetCurrent();
}

bool TGroup::contains(const TView* p) const {
  if (!last) return false;
  const TView* q = last;
  do {
    q = q->next;
    if (q == p) return true;
  } while (q != last);
  return false;
}

void TGroup::forEach(const std::function<void(TView*)>& action) {
  if (!last) return;
  // The action may insert or remove views, so the walk uses a copy of the list. Once changes
  // differs, each view is looked up before it is touched, as it may have been removed and deleted;
  // views inserted meanwhile are not visited.
  std::vector<TView*> views;
  TView* p = last;
  do {
    p = p->next;
    views.push_back(p);
  } while (p != last);
  unsigned seen = changes;
  for (TView* v : views) {
    if (changes != seen && !contains(v)) continue;
    action(v);
  }
}

// Walks the live list, so test must not remove the view it is given and then return false:
// remove() clears the next pointer the walk needs.
TView* TGroup::firstThat(const std::function<bool(TView*)>& test) const {
  if (!last) return nullptr;
  TView* p = last;
  do {
    p = p->next;
    if (test(p)) return p;
  } while (p != last);
  return nullptr;
}

// Positions count from 1 in insertion order, as in at(); 0 means the view is not in the group.
int TGroup::indexOf(const TView* p) const {
  int i = 0;
  bool found = false;
  forEachInserted([&](TView* v) {
    if (found) return;
    ++i;
    if (v == p) found = true;
  });
  return found ? i : 0;
}

TView* TGroup::at(int index) const {
  TView* r = nullptr;
  int i = 0;
  forEachInserted([&](TView* v) {
    if (++i == index) r = v;
  });
  return r;
}

uint16_t TGroup::execView(TView* p) {
  if (!p) return cmCancel;
  TGroup* saveOwner = p->owner;
  TView* saveTopView = theTopView;
  TView* saveCurrent = current;
  theTopView = p;
  p->setState(sfModal, true);
  // A view without an owner joins the group only for this run and is removed afterwards; one that
  // already had an owner stays where it was.
  if (!saveOwner) insert(p);
  setCurrent(p, enterSelect);
  uint16_t ret = p->execute();
  if (!saveOwner && p->owner == this) remove(p);
  // The former current view may have left the group during the run, so it is looked up before it
  // is used.
  if (saveCurrent && contains(saveCurrent))
    setCurrent(saveCurrent, leaveSelect);
  else
    resetCurrent();
  p->setState(sfModal, false);
  theTopView = saveTopView;
  return ret;
}

// The inner loop runs until endModal() sets endState. If valid() refuses that command, endState is
// reset and the loop goes on.
uint16_t TGroup::execute() {
  do {
    endState = 0;
    do {
      TEvent e;
      getEvent(e);
      handleEvent(e);
      if (e.what != evNothing) eventError(e);
    } while (endState == 0);
  } while (!valid(endState));
  return endState;
}

void TGroup::endModal(uint16_t command) {
  if (state & sfModal)
    endState = command;
  else
    TView::endModal(command);
}

void TGroup::eventError(TEvent& event) {
  if (owner) owner->eventError(event);
}

void TGroup::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  auto handle = [&](TView* p) {
    // A handler that clears the event turns it into evNothing, which stops it from reaching the
    // remaining views.
    if (!p || event.what == evNothing) return;
    // Disabled views miss mouse and focused events but still receive broadcasts.
    if ((p->state & sfDisabled) && (event.what & (positionalEvents | focusedEvents))) return;
    if (phase == phPreProcess && !(p->options & ofPreProcess)) return;
    if (phase == phPostProcess && !(p->options & ofPostProcess)) return;
    if (event.what & p->eventMask) p->handleEvent(event);
  };
  if (event.what & focusedEvents) {
    phase = phPreProcess;
    forEach(handle);
    phase = phFocused;
    if (current && contains(current)) handle(current);
    phase = phPostProcess;
    forEach(handle);
    phase = phFocused;
  } else if (event.what & positionalEvents) {
    phase = phFocused;
    handle(firstThat([&](TView* p) { return p->containsMouse(event); }));
  } else if (event.what != evNothing) {
    phase = phFocused;
    forEach(handle);
  }
}

void TGroup::draw() { routines().groupDraw(*this); }

void TGroup::redraw() { drawSubViews(first(), nullptr); }

void TGroup::drawSubViews(TView* p, TView* bottom) {
  routines().groupDrawSubViews(*this, p, bottom);
}

void TGroup::changeBounds(const TRect& bounds) { routines().groupChangeBounds(*this, bounds); }

void TGroup::setState(uint16_t aState, bool enable) {
  routines().groupSetState(*this, aState, enable);
}

void TGroup::resetCursor() { routines().groupResetCursor(*this); }

void TGroup::awaken() {
  forEach([](TView* p) { p->awaken(); });
}

// enterSelect leaves the old view marked selected and leaveSelect does not mark the new one;
// execView uses the pair so that the former view keeps its mark during a modal run. The focus
// moves only if the group itself has it.
void TGroup::setCurrent(TView* p, selectMode mode) {
  if (current == p) return;
  lock();
  if (current && (state & sfFocused)) current->setState(sfFocused, false);
  if (mode != enterSelect && current) current->setState(sfSelected, false);
  if (mode != leaveSelect && p) p->setState(sfSelected, true);
  current = p;
  if (p && (state & sfFocused)) p->setState(sfFocused, true);
  unlock();
}

bool TGroup::focusNext(bool forwards) {
  // `forwards` follows the z-order list, towards earlier insertions; Tab
  // (forwards false) goes in insertion order.
  std::vector<TView*> order;
  forEachInserted([&](TView* v) { order.push_back(v); });
  if (order.empty()) return false;
  int n = static_cast<int>(order.size());
  int step = forwards ? -1 : 1;
  int start = -1;
  for (int i = 0; i < n; ++i)
    if (order[static_cast<size_t>(i)] == current) start = i;
  // With no current view, start is placed so that the first step lands on an end of the list: n -
  // 1 + 1 wraps to 0, and 0 - 1 wraps to n - 1.
  if (start < 0) start = forwards ? 0 : n - 1;
  for (int k = 1; k <= n; ++k) {
    // In C++ the remainder of a negative number is negative, hence the added n: for n = 3, start 0
    // and step -1, -1 becomes 2.
    int i = ((start + step * k) % n + n) % n;
    TView* v = order[static_cast<size_t>(i)];
    if ((v->state & (sfVisible | sfDisabled)) == sfVisible && (v->options & ofSelectable)) {
      // The last round comes back to the starting view, so a lone candidate that is already
      // current counts as success.
      if (v != current) v->select();
      return true;
    }
  }
  return false;
}

void TGroup::selectNext(bool forwards) { focusNext(forwards); }

void TGroup::resetCurrent() {
  // The frontmost visible selectable view becomes current.
  TView* p = firstThat([](TView* v) {
    return (v->state & (sfVisible | sfDisabled)) == sfVisible && (v->options & ofSelectable);
  });
  if (current && !contains(current)) current = nullptr;
  setCurrent(p, normalSelect);
}

size_t TGroup::dataSize() {
  size_t n = 0;
  forEachInserted([&](TView* v) { n += v->dataSize(); });
  return n;
}

// rec must hold dataSize() bytes. Each view's part starts where the earlier ones end: after views
// of 2 and 21 bytes the third begins at offset 23. setData reads the same layout.
void TGroup::getData(void* rec) {
  auto* out = static_cast<uint8_t*>(rec);
  size_t off = 0;
  forEachInserted([&](TView* v) {
    v->getData(out + off);
    off += v->dataSize();
  });
}

void TGroup::setData(const void* rec) {
  auto* in = static_cast<const uint8_t*>(rec);
  size_t off = 0;
  forEachInserted([&](TView* v) {
    v->setData(in + off);
    off += v->dataSize();
  });
}

bool TGroup::valid(uint16_t command) {
  // Only a view that asks for it is checked when the focus merely moves on.
  if (command == cmReleasedFocus)
    return !current || !(current->options & ofValidate) || current->valid(command);
  // The search stops at the first view that refuses, so later views are not asked.
  return firstThat([&](TView* p) { return !p->valid(command); }) == nullptr;
}

void TGroup::getBuffer() { routines().groupGetBuffer(*this); }

}  // namespace fw
