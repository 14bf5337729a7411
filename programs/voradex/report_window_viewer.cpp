// The report pane: lines, scroll limits and drawing.
#include "report_window_viewer.h"

#include <algorithm>

#include "framework/constants.h"
#include "framework/scroll_bar.h"
#include "gw/font.h"
#include "gw/view_services.h"
#include "report_window_limits.h"

namespace voradex {

namespace {

// Keeps the report's lines and draws them in character cells, starting at the scroll position in
// delta. Inserting a line, resizing, becoming exposed and drawing all go through UpdateLimits,
// which measures the pane with Cells and passes the new ranges to the bars. The width of X stands
// for a column, so the layout counts on a fixed-width font.
constexpr uint8_t kInk = 0, kPaper = 15;

}  // namespace

TReportViewer::TReportViewer(const fw::TRect& bounds, fw::TScrollBar* hScrollBar,
                             fw::TScrollBar* vScrollBar)
    : fw::TScroller(bounds, hScrollBar, vScrollBar) {
  options |= fw::ofSelectable;
  eventMask |= fw::evMouse;
  growMode = fw::gfGrowHiX | fw::gfGrowHiY;
}

void TReportViewer::InsertLine(int index, std::string_view line) {
  // A negative index inserts at the front and one past the end appends.
  index = std::clamp(index, 0, static_cast<int>(lines_.size()));
  lines_.insert(lines_.begin() + index, std::string(line));
  // No method removes lines, so the longest length only has to grow.
  longest_ = std::max(longest_, static_cast<int>(line.size()));
  UpdateLimits();
}

fw::TPoint TReportViewer::Cells() const {
  const gw::TGwFont* font = gw::GetViewFont(this);
  // Without a font a cell counts as 8 by 14 pixels; the minimum of 1 keeps the divisions below
  // from dividing by zero.
  int w = font ? std::max(1, gw::StrWidth("X", font)) : 8;
  int h = font ? std::max(1, font->getHeight()) : 14;
  return {size.x / w, size.y / h};
}

void TReportViewer::UpdateLimits() {
  fw::TPoint c = Cells();
  PaneLimits l = TextPaneLimits(longest_, static_cast<int>(lines_.size()), c.x, c.y);
  // limit is the full text size, whereas the bars stop earlier, at that size less the visible
  // cells.
  limit = {longest_, static_cast<int>(lines_.size())};
  if (hScrollBar)
    hScrollBar->setParams(hScrollBar->value, 0, l.Horizontal.Max, l.Horizontal.Page,
                          l.Horizontal.Arrow);
  if (vScrollBar)
    vScrollBar->setParams(vScrollBar->value, 0, l.Vertical.Max, l.Vertical.Page, l.Vertical.Arrow);
}

void TReportViewer::draw() {
  UpdateLimits();
  const gw::TGwFont* font = gw::GetViewFont(this);
  if (!font) return;
  int w = std::max(1, gw::StrWidth("X", font)), h = std::max(1, font->getHeight());
  int rows = size.y / h;
  for (int i = 0; i < rows; ++i) {
    fw::TRect row(0, i * h, size.x, i * h + h);
    size_t line = static_cast<size_t>(delta.y + i);
    std::string_view text =
        line < lines_.size() ? FromColumn(lines_[line], delta.x) : std::string_view();
    // One extra column covers a character cut by the right edge: 100 pixels at width 8 give 12 + 1
    // = 13.
    int shown = std::min<int>(static_cast<int>(text.size()), size.x / w + 1);
    text = text.substr(0, static_cast<size_t>(std::max(0, shown)));
    int textWidth = gw::StrWidth(text, font);
    if (!text.empty())
      gw::WriteViewText(fw::TRect(0, row.a.y, textWidth, row.b.y), text, 0, kInk, kPaper, *this);
    gw::FillViewRect(fw::TRect(textWidth, row.a.y, size.x, row.b.y), kPaper, *this);
  }
  // The strip under the last whole row: height 100 with rows of 14 leaves 2 pixels.
  gw::FillViewRect(fw::TRect(0, rows * h, size.x, size.y), kPaper, *this);
}

void TReportViewer::changeBounds(const fw::TRect& bounds) {
  fw::TScroller::changeBounds(bounds);
  UpdateLimits();
}

void TReportViewer::setState(uint16_t aState, bool enable) {
  fw::TScroller::setState(aState, enable);
  if ((aState & fw::sfExposed) && enable) UpdateLimits();
}

}  // namespace voradex
