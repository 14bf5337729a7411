// Label.
#include "framework/label.h"

#include "framework/group.h"
#include "framework/text_util.h"

namespace fw {

TLabel::TLabel(const TRect& bounds, std::string_view aText, TView* aLink)
    : TStaticText(bounds, aText), link(aLink) {
  options |= ofPreProcess | ofPostProcess;
  eventMask |= evBroadcast;
}

void TLabel::shutDown() {
  link = nullptr;
  TStaticText::shutDown();
}

const TPalette& TLabel::getPalette() const {
  static const TPalette p("\x07\x08\x09\x09", 4);
  return p;
}

void TLabel::draw() {
  uint16_t color = light ? getColor(0x0402) : getColor(0x0301);
  TDrawBuffer b;
  b.moveChar(0, ' ', static_cast<uint8_t>(color & 0xFF), size.x);
  if (!text.empty()) b.moveCStr(1, text, color);
  writeLine(0, 0, size.x, 1, b);
}

void TLabel::handleEvent(TEvent& event) {
  TStaticText::handleEvent(event);
  auto focusLink = [&] {
    if (link && (link->options & ofSelectable) && !(link->state & sfDisabled)) link->focus();
    clearEvent(event);
  };
  if (event.what == evMouseDown) {
    focusLink();
  } else if (event.what == evKeyDown) {
    bool plain = owner && owner->phase == TGroup::phPostProcess;
    if (hotKeyPressed(text, event.keyDown.keyCode, event.keyDown.charCode, plain)) focusLink();
  } else if (event.what == evBroadcast && (event.message.command == cmReceivedFocus ||
                                           event.message.command == cmReleasedFocus)) {
    bool l = link && (link->state & sfFocused);
    if (l != light) {
      light = l;
      drawView();
    }
  }
}

}  // namespace fw
