// The report line of the ASCII table.
#include "ascii_chart_report.h"

#include "ascii_chart_cells.h"
#include "ascii_chart_table.h"

namespace kvordesk {

using namespace fw;

// Shows one row describing the character focused last. A cmCharFocused broadcast carries the code
// itself in its pointer field; the handler stores it in asciiChar and redraws, and draw formats it
// with asciiReportLine. The event is left uncleared.
TReport::TReport(const TRect& bounds) : TView(bounds) {}

void TReport::draw() {
  const uint8_t color = mapColor(6);
  TDrawBuffer b;
  b.moveChar(0, ' ', color, size.x);
  b.moveStr(0, asciiReportLine(asciiChar), color);
  writeLine(0, 0, size.x, 1, b);
}

void TReport::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what == evBroadcast && event.message.command == cmCharFocused) {
    asciiChar = static_cast<int32_t>(reinterpret_cast<intptr_t>(event.message.infoPtr));
    drawView();
  }
}

}  // namespace kvordesk
