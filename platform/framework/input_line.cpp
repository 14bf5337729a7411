// Input line.
#include "framework/input_line.h"

#include <algorithm>
#include <cstring>

#include "framework/group.h"

namespace fw {

bool TInputLine::overwrite = false;

TInputLine::TInputLine(const TRect& bounds, int aMaxLen)
    : TView(bounds), maxLen(std::max(0, aMaxLen - 1)) {
  state |= sfCursorVis;
  options |= ofSelectable | ofFirstClick;
}

const TPalette& TInputLine::getPalette() const {
  static const TPalette p("\x13\x13\x14\x15", 4);
  return p;
}

size_t TInputLine::dataSize() { return static_cast<size_t>(maxLen) + 1; }

void TInputLine::getData(void* rec) {
  auto* out = static_cast<char*>(rec);
  std::memset(out, 0, dataSize());
  std::memcpy(out, data.data(), std::min(data.size(), static_cast<size_t>(maxLen)));
}

void TInputLine::setData(const void* rec) {
  auto* in = static_cast<const char*>(rec);
  size_t n = 0;
  while (n < static_cast<size_t>(maxLen) && in[n]) ++n;
  data.assign(in, n);
  selectAll(true);
}

void TInputLine::selectAll(bool enable) {
  selStart = 0;
  selEnd = enable ? static_cast<int>(data.size()) : 0;
  curPos = selEnd;
  firstPos = std::max(0, curPos - size.x + 2);
  anchor = -1;
  drawView();
}

void TInputLine::adjust() {
  int len = static_cast<int>(data.size());
  curPos = std::clamp(curPos, 0, len);
  if (curPos < firstPos) firstPos = curPos;
  int room = size.x - 2;
  if (curPos - firstPos >= room) firstPos = curPos - room + 1;
  firstPos = std::max(0, std::min(firstPos, std::max(0, len - room + 1)));
}

void TInputLine::draw() {
  bool focused = (state & sfFocused) != 0;
  uint8_t color = mapColor(focused ? 2 : 1);
  TDrawBuffer b;
  b.moveChar(0, ' ', color, size.x);
  int room = size.x - 2;
  if (firstPos < static_cast<int>(data.size()))
    b.moveStr(1,
              std::string_view(data).substr(static_cast<size_t>(firstPos),
                                            static_cast<size_t>(std::max(0, room))),
              color);
  if (firstPos > 0) b.moveChar(0, 0x11, mapColor(4), 1);
  if (static_cast<int>(data.size()) - firstPos > room) b.moveChar(size.x - 1, 0x10, mapColor(4), 1);
  if (focused) {
    int l = std::max(0, selStart - firstPos), r = std::min(room, selEnd - firstPos);
    for (int i = l; i < r; ++i) b.putAttribute(i + 1, mapColor(3));
  }
  writeLine(0, 0, size.x, 1, b);
  setCursor(curPos - firstPos + 1, 0);
}

void TInputLine::deleteSelect() {
  if (selStart < selEnd) {
    data.erase(static_cast<size_t>(selStart), static_cast<size_t>(selEnd - selStart));
    curPos = selStart;
  }
  selStart = selEnd = 0;
}

void TInputLine::setState(uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  if (aState == sfSelected || (aState == sfActive && (state & sfSelected))) selectAll(enable);
  if (aState == sfFocused) drawView();
}

void TInputLine::handleEvent(TEvent& event) {
  TView::handleEvent(event);
  if (!(state & sfSelected)) return;
  if (event.what == evMouseDown) {
    if (event.mouse.doubleClick) {
      selectAll(true);
      clearEvent(event);
      return;
    }
    auto posAt = [&](TPoint where) {
      int x = makeLocal(where).x;
      return std::clamp(firstPos + x - 1, 0, static_cast<int>(data.size()));
    };
    int start = posAt(event.mouse.where);
    curPos = start;
    selStart = selEnd = start;
    do {
      TPoint p = makeLocal(event.mouse.where);
      if (p.x < 1 && firstPos > 0) --firstPos;
      if (p.x >= size.x - 1 && firstPos + size.x - 2 < static_cast<int>(data.size())) ++firstPos;
      curPos = posAt(event.mouse.where);
      selStart = std::min(start, curPos);
      selEnd = std::max(start, curPos);
      drawView();
    } while (mouseEvent(event, evMouseMove | evMouseAuto));
    clearEvent(event);
    return;
  }
  if (event.what != evKeyDown) return;
  uint16_t k = event.keyDown.keyCode;
  uint8_t ch = event.keyDown.charCode;
  bool shift = (event.keyDown.controlKeyState & 0x03) != 0;
  int len = static_cast<int>(data.size());
  auto moveTo = [&](int p) {
    p = std::clamp(p, 0, len);
    if (shift) {
      if (anchor < 0)
        anchor = (selStart < selEnd && curPos == selStart)
                     ? selEnd
                     : (selStart < selEnd ? selStart : curPos);
      curPos = p;
      selStart = std::min(anchor, curPos);
      selEnd = std::max(anchor, curPos);
    } else {
      anchor = -1;
      curPos = p;
      selStart = selEnd = 0;
    }
  };
  switch (k) {
    case kbLeft:
      moveTo(curPos - 1);
      break;
    case kbRight:
      moveTo(curPos + 1);
      break;
    case kbHome:
      moveTo(0);
      break;
    case kbEnd:
      moveTo(len);
      break;
    case kbBack:
      if (selStart < selEnd)
        deleteSelect();
      else if (curPos > 0) {
        data.erase(static_cast<size_t>(curPos - 1), 1);
        --curPos;
      }
      anchor = -1;
      break;
    case kbDel:
      if (selStart < selEnd)
        deleteSelect();
      else if (curPos < len)
        data.erase(static_cast<size_t>(curPos), 1);
      anchor = -1;
      break;
    case kbIns:
      overwrite = !overwrite;
      setState(sfCursorIns, overwrite);
      break;
    default:
      if (ch >= ' ' && !(ch == 0xE0 && event.keyDown.scanCode == 0)) {
        deleteSelect();
        if (overwrite && curPos < static_cast<int>(data.size())) {
          data[static_cast<size_t>(curPos)] = static_cast<char>(ch);
          ++curPos;
        } else if (static_cast<int>(data.size()) < maxLen) {
          data.insert(data.begin() + curPos, static_cast<char>(ch));
          ++curPos;
        }
        anchor = -1;
      } else if (ch == 0x19) {  // Ctrl-Y empties the line
        data.clear();
        curPos = 0;
        selStart = selEnd = 0;
      } else {
        return;
      }
  }
  adjust();
  drawView();
  clearEvent(event);
}

}  // namespace fw
