// Graphic list boxes and history lists.
#include "gw/list_box.h"

#include <algorithm>
#include <cstring>

#include "framework/group.h"
#include "gw/font.h"
#include "gw/image.h"
#include "gw/input_line.h"
#include "gw/msgbox.h"
#include "gw/primitives.h"
#include "gw/scroll_bar.h"
#include "gw/view_services.h"

namespace gw {

using fw::TPoint;
using fw::TRect;

// Shows strings in list viewers and builds the history drop-down on them. TGwHistory::dropDown
// records the linked line's text, runs a TGwHistoryWindow modally and, if it ended with cmOK,
// copies the selected entry into the line. TGwListHistory replaces just the window's contents. The
// sorted box adds search by typing and tells its owner about focus and selection by broadcasts
// that carry the address of a string in its list.
TGwListBox::TGwListBox(const TRect& bounds, int aNumCols, fw::TScrollBar* aScrollBar)
    : TGwListViewer(bounds, aNumCols, nullptr, aScrollBar) {
  setRange(0);
}

std::string TGwListBox::getText(int item, int maxLen) {
  if (item < 0 || item >= static_cast<int>(list.size())) return {};
  // A negative maxLen cast to size_t would become huge and return the whole string, so it is
  // raised to 0.
  return list[static_cast<size_t>(item)].substr(0, static_cast<size_t>(std::max(0, maxLen)));
}

void TGwListBox::newList(std::vector<std::string> aList) {
  list = std::move(aList);
  // The positions are reset before the range shrinks, and the range is set before focusItem, which
  // in the sorted box does nothing while the range is 0.
  topItem = focused = 0;
  setRange(static_cast<int>(list.size()));
  if (range > 0) focusItem(0);
  drawView();
}

// A dialog's data record packs its controls' slices one after the other, so
// the list's slice may lie at any address: it is copied, never cast.
void TGwListBox::getData(void* rec) {
  TListBoxRec r;
  std::memcpy(&r, rec, sizeof r);
  // A record without a string vector receives the selection alone; otherwise the caller's vector
  // is overwritten with a copy.
  if (r.items) *r.items = list;
  r.selection = static_cast<uint16_t>(focused);
  std::memcpy(rec, &r, sizeof r);
}

void TGwListBox::setData(const void* rec) {
  TListBoxRec r;
  std::memcpy(&r, rec, sizeof r);
  newList(r.items ? *r.items : std::vector<std::string>{});
  // A selection past the end falls on the last entry: 9 in a list of 4 becomes 3.
  if (range > 0) focusItem(std::min<int>(r.selection, range - 1));
  drawView();
}

// Sorted list box.

void TGwSortedListBox::newList(std::vector<std::string> aList) {
  TGwListBox::newList(std::move(aList));
  // The typed prefix belonged to the old list.
  searchPos = 0;
}

int TGwSortedListBox::searchIndex(const std::string& key) {
  // The list must be in ascending order for this search. The result is the first entry not less
  // than key, or the list's size when all are smaller.
  return static_cast<int>(std::lower_bound(list.begin(), list.end(), key) - list.begin());
}

void TGwSortedListBox::focusItem(int item) {
  // The guard keeps an empty list from being indexed; otherwise item must be a valid index.
  // newList also arrives here, so a new list announces its first entry. Receivers may use the
  // string's address only until the list is replaced.
  if (range <= 0) return;
  TGwListViewer::focusItem(item);
  fw::message(owner, fw::evBroadcast, cmGwItemFocused, &list[static_cast<size_t>(item)]);
}

void TGwSortedListBox::selectItem(int item) {
  if (item < 0 || item >= static_cast<int>(list.size())) return;
  fw::message(owner, fw::evBroadcast, fw::cmListItemSelected, &list[static_cast<size_t>(item)]);
}

void TGwSortedListBox::handleEvent(fw::TEvent& event) {
  int oldFocus = focused;
  TGwListViewer::handleEvent(event);
  // Moving the focus by other means ends the running search. A key the viewer has used no longer
  // arrives as evKeyDown and stops at the next test.
  if (focused != oldFocus) searchPos = 0;
  if (event.what != fw::evKeyDown || event.keyDown.charCode == 0) return;
  // Enter, Esc and Tab are left for the dialog instead of being searched for.
  if (event.keyDown.charCode == 13 || event.keyDown.charCode == 27 || event.keyDown.charCode == 9)
    return;
  ListSearch s;
  s.count = range;
  s.text = [this](int i) { return getText(i, 255); };
  s.search = [this](const std::string& k) { return searchIndex(k); };
  const TGwFont* f = GetViewFont(this);
  s.width = [f](std::string_view t) { return f ? StrWidth(t, f) : 0; };
  s.focused = focused;
  s.searchPos = searchPos;
  s.shiftNoted = shiftState;
  bool taken = s.key(event.keyDown.charCode, event.keyDown.controlKeyState & 0x03);
  // The search works on copies, so its position and shift state are carried back for the next key.
  searchPos = s.searchPos;
  shiftState = s.shiftNoted;
  // focusItem broadcasts, so it is called only for a real move. It comes before itemRect, which
  // depends on the resulting focus and top item.
  if (s.focused != focused) focusItem(s.focused);
  TRect r = geometry().itemRect(focused, topItem);
  setCursor(r.a.x + 3 + s.cursorX, r.a.y);
  if (taken) clearEvent(event);
}

// The drop-down window.

namespace {
// The history list: colours 1..5 of its window's palette.
class TGwHistoryViewer : public TGwListBox {
 public:
  using TGwListBox::TGwListBox;
  const fw::TPalette& getPalette() const override {
    static const fw::TPalette p("\x01\x02\x03\x04\x05", 5);
    return p;
  }
};
}  // namespace

// Lets other code recognise the viewer by its type although the class is local to this translation
// unit.
const std::type_info& TGwHistoryViewerType() { return typeid(TGwHistoryViewer); }

TGwHistoryWindow::TGwHistoryWindow(const TRect& bounds, std::vector<std::string> items, bool own)
    : fw::TWindow(bounds, "", fw::wnNoNumber), ownColours(own) {
  flags = 0x80;
  state |= sfGwOwnClip;
  TRect in = getExtent();
  in.grow(-1, -1);
  TGwFont* f = GetViewFont(this);
  int fh = f ? f->getHeight() : 14;
  fw::TScrollBar* bar = nullptr;
  // A scroll bar is made only when the entries do not fit: 112 pixels at 14 each hold 8, so a
  // ninth brings the bar. The max avoids dividing by a zero height.
  if ((in.b.y - in.a.y) / std::max(1, fh) < static_cast<int>(items.size())) {
    auto* b = new TGwScrollBar(TRect(size.x - ScrollBarSize, 0, size.x, size.y),
                               sbGwVertical | sbGwLiveTrack, ScrollBarSize);
    insert(b);
    bar = b;
    // The list ends where the bar begins, so the two do not overlap.
    in.b.x = b->origin.x;
  }
  viewer = own ? new TGwHistoryViewer(in, 1, bar) : new TGwListBox(in, 1, bar);
  insert(viewer);
  viewer->newList(std::move(items));
  if (viewer->range > 1) viewer->focusItem(1);
}

const fw::TPalette& TGwHistoryWindow::getPalette() const {
  // With foreign colours the window has an empty palette and its list is a plain TGwListBox, not
  // the viewer that maps to entries 1..5.
  static const fw::TPalette none;
  if (!ownColours) return none;
  // The length is passed because the string contains zero bytes.
  static const fw::TPalette p("\x36\x37\x38\x39\x3A\x00\x00\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F", 15);
  return p;
}

std::string TGwHistoryWindow::getSelection() {
  return viewer ? viewer->getText(viewer->focused, 255) : std::string();
}

void TGwHistoryWindow::handleEvent(fw::TEvent& event) {
  // Tested before the base class sees the event, so a press outside closes the list without
  // choosing.
  if (event.what == fw::evMouseDown && !mouseInView(event.mouse.where)) {
    endModal(fw::cmCancel);
    clearEvent(event);
    return;
  }
  if (event.what == fw::evKeyDown) {
    if (event.keyDown.keyCode == fw::kbEnter) {
      endModal(fw::cmOK);
      clearEvent(event);
      return;
    }
    if (event.keyDown.keyCode == fw::kbEsc) {
      endModal(fw::cmCancel);
      clearEvent(event);
      return;
    }
  }
  if (event.what == fw::evMouseDown && event.mouse.doubleClick && viewer &&
      viewer->mouseInView(event.mouse.where)) {
    // The list handles the press first, so that the entry under the mouse is focused when
    // getSelection reads it.
    fw::TWindow::handleEvent(event);
    endModal(fw::cmOK);
    clearEvent(event);
    return;
  }
  fw::TWindow::handleEvent(event);
}

// The history button.

TGwHistory::TGwHistory(const TRect& bounds, TGwInputLine* aLink, uint8_t aHistoryId)
    : fw::THistory(bounds, aLink, aHistoryId) {}

const fw::TPalette& TGwHistory::getPalette() const {
  static const fw::TPalette p("\x32\x33\x34\x35", 4);
  return p;
}

void TGwHistory::draw() {
  DrawBevel(
      getExtent(), pressed, 1,
      [this](const TRect& in) {
        FillViewRect(in, static_cast<uint8_t>(getColor(1)), *this);
        // The image is 7 by 7 and is centred in the bevel: an inside width of 15 leaves (15 - 7) /
        // 2 = 4 pixels on the left.
        TGwImage* img = BuiltInImage(imFlatDown);
        if (img)
          DrawViewImage(in.a.x + (in.b.x - in.a.x - 7) / 2, in.a.y + (in.b.y - in.a.y - 7) / 2, img,
                        *this);
      },
      *this);
}

TGwHistoryWindow* TGwHistory::initHistoryWindow(const TRect& r) {
  const auto& h = fw::historyList(historyId);
  // Null tells dropDown that there is nothing to open; otherwise the caller owns the window and
  // must destroy it.
  if (h.empty()) return nullptr;
  auto* w = new TGwHistoryWindow(r, std::vector<std::string>(h.begin(), h.end()));
  w->helpCtx = link ? link->helpCtx : 0;
  return w;
}

bool TGwHistory::dropDown() {
  if (!link || !owner) return false;
  link->select();
  // The current text is recorded first, so it can appear in the list about to open.
  fw::historyAdd(historyId, link->data);
  if (fw::historyList(historyId).empty()) return false;
  TGwFont* f = GetViewFont(this);
  int fh = f ? f->getHeight() : 14;
  TRect b = getBounds();
  TRect r = b;
  r.a.x = link->origin.x + 8;
  r.a.y = b.b.y - 1;
  // Room for 8 rows and a one-pixel border: 8 * 14 + 2 = 114. The top overlaps the button's last
  // row by one pixel.
  r.b.y = r.a.y + 8 * fh + 2;
  TPoint screenBottom = owner->makeGlobal(TPoint{0, r.b.y});
  // Flips the list above the button when it would leave the screen. For a button at 300..320 the
  // list moves from 319..433 up by 20 + 114 - 2 = 132 to 187..301, again sharing one row.
  if (screenBottom.y > GrGetMaxY() + 1) r.move(0, -((b.b.y - b.a.y) + (r.b.y - r.a.y) - 2));
  TGwHistoryWindow* w = initHistoryWindow(r);
  if (!w) return false;
  bool chosen = false;
  if (ExecViewReselect(owner, w) == fw::cmOK) {
    std::string s = w->getSelection();
    // The text is cut to what the line accepts, as this assignment bypasses its editing.
    if (static_cast<int>(s.size()) > link->maxLen - 1)
      s.resize(static_cast<size_t>(link->maxLen - 1));
    link->data = s;
    // This also resets the caret and scroll position, which could lie beyond a shorter new text.
    link->selectAll(true);
    chosen = true;
  }
  // The window has to live until its selection has been read, and is destroyed whether or not
  // something was chosen.
  fw::destroy(w);
  link->drawView();
  return chosen;
}

void TGwHistory::handleEvent(fw::TEvent& event) {
  fw::TView::handleEvent(event);
  if (event.what == fw::evMouseDown) {
    bool in = true;
    pressed = true;
    drawView();
    // The button follows the mouse while held: leaving it raises the bevel, coming back presses it
    // again. The list opens only on a release inside.
    while (mouseEvent(event, fw::evMouseMove)) {
      bool now = mouseInView(event.mouse.where);
      if (now != in) {
        in = now;
        pressed = now;
        drawView();
      }
    }
    pressed = false;
    drawView();
    if (mouseInView(event.mouse.where)) dropDown();
    clearEvent(event);
  } else if (event.what == fw::evKeyDown && event.keyDown.keyCode == fw::kbDown && link &&
             link->getState(fw::sfFocused)) {
    dropDown();
    clearEvent(event);
  } else if (event.what == fw::evBroadcast &&
             ((event.message.command == fw::cmReleasedFocus && event.message.infoPtr == link) ||
              event.message.command == fw::cmRecordHistory)) {
    // The text is recorded when the linked line loses the focus, or when all histories are told to
    // record.
    if (link) fw::historyAdd(historyId, link->data);
  }
}

TGwListHistory::TGwListHistory(const TRect& bounds, TGwInputLine* aLink, uint8_t aHistoryId,
                               std::vector<std::string> aList)
    : TGwHistory(bounds, aLink, aHistoryId), list(std::move(aList)) {}

TGwHistoryWindow* TGwListHistory::initHistoryWindow(const TRect& r) {
  // The fixed list is shown instead of the history, yet the window opens only if the history has
  // an entry too.
  if (list.empty() || fw::historyList(historyId).empty()) return nullptr;
  auto* w = new TGwHistoryWindow(r, list, false);
  w->helpCtx = link ? link->helpCtx : 0;
  return w;
}

}  // namespace gw
