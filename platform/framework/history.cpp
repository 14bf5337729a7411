// The history lists and the window that offers them.
#include "framework/history.h"

#include <algorithm>
#include <map>

#include "framework/group.h"
#include "framework/list_viewer.h"
#include "framework/window.h"

namespace fw {

namespace {

std::map<uint8_t, std::vector<std::string>>& lists() {
  static std::map<uint8_t, std::vector<std::string>> m;
  return m;
}

class THistoryViewer : public TListViewer {
 public:
  THistoryViewer(const TRect& r, TScrollBar* v, uint8_t id) : TListViewer(r, nullptr, v), id_(id) {
    setRange(static_cast<int>(historyList(id).size()));
  }
  std::string getText(int item, int maxLen) override {
    const auto& l = historyList(id_);
    if (item < 0 || item >= static_cast<int>(l.size())) return {};
    return l[static_cast<size_t>(item)].substr(0, static_cast<size_t>(maxLen));
  }
  void handleEvent(TEvent& event) override {
    if ((event.what == evMouseDown && event.mouse.doubleClick) ||
        (event.what == evKeyDown && event.keyDown.keyCode == kbEnter)) {
      TListViewer::handleEvent(event);
      endChoice(cmOK);
      return;
    }
    if (event.what == evKeyDown && event.keyDown.keyCode == kbEsc) {
      clearEvent(event);
      endChoice(cmCancel);
      return;
    }
    TListViewer::handleEvent(event);
  }
  void selectItem(int) override {}

 private:
  void endChoice(uint16_t cmd) {
    TEvent e;
    e.what = evCommand;
    e.message.command = cmd;
    e.message.infoPtr = nullptr;
    putEvent(e);
  }
  uint8_t id_;
};

class THistoryWindow : public TWindow {
 public:
  THistoryWindow(const TRect& r, uint8_t id) : TWindow(r, {}, wnNoNumber) {
    flags = wfClose;
    palette = wpCyanWindow;
    TScrollBar* v = standardScrollBar(sbVertical | sbHandleKeyboard);
    TRect in = getExtent();
    in.grow(-1, -1);
    viewer = new THistoryViewer(in, v, id);
    insert(viewer);
  }
  void handleEvent(TEvent& event) override {
    if (event.what == evMouseDown && !containsMouse(event)) {
      endModal(cmCancel);
      clearEvent(event);
      return;
    }
    TWindow::handleEvent(event);
    if (event.what == evCommand &&
        (event.message.command == cmOK || event.message.command == cmCancel)) {
      endModal(event.message.command);
      clearEvent(event);
    }
  }
  THistoryViewer* viewer;
};

}  // namespace

void historyAdd(uint8_t id, const std::string& s) {
  if (s.empty()) return;
  auto& l = lists()[id];
  l.erase(std::remove(l.begin(), l.end(), s), l.end());
  l.insert(l.begin(), s);
  if (l.size() > kHistoryDepth) l.resize(kHistoryDepth);
}

const std::vector<std::string>& historyList(uint8_t id) { return lists()[id]; }

void historyClear() { lists().clear(); }

THistory::THistory(const TRect& bounds, TInputLine* aLink, uint8_t id)
    : TView(bounds), link(aLink), historyId(id) {
  options |= ofPostProcess;
  eventMask |= evBroadcast;
}

const TPalette& THistory::getPalette() const {
  static const TPalette p("\x16\x17", 2);
  return p;
}

void THistory::draw() {
  TDrawBuffer b;
  b.moveChar(0, ' ', mapColor(1), size.x);
  b.putChar(0, 0xDE);
  b.putChar(1, 0x19);
  b.putChar(2, 0xDD);
  b.putAttribute(0, mapColor(2));
  b.putAttribute(2, mapColor(2));
  writeLine(0, 0, size.x, size.y, b);
}

bool THistory::openList() {
  if (!link || !owner) return false;
  if (!link->getState(sfFocused)) link->select();
  historyAdd(historyId, link->data);
  TRect r = link->getBounds();
  r.a.x -= 1;
  r.b.x += 1;
  r.a.y -= 1;
  r.b.y += 7;
  TRect ext = owner->getExtent();
  r.intersect(ext);
  r.b.y -= 1;
  auto* w = new THistoryWindow(r, historyId);
  uint16_t c = owner->execView(w);
  bool chosen = false;
  if (c == cmOK && w->viewer->range > 0) {
    link->data = historyList(historyId)[static_cast<size_t>(w->viewer->focused)];
    link->selectAll(true);
    chosen = true;
  }
  destroy(w);
  link->drawView();
  return chosen;
}

void THistory::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what == evMouseDown) {
    openList();
    clearEvent(event);
  } else if (event.what == evKeyDown && event.keyDown.keyCode == kbDown && link &&
             link->getState(sfFocused)) {
    openList();
    clearEvent(event);
  }
}

bool THistory::valid(uint16_t command) {
  if (command != cmCancel && command != cmValid && command != cmReleasedFocus && link)
    historyAdd(historyId, link->data);
  return true;
}

void THistory::shutDown() {
  link = nullptr;
  TView::shutDown();
}

}  // namespace fw
