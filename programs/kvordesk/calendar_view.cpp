// The calendar's month page and its paging.
#include "calendar_view.h"

#include "calendar_month.h"
#include "pc/machine.h"

namespace kvordesk {

using namespace fw;

// Shows a month page and moves it by mouse or keyboard. The current date is read once, at
// construction, and serves both as the first page and as the day to highlight, so the highlight
// does not follow a change of date while the view exists. Paging changes only month and year, and
// the handler then redraws, with draw rebuilding the text from those two fields.
TCalendarView::TCalendarView(const TRect& bounds) : TView(bounds) {
  options |= ofSelectable;
  // Adds the repeated events of a held button, so holding it on a triangle keeps paging.
  eventMask |= evMouseAuto;
  const pc::DateTime today = pc::machine().clock.now();
  curYear = static_cast<uint16_t>(today.year);
  curMonth = static_cast<uint16_t>(today.month);
  curDay = static_cast<uint16_t>(today.day);
  year = curYear;
  month = curMonth;
  drawView();
}

void TCalendarView::draw() {
  const auto lines = calendarLines(month, year);
  const uint8_t normal = mapColor(6);
  const uint8_t today = mapColor(7);
  const bool thisMonth = year == curYear && month == curMonth;
  // The grid is needed only to find today's cell, so other months get an empty one.
  const MonthGrid grid = thisMonth ? monthGrid(month, year) : MonthGrid{};
  for (int i = 0; i < 8; ++i) {
    TDrawBuffer b;
    b.moveStr(0, lines[static_cast<std::size_t>(i)], normal);
    // Two heading lines come first, so week row w is line w + 2; the highlight covers all three
    // columns of the day's cell.
    if (thisMonth && i >= 2)
      for (int j = 0; j < 7; ++j)
        if (grid[static_cast<std::size_t>(i - 2)][static_cast<std::size_t>(j)] == curDay)
          b.moveChar(3 * j, 0, today, 3);
    writeLine(0, i, size.x, 1, b);
  }
}

void TCalendarView::nextMonth() {
  // Paging runs on a CalendarPage copy, which holds the year limits, and the result is copied
  // back.
  CalendarPage p{month, year};
  p.next();
  month = p.month;
  year = p.year;
}

void TCalendarView::previousMonth() {
  CalendarPage p{month, year};
  p.previous();
  month = p.month;
  year = p.year;
}

void TCalendarView::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (!state) return;
  if (event.what & evMouse) {
    const TPoint p = makeLocal(event.mouse.where);
    if (p == TPoint{kCalendarUpColumn, 0}) {
      nextMonth();
      drawView();
    } else if (p == TPoint{kCalendarDownColumn, 0}) {
      previousMonth();
      drawView();
    }
  } else if (event.what == evKeyDown) {
    if (event.keyDown.charCode == '+' || event.keyDown.keyCode == kbDown)
      nextMonth();
    else if (event.keyDown.charCode == '-' || event.keyDown.keyCode == kbUp)
      previousMonth();
    drawView();
  }
}

}  // namespace kvordesk
