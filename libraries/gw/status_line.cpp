// The graphic status line.
#include "gw/status_line.h"

#include "gw/font.h"
#include "gw/menu_layout.h"
#include "gw/view_services.h"

namespace gw {

using fw::TRect;

namespace {
// Lays out, paints and tracks a row of command cells measured in the view's font. Painting and hit
// testing both take their text widths from this function, which gives 0 when there is no font.
// While the mouse is held, handleEvent stores the cell under it in the shared field pressed, and
// draw shows that cell as selected; the command is posted only after release.
TextWidth WidthIn(const fw::TView* v) {
  const TGwFont* f = GetViewFont(v);
  return [f](std::string_view s) { return f ? CStrWidth(s, f) : 0; };
}
}  // namespace

TGwStatusLine::TGwStatusLine(const TRect& bounds, std::vector<fw::TStatusDef> defs)
    : fw::TStatusLine(bounds, std::move(defs)) {
  TGwFont* f = GetViewFont(this);
  // Without a font a height of 14 is assumed. The 2 extra pixels hold the lines drawn along the
  // top and bottom.
  size.y = (f ? f->getHeight() : 14) + 2;
  options |= ofGwClipSiblings;
}

const fw::TPalette& TGwStatusLine::getPalette() const {
  static const fw::TPalette p("\x09\x0A\x0B\x0C\x0D\x0E\x0F", 7);
  return p;
}

std::string TGwStatusLine::hint(uint16_t) { return {}; }

int TGwStatusLine::itemAtX(int x) {
  if (!items) return -1;
  auto spans = StatusItemSpans(*items, WidthIn(this));
  for (size_t i = 0; i < spans.size(); ++i)
    if (x >= spans[i].first && x < spans[i].second) return static_cast<int>(i);
  return -1;
}

void TGwStatusLine::draw() { drawSelect(pressed); }

void TGwStatusLine::drawSelect(int selected) {
  uint8_t line = static_cast<uint8_t>(getColor(4));
  DrawViewHLine(0, 0, size.x, line, *this);
  DrawViewHLine(0, size.y - 1, size.x, line, *this);
  int x = 0;
  TextWidth width = WidthIn(this);
  if (items) {
    for (size_t i = 0; i < items->size(); ++i) {
      const fw::TStatusItem& it = (*items)[i];
      if (!it.text || it.text->empty()) continue;
      // A cell has 8 pixels of margin on each side of its text, so a text 40 wide takes 56.
      // itemAtX has to find the same cells for clicks to match the picture.
      int w = width(*it.text) + 16;
      bool sel = static_cast<int>(i) == selected;
      uint16_t pair = getColor(sel ? 0x0706 : 0x0302);
      uint8_t bg = static_cast<uint8_t>(getColor(sel ? 5 : 1));
      FillViewBox(x, 1, w, size.y - 2, bg, *this);
      WriteViewCTextAt(x + 8, 1, *it.text, commandEnabled(it.command) ? 0 : 1, pair, pair, *this);
      x += w;
    }
  }
  // The hint follows the topmost view's help context; the base hint is empty, so nothing is added
  // unless a derived class overrides it.
  fw::TView* t = topView();
  std::string h = hint(t ? t->helpCtx : 0);
  if (!h.empty()) {
    int w = width(h);
    DrawViewVLine(x, 1, size.y - 2, line, *this);
    ++x;
    FillViewBox(x, 1, w + 8, size.y - 2, static_cast<uint8_t>(getColor(1)), *this);
    uint16_t pair = getColor(0x0302);
    WriteViewCTextAt(x + 8, 1, h, 0, pair, pair, *this);
    x += 8 + w;
  }
  if (x < size.x)
    FillViewRect(TRect(x, 1, size.x, size.y - 1), static_cast<uint8_t>(getColor(1)), *this);
}

void TGwStatusLine::handleEvent(fw::TEvent& event) {
  if (event.what != fw::evMouseDown || !items) {
    fw::TStatusLine::handleEvent(event);
    return;
  }
  fw::TView::handleEvent(event);
  int hit = -1;
  // The body runs once before waiting, so the press itself already highlights its cell. Redrawing
  // only on a change avoids needless painting as the mouse moves within one cell.
  do {
    fw::TPoint p = makeLocal(event.mouse.where);
    hit = (p.y >= 0 && getExtent().contains(p)) ? itemAtX(p.x) : -1;
    if (hit != pressed) {
      pressed = hit;
      drawView();
    }
  } while (mouseEvent(event, fw::evMouseMove));
  pressed = -1;
  // Releasing outside the cells leaves hit at -1, which cancels. A disabled item can be
  // highlighted but posts nothing.
  if (hit >= 0 && commandEnabled((*items)[static_cast<size_t>(hit)].command)) {
    fw::TEvent e;
    e.what = fw::evCommand;
    e.message.command = (*items)[static_cast<size_t>(hit)].command;
    e.message.infoPtr = nullptr;
    putEvent(e);
  }
  clearEvent(event);
  drawView();
}

}  // namespace gw
