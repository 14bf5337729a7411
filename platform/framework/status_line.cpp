// Status line.
#include "framework/status_line.h"

#include "framework/bar_item.h"
#include "framework/group.h"
#include "framework/palettes.h"
#include "framework/text_util.h"

namespace fw {

// Shows a row of command items and turns clicks and keys into their commands. items points into
// defs, at the set that update picks by the top view's help context, or is null when none fits;
// drawing, hit testing and event handling all read it. Changing defs while items points there
// would leave it dangling.
TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> aDefs)
    : TView(bounds), defs(std::move(aDefs)) {
  options |= ofPreProcess;
  eventMask |= evBroadcast;
  growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  if (!defs.empty()) items = &defs.front().items;
}

const TPalette& TStatusLine::getPalette() const { return menuPalette(); }

int TStatusLine::itemAt(int x) const {
  if (!items) return -1;
  int p = 0;
  for (size_t i = 0; i < items->size(); ++i) {
    const auto& it = (*items)[i];
    if (!it.text) continue;
    // Texts of 5 and 8 cells take columns 0-6 and 7-16. Items without text take no columns but
    // still count in the index.
    int w = cstrLen(*it.text) + 2;
    if (x >= p && x < p + w) return static_cast<int>(i);
    p += w;
  }
  return -1;
}

void TStatusLine::draw() {
  BarColors colors(*this);
  TDrawBuffer b;
  b.moveChar(0, ' ', static_cast<uint8_t>(colors.normal & 0xFF), size.x);
  int x = 0;
  if (items) {
    for (size_t i = 0; i < items->size(); ++i) {
      const auto& it = (*items)[i];
      if (!it.text) continue;
      // The first item that does not fit ends the row; later, shorter ones are not tried.
      if (x + cstrLen(*it.text) + 1 > size.x) break;
      x = drawBarItem(b, x, *it.text,
                      colors.of(static_cast<int>(i) == pressed, commandEnabled(it.command)));
    }
  }
  writeLine(0, 0, size.x, 1, b);
}

void TStatusLine::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (!items) return;
  switch (event.what) {
    case evMouseDown: {
      int hit = -1;
      // Follows the mouse until the button is released; the item under it then is the one that
      // counts, and sliding off the line cancels.
      do {
        TPoint p = makeLocal(event.mouse.where);
        hit = getExtent().contains(p) ? itemAt(p.x) : -1;
        if (hit != pressed) {
          pressed = hit;
          drawView();
        }
      } while (mouseEvent(event, evMouseMove));
      pressed = -1;
      drawView();
      if (hit >= 0 && commandEnabled((*items)[static_cast<size_t>(hit)].command)) {
        putMessage(event, evCommand, (*items)[static_cast<size_t>(hit)].command);
      }
      clearEvent(event);
      break;
    }
    case evKeyDown:
      for (const auto& it : *items) {
        // Items without text are not skipped here, so they serve as hidden keys. A code of 0 means
        // no key.
        if (it.keyCode != 0 && event.keyDown.keyCode == it.keyCode && commandEnabled(it.command)) {
          event.what = evCommand;
          event.message.command = it.command;
          event.message.infoPtr = nullptr;
          // Returns without clearing, so the event goes on as a command.
          return;
        }
      }
      break;
    case evBroadcast:
      if (event.message.command == cmCommandSetChanged) drawView();
      break;
    default:
      break;
  }
}

void TStatusLine::update() {
  TView* t = topView();
  uint16_t h = t ? t->helpCtx : 0;
  const std::vector<TStatusItem>* p = nullptr;
  // The first matching range wins, so a narrow one must stand before a wide one that covers it.
  for (const auto& d : defs)
    if (h >= d.min && h <= d.max) {
      p = &d.items;
      break;
    }
  // Idle work calls this often, so it redraws only when the set changes.
  if (p != items) {
    items = p;
    drawView();
  }
}

}  // namespace fw
