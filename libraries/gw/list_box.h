// Graphic list boxes over a list of strings, the sorted list box with its
// incremental search, and the history button of an input line that drops
// down the line's history (or a fixed list of its own) under the line.
#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/history.h"
#include "framework/window.h"
#include "gw/list_search.h"
#include "gw/list_viewer.h"

namespace gw {

class TGwInputLine;

inline constexpr uint16_t cmGwItemFocused = 1021;

// The data of a list box: its strings and the focused one.
struct TListBoxRec {
  std::vector<std::string>* items;
  uint16_t selection;
};

class TGwListBox : public TGwListViewer {
 public:
  TGwListBox(const fw::TRect& bounds, int aNumCols, fw::TScrollBar* aScrollBar);
  size_t dataSize() override { return sizeof(TListBoxRec); }
  void getData(void* rec) override;
  void setData(const void* rec) override;
  std::string getText(int item, int maxLen) override;
  virtual void newList(std::vector<std::string> aList);

  std::vector<std::string> list;
};

class TGwSortedListBox : public TGwListBox {
 public:
  using TGwListBox::TGwListBox;
  void handleEvent(fw::TEvent& event) override;
  void focusItem(int item) override;
  void selectItem(int item) override;
  void newList(std::vector<std::string> aList) override;
  // The index of the first item not before the key (the list's order).
  virtual int searchIndex(const std::string& key);

  uint16_t searchPos = 0;
  bool shiftState = false;
};

// The drop-down list of a history button: a thin window with a list.
class TGwHistoryWindow : public fw::TWindow {
 public:
  // `ownColours` false: the list's colours pass through to the owner (a
  // list history's drop-down).
  TGwHistoryWindow(const fw::TRect& bounds, std::vector<std::string> items, bool ownColours = true);
  void handleEvent(fw::TEvent& event) override;
  const fw::TPalette& getPalette() const override;
  std::string getSelection();
  TGwListBox* viewer = nullptr;
  bool ownColours;
};

class TGwHistory : public fw::THistory {
 public:
  TGwHistory(const fw::TRect& bounds, TGwInputLine* aLink, uint8_t aHistoryId);
  void draw() override;
  void handleEvent(fw::TEvent& event) override;
  const fw::TPalette& getPalette() const override;
  // The drop-down over `r`; null when there is nothing to show.
  virtual TGwHistoryWindow* initHistoryWindow(const fw::TRect& r);
  // Records the line's text and drops the list down; true when one was chosen.
  bool dropDown();

 private:
  bool pressed = false;
};

// A history button that drops down a fixed list of its own.
class TGwListHistory : public TGwHistory {
 public:
  TGwListHistory(const fw::TRect& bounds, TGwInputLine* aLink, uint8_t aHistoryId,
                 std::vector<std::string> aList);
  TGwHistoryWindow* initHistoryWindow(const fw::TRect& r) override;
  std::vector<std::string> list;
};

// The type of the drop-down's own list, for the bindings of cursors to it.
const std::type_info& TGwHistoryViewerType();

}  // namespace gw
