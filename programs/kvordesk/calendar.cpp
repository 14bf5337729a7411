// The calendar window.
#include "calendar.h"

#include "calendar_view.h"
#include "pc/cp866.h"

namespace kvordesk {

using namespace fw;
using namespace pc::literals;

// Builds a fixed-size window of 22 x 10 whose inside, one cell smaller on each side, gives the
// calendar view 20 columns and eight rows, one per page line.
TCalendarWindow::TCalendarWindow() : TWindow(TRect(1, 1, 23, 11), "Календарь"_cp, wnNoNumber) {
  flags &= static_cast<uint8_t>(~(wfGrow | wfZoom));
  growMode = 0;
  palette = wpCyanWindow;
  TRect r = getExtent();
  r.grow(-1, -1);
  insert(new TCalendarView(r));
}

}  // namespace kvordesk
