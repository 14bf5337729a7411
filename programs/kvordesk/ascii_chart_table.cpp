// The character grid of the ASCII table.
#include "ascii_chart_table.h"

#include "ascii_chart_cells.h"
#include "framework/group.h"

namespace kvordesk {

using namespace fw;

// Draws the codes as a grid and uses the view's own cursor as the only record of which one is
// focused. Mouse and keyboard both end in setCursor followed by charFocused, which broadcasts the
// new code to the owner. That order matters, because the code is computed from the cursor.
TTable::TTable(const TRect& bounds) : TView(bounds) {
  options |= ofSelectable;
  blockCursor();
  showCursor();
}

void TTable::draw() {
  const uint8_t color = mapColor(6);
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer b;
    b.moveChar(0, ' ', color, size.x);
    // The column limit keeps a wider view from repeating the next row's codes at the end of this
    // one.
    for (int x = 0; x < size.x && x < kTableColumns; ++x)
      b.moveChar(x, static_cast<uint8_t>(32 * y + x), color, 1);
    writeLine(0, y, size.x, 1, b);
  }
}

void TTable::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (event.what == evMouseDown) {
    // Follows the mouse while it is dragged; positions outside the view are skipped, so the cursor
    // stays on the last valid cell.
    do {
      if (mouseInView(event.mouse.where)) {
        const TPoint p = makeLocal(event.mouse.where);
        setCursor(p.x, p.y);
        charFocused();
      }
    } while (mouseEvent(event, evMouseMove));
    clearEvent(event);
  } else if (event.what == evKeyDown) {
    TableKey key = TableKey::Char;
    switch (event.keyDown.keyCode) {
      case kbHome:
        key = TableKey::Home;
        break;
      case kbEnd:
        key = TableKey::End;
        break;
      case kbUp:
        key = TableKey::Up;
        break;
      case kbDown:
        key = TableKey::Down;
        break;
      case kbLeft:
        key = TableKey::Left;
        break;
      case kbRight:
        key = TableKey::Right;
        break;
      // A key not listed above stays a Char and moves to the cell of its character code: 'A' is
      // 65, so column 1, row 2.
      default:
        break;
    }
    const TableCell at = tableCursorAfter({cursor.x, cursor.y}, key, event.keyDown.charCode);
    setCursor(at.x, at.y);
    charFocused();
    clearEvent(event);
  }
}

void TTable::charFocused() {
  // The number travels in the pointer field and must not be dereferenced; column 1, row 2 sends 1
  // + 32 * 2 = 65.
  const intptr_t code = cursor.x + 32 * cursor.y;
  message(owner, evBroadcast, cmCharFocused, reinterpret_cast<void*>(code));
}

}  // namespace kvordesk
