// The ASCII table window.
#include "ascii_chart.h"

#include "ascii_chart_report.h"
#include "ascii_chart_table.h"
#include "pc/cp866.h"

namespace kvordesk {

using namespace fw;
using namespace pc::literals;

// Builds a window that can neither grow nor zoom and divides its inside between two framed views,
// the character grid above and the report line in the last row. The grid broadcasts its focused
// code through the window, and the report picks it up.
TAsciiChart::TAsciiChart() : TWindow(TRect(0, 0, 34, 12), "ASCII Таблица"_cp, wnNoNumber) {
  flags &= static_cast<uint8_t>(~(wfGrow | wfZoom));
  palette = wpGrayWindow;

  TRect r = getExtent();
  r.grow(-1, -1);
  r.a.y = r.b.y - 1;
  auto* report = new TReport(r);
  report->options |= ofFramed;
  // Without this bit the report would not receive the grid's focus broadcasts.
  report->eventMask |= evBroadcast;
  insert(report);

  r = getExtent();
  r.grow(-1, -1);
  // The inside spans 1..33 by 1..11; dropping two rows leaves 32 x 8 cells for the grid and one
  // row between it and the report.
  r.b.y -= 2;
  auto* table = new TTable(r);
  table->options |= ofFramed;
  insert(table);
  table->select();
}

}  // namespace kvordesk
