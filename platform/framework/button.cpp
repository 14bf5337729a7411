// Button.
#include "framework/button.h"

#include <algorithm>

#include "framework/group.h"
#include "framework/text_util.h"

namespace fw {

// Draws a push button and turns mouse, keyboard and broadcast events into one call of press(),
// which sends the command. The disabled state follows the command set: it is read here and updated
// on cmCommandSetChanged. Buttons of one owner agree by broadcasts on which of them is the
// default, so the amDefault flag moves with the focus.
TButton::TButton(const TRect& bounds, std::string_view aTitle, uint16_t aCommand, uint8_t aFlags)
    : TView(bounds),
      title(aTitle),
      command(aCommand),
      flags(aFlags),
      amDefault((aFlags & bfDefault) != 0) {
  options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  eventMask |= evBroadcast;
  if (!commandEnabled(aCommand)) state |= sfDisabled;
}

const TPalette& TButton::getPalette() const {
  static const TPalette p("\x0A\x0B\x0C\x0D\x0E\x0E\x0E\x0F", 8);
  return p;
}

void TButton::draw() { drawState(false); }

void TButton::drawState(bool down) {
  uint16_t cButton;
  // The order decides: disabled hides focus, and focus hides the default colour.
  if (state & sfDisabled)
    cButton = getColor(0x0404);
  else if (state & sfFocused)
    cButton = getColor(0x0503);
  else if (amDefault)
    cButton = getColor(0x0502);
  else
    cButton = getColor(0x0501);
  uint8_t face = static_cast<uint8_t>(cButton & 0xFF);
  uint8_t cShadow = mapColor(8);
  int s = size.x - 1;                          // width of the face
  int faceRows = size.y > 1 ? size.y - 1 : 1;  // the last row is the shadow
  // One face row puts the title in row 0, three put it in row 1.
  int titleRow = (faceRows - 1) / 2;
  for (int y = 0; y < size.y; ++y) {
    TDrawBuffer b;
    b.moveChar(0, ' ', cShadow, size.x);
    if (y < faceRows) {
      // A pressed face moves one column right, over the shadow column, and no shadow is drawn.
      int x0 = down ? 1 : 0;
      b.moveChar(x0, ' ', face, s);
      if (!down && size.y > 1) b.moveChar(s, y == 0 ? 0xDC : 0xDB, cShadow, 1);
      if (y == titleRow && !title.empty()) {
        // With a 9-column face and a 4-cell title the left margin is (9 - 4) / 2 = 2. A title
        // wider than the face gives a negative margin, which is raised to 0 below.
        int l = (flags & bfLeftJust) ? 1 : (s - cstrLen(title)) / 2;
        b.moveCStr(x0 + std::max(l, 0), title, cButton);
      }
    } else if (!down) {
      b.moveChar(1, 0xDF, cShadow, s);
    }
    writeLine(0, y, size.x, 1, b);
  }
}

void TButton::press() {
  message(owner, evBroadcast, cmRecordHistory, nullptr);
  // A bfBroadcast button tells its owner directly; the others post a command event. Both carry
  // this button as the sender.
  if (flags & bfBroadcast) {
    message(owner, evBroadcast, command, this);
  } else {
    TEvent e;
    e.what = evCommand;
    e.message.command = command;
    e.message.infoPtr = this;
    putEvent(e);
  }
}

void TButton::makeDefault(bool enable) {
  // A button built with bfDefault does not broadcast here. It gives up the default when another
  // button grabs it on gaining focus, and takes it back on the release.
  if (flags & bfDefault) return;
  message(owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
  amDefault = enable;
  drawView();
}

void TButton::setState(uint16_t aState, bool enable) {
  TView::setState(aState, enable);
  if (aState & (sfSelected | sfActive)) drawView();
  if (aState & sfFocused) makeDefault(enable);
}

void TButton::handleEvent(TEvent& event) {
  TRect clickRect = getExtent();
  clickRect.b.x -= 1;  // the shadow column is not part of the face
  if (event.what == evMouseDown) {
    // A press on the shadow or on a disabled button is used up before the base class sees it.
    if (!clickRect.contains(makeLocal(event.mouse.where)) || (state & sfDisabled)) {
      clearEvent(event);
      return;
    }
  }
  if (event.what == evBroadcast && event.message.command == cmCommandSetChanged) {
    bool off = !commandEnabled(command);
    // Redraws only if the command's state really changed.
    if (off != ((state & sfDisabled) != 0)) {
      setState(sfDisabled, off);
      drawView();
    }
    return;
  }
  TView::handleEvent(event);
  if (state & sfDisabled) return;
  switch (event.what) {
    case evMouseDown: {
      bool down = false;
      // Follows the mouse while the button is held; the face is down only while the pointer is
      // over it, and leaving it before release cancels the press.
      do {
        bool in = clickRect.contains(makeLocal(event.mouse.where));
        if (in != down) {
          down = in;
          drawState(down);
        }
      } while (mouseEvent(event, evMouseMove));
      if (down) {
        drawState(false);
        press();
      }
      clearEvent(event);
      break;
    }
    case evKeyDown: {
      // The bare hot letter counts only in the post-process phase, so the focused view gets the
      // chance to use the key first.
      bool plain = owner && owner->phase == TGroup::phPostProcess;
      if (hotKeyPressed(title, event.keyDown.keyCode, event.keyDown.charCode, plain) ||
          ((state & sfFocused) &&
           (event.keyDown.charCode == ' ' || event.keyDown.keyCode == kbEnter) && owner &&
           owner->phase == TGroup::phFocused)) {
        press();
        clearEvent(event);
      }
      break;
    }
    case evBroadcast:
      switch (event.message.command) {
        case cmDefault:
          if (amDefault) {
            press();
            clearEvent(event);
          }
          break;
        case cmGrabDefault:
        case cmReleaseDefault:
          if (flags & bfDefault) {
            amDefault = event.message.command == cmReleaseDefault;
            drawView();
          }
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

}  // namespace fw
