// The help pane: wrapping to the visible columns, drawing the references in
// their colours and moving along them.
#include "help_viewer_pane.h"

#include <algorithm>

#include "framework/constants.h"
#include "framework/scroll_bar.h"
#include "gw/font.h"
#include "gw/view_services.h"
#include "help_book.h"
#include "report_window_limits.h"

namespace voradex {

namespace {

// Shows one topic wrapped to the pane's columns and lets keys and mouse move along its references.
// Size changes and new topics go through UpdateLimits, which wraps the text before counting its
// lines; References then derives screen places from that wrapping whenever they are needed. Keys
// pass through Select, which scrolls a reference into view, and following one goes through
// ShowTopic. The pane keeps a reference to the book, which must outlive it.
constexpr int kLimitWidth = 78;

// Both sizes are at least 1, since callers divide by them. Without a font the cell is 8 x 14.
fw::TPoint CellSize(const fw::TView& v) {
  const gw::TGwFont* font = gw::GetViewFont(&v);
  return {font ? std::max(1, gw::StrWidth("X", font)) : 8,
          font ? std::max(1, font->getHeight()) : 14};
}

}  // namespace

THelpPane::THelpPane(const fw::TRect& bounds, fw::TScrollBar* hScrollBar,
                     fw::TScrollBar* vScrollBar, THelpBook& book, uint16_t context)
    : fw::TScroller(bounds, hScrollBar, vScrollBar), book_(book), topic_(book.FindTopic(context)) {
  options |= fw::ofSelectable;
  eventMask |= fw::evMouse;
  growMode = fw::gfGrowHiX | fw::gfGrowHiY;
  UpdateLimits(kLimitWidth);
}

fw::TPoint THelpPane::Cells() const {
  fw::TPoint cell = CellSize(*this);
  return {size.x / cell.x, size.y / cell.y};
}

void THelpPane::UpdateLimits(int width) {
  fw::TPoint c = Cells();
  // The width must be set before LineCount, whose result depends on it. An empty topic still
  // counts as one line.
  topic_.SetWrapWidth(std::max(1, c.x));
  int lines = std::max(1, topic_.LineCount());
  setLimit(width, lines);
  PaneLimits l = TextPaneLimits(width, lines, c.x, c.y);
  // Both bars keep their value and take only new ranges and steps. Either may be null.
  if (hScrollBar)
    hScrollBar->setParams(hScrollBar->value, 0, l.Horizontal.Max, l.Horizontal.Page,
                          l.Horizontal.Arrow);
  if (vScrollBar)
    vScrollBar->setParams(vScrollBar->value, 0, l.Vertical.Max, l.Vertical.Page, l.Vertical.Arrow);
}

// Entry i - 1 stands for reference i, so no entry may be left out: selected_ and ReferenceAt rely
// on the numbering.
std::vector<HelpRefPlace> THelpPane::References() const {
  std::vector<HelpRefPlace> refs;
  for (int i = 1; i <= topic_.RefCount(); ++i) {
    auto p = topic_.RefPosition(i);
    // A reference outside the text keeps its number but shows nowhere.
    refs.push_back(p ? HelpRefPlace{p->Line - 1, p->Column, p->Length, p->Target}
                     : HelpRefPlace{-1, 0, 0, 0});
  }
  return refs;
}

void THelpPane::draw() {
  fw::TPoint cell = CellSize(*this);
  const gw::TGwFont* font = gw::GetViewFont(this);
  // Same width as in UpdateLimits, so the lines drawn are those the limits were counted from. It
  // must come before References.
  topic_.SetWrapWidth(std::max(1, size.x / cell.x));
  auto refs = References();
  int rows = size.y / cell.y;
  for (int i = 0; i < rows; ++i) {
    int top = i * cell.y, x = 0;
    int line = delta.y + i;
    // delta counts lines from 0, LineText from 1. Rows are read in order, so each one continues
    // from the line before.
    std::string text = topic_.LineText(line + 1);
    if (font) {
      for (const auto& piece : HelpLinePieces(text, line, delta.x, refs, selected_)) {
        if (x >= size.x) break;
        int w = gw::StrWidth(piece.Text, font);
        gw::WriteViewText(fw::TRect(x, top, x + w, top + cell.y), piece.Text, 0, piece.Colour,
                          kHelpBackground, *this);
        x += w;
      }
    }
    // Clears from the end of the text to the right edge; with no font x is still 0 and the whole
    // row is cleared.
    gw::FillViewRect(fw::TRect(x, top, size.x, top + cell.y), kHelpBackground, *this);
  }
  // The strip below the last whole row: a height of 100 with cells of 14 gives 7 rows and leaves
  // 2.
  gw::FillViewRect(fw::TRect(0, rows * cell.y, size.x, size.y), kHelpBackground, *this);
}

void THelpPane::Select(int selected) {
  selected_ = selected;
  auto refs = References();
  // With no references selected_ may still be 1, so the range is checked before indexing; a place
  // with line -1 has nothing to scroll to.
  if (selected_ >= 1 && selected_ <= static_cast<int>(refs.size()) &&
      refs[selected_ - 1].Line >= 0) {
    fw::TPoint c = Cells();
    fw::TPoint to = ShowReference(refs[selected_ - 1], delta, c.x, c.y);
    if (to.x != delta.x || to.y != delta.y) {
      scrollTo(to.x, to.y);
      return;
    }
  }
  drawView();
}

// Returns to the top before the new limits are set, so the old topic's position is not carried
// over. The limit's width is kept, and the selection starts again at the first reference.
void THelpPane::ShowTopic(uint16_t context) {
  topic_ = book_.FindTopic(context);
  scrollTo(0, 0);
  UpdateLimits(limit.x);
  selected_ = 1;
  drawView();
}

void THelpPane::handleEvent(fw::TEvent& event) {
  fw::TScroller::handleEvent(event);
  int count = topic_.RefCount();
  if (event.what == fw::evKeyDown) {
    switch (event.keyDown.keyCode) {
      case fw::kbTab:
        Select(NextReference(selected_, count));
        break;
      case fw::kbShiftTab:
        Select(PreviousReference(selected_, count));
        break;
      case fw::kbEnter:
        if (selected_ >= 1 && selected_ <= count)
          if (auto p = topic_.RefPosition(selected_)) ShowTopic(p->Target);
        break;
      case fw::kbEsc:
        putMessage(event, fw::evCommand, fw::cmClose);
        break;
      default:
        // Other keys leave the event uncleared for whoever handles it next.
        return;
    }
    clearEvent(event);
  } else if (event.what == fw::evMouseDown) {
    fw::TPoint cell = CellSize(*this);
    fw::TPoint at = makeLocal(event.mouse.where);
    int hit = ReferenceAt(References(), at.x / cell.x + delta.x, at.y / cell.y + delta.y);
    if (hit) {
      selected_ = hit;
      drawView();
      if (event.mouse.doubleClick)
        if (auto p = topic_.RefPosition(hit)) ShowTopic(p->Target);
    }
    // A mouse press is used up even when it hits no reference.
    clearEvent(event);
  }
}

void THelpPane::changeBounds(const fw::TRect& bounds) {
  // The position is saved before the base class and the new limits can move it, then asked for
  // again. A new width rewraps the text, so the same line number may show other words.
  fw::TPoint at = delta;
  fw::TScroller::changeBounds(bounds);
  UpdateLimits(limit.x);
  scrollTo(at.x, at.y);
  drawView();
}

}  // namespace voradex
