// The graphic dialog, buttons, static texts and labels.
#include "gw/dialog.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "framework/group.h"
#include "framework/text_util.h"
#include "gw/font.h"
#include "gw/image.h"
#include "gw/resource_file.h"
#include "gw/view_services.h"

namespace gw {

using fw::TPoint;
using fw::TRect;

// Paints and drives the controls of a graphic dialog: buttons, image buttons, static and parameter
// texts, and labels. The dialog's palette holds the 60 entries 16 to 75, and each control has a
// short palette of its own. Buttons pass their drawing through drawState and drawTitle, and react
// to broadcasts about the default button and the enabled commands. Static texts parse markup,
// measure it and then place each segment, borrowing named fonts from the resources while they
// draw. Labels hand the focus to their linked view and light up while it has it.
const fw::TPalette& TGwDialog::getPalette() const {
  static const fw::TPalette p = [] {
    std::string s;
    for (int i = 16; i <= 75; ++i) s += static_cast<char>(i);
    return s;
  }();
  return p;
}

// Buttons.

const fw::TPalette& TGwButton::getPalette() const {
  static const fw::TPalette p("\x1F\x20\x21\x22\x23\x0E\x0F", 7);
  return p;
}

void TGwButton::draw() { drawState(false); }

// Draws the outer frame, then the bevel with the title inside. A selectable button gives up one
// pixel on each side to the frame, whose colour shows whether it is the active, enabled default.
// While changing is set, only the frame is drawn.
void TGwButton::drawState(bool down) {
  TRect r = getExtent();
  if (options & fw::ofSelectable) {
    bool lit = amDefault && (state & fw::sfActive) && !(state & fw::sfDisabled);
    DrawViewRect(r, false, static_cast<uint8_t>(getColor(lit ? 7 : 6)), *this);
    r.grow(-1, -1);
  }
  if (changing) return;
  DrawBevel(
      r, down, 1, [this](const TRect& in) { drawTitle(in); }, *this);
}

void TGwButton::drawTitle(const TRect& r) {
  FillViewRect(r, static_cast<uint8_t>(getColor(1)), *this);
  if (title.empty()) return;
  TGwFont* f = GetViewFont(this);
  int fh = f ? f->getHeight() : 0;
  int h = std::min(fh, r.b.y - r.a.y);
  // Text size is limited to the space inside, so the box can't get a negative offset. In a 100 by
  // 20 area, a title 60 wide and 14 high starts at 20, 3; bfLeftJust reduces the 20 to 4.
  int w = std::min(f ? CStrWidth(title, f) : 0, r.b.x - r.a.x);
  int left = (r.b.x - r.a.x - w) / 2;
  if (flags & fw::bfLeftJust) left = std::min(left, 4);
  TRect box(r.a.x + left, r.a.y + (r.b.y - r.a.y - h) / 2, 0, 0);
  box.b = TPoint{box.a.x + w, box.a.y + h};
  uint16_t pair = getColor(0x0504);
  WriteViewCText(box, title, (state & fw::sfDisabled) ? 1 : 0, pair, pair, *this);
}

void TGwButton::setState(uint16_t aState, bool enable) {
  // A change of the active or focused state affects only the frame, so anything drawn during the
  // call below skips the bevel and the title. The flag must be cleared afterwards, or later draws
  // would stay incomplete.
  changing = aState & (fw::sfActive | fw::sfFocused);
  // A change of sfSelected alone goes straight to TView and bypasses what TButton does on state
  // changes.
  if (aState == fw::sfSelected)
    fw::TView::setState(aState, enable);
  else
    fw::TButton::setState(aState, enable);
  changing = false;
}

// Shows the button down while the base class carries out the press, then up again. This serves
// presses that don't come from the mouse, such as cmDefault.
void TGwButton::press() {
  drawState(true);
  fw::TButton::press();
  drawState(false);
}

void TGwButton::handleEvent(fw::TEvent& event) {
  // TView's handler selects a view that is clicked, so only buttons with bfGrabFocus take the
  // selection from the mouse.
  if (flags & fw::bfGrabFocus) fw::TView::handleEvent(event);
  if (event.what == fw::evMouseDown) {
    if (state & fw::sfDisabled) {
      clearEvent(event);
      return;
    }
    bool down = false;
    // The body runs once before the first wait, so the button goes down at once on the click. It
    // is redrawn only when the pointer crosses its edge.
    do {
      bool in = getExtent().contains(makeLocal(event.mouse.where));
      if (in != down) {
        down = in;
        drawState(down);
      }
    } while (mouseEvent(event, fw::evMouseMove));
    // The press counts only if the pointer is inside at release. The base press is called directly
    // because the button has already been shown down and is now up.
    if (down) {
      drawState(false);
      fw::TButton::press();
    }
    clearEvent(event);
    return;
  }
  if (event.what == fw::evBroadcast) {
    switch (event.message.command) {
      case fw::cmDefault:
        if (amDefault && (state & fw::sfActive) && !(state & fw::sfDisabled)) {
          press();
          clearEvent(event);
        }
        return;
      case fw::cmGrabDefault:
      case fw::cmReleaseDefault:
        // Only a button created with bfDefault takes part: it gives up the default role when
        // another button grabs it and regains it on release.
        if (flags & fw::bfDefault) {
          bool now = event.message.command == fw::cmReleaseDefault;
          if (now != amDefault) {
            amDefault = now;
            drawView();
          }
        }
        return;
      case fw::cmCommandSetChanged: {
        // The disabled state follows the command set. Comparing first avoids a redraw when this
        // button's command was not affected.
        bool off = !commandEnabled(command);
        if (off != ((state & fw::sfDisabled) != 0)) {
          fw::TView::setState(fw::sfDisabled, off);
          drawView();
        }
        return;
      }
      default:
        break;
    }
  }
  fw::TButton::handleEvent(event);
}

// Image buttons.

TGwImageButton::TGwImageButton(const TRect& bounds, TGwImage* aImage, uint16_t command,
                               uint8_t flags)
    : TGwButton(bounds, "", command, flags), image(aImage) {}

// The button owns its image, so an image passed to the constructor must not be deleted or shared
// elsewhere.
TGwImageButton::~TGwImageButton() { delete image; }

void TGwImageButton::drawTitle(const TRect& r) {
  if (!image) return;
  // r is relative to the view while the image is placed in screen coordinates, so the view's
  // origin is added; DrawClipped limits the drawing to the view.
  const TPoint org = ScreenOrigin(*this);
  DrawClipped(
      getExtent(), [&](const TRect&) { DrawImage(org.x + r.a.x, org.y + r.a.y, *image); }, *this);
}

// Static texts.

TGwFont* SharedFont(const std::string& key) {
  if (key.empty()) return nullptr;
  return dynamic_cast<TGwFont*>(GetResource(key));
}

// Makes the function that measures markup. A segment whose key is empty or names no font uses the
// view's own font, and with neither its width is 0. The view's font is captured as a plain
// pointer, so the function must not outlive it.
FontLookup TGwStaticText::fontLookup() const {
  const TGwFont* own = GetViewFont(this);
  return [own](const std::string& key) {
    const TGwFont* f = own;
    TGwFont* shared = SharedFont(key);
    if (shared) f = shared;
    FontMetrics m;
    if (f) {
      m.height = f->getHeight();
      m.baseline = f->baseline;
    }
    m.width = [f](std::string_view s) { return f ? StrWidth(s, f) : 0; };
    if (shared) ReleaseResource(shared);
    return m;
  };
}

// The text is first made with a size of 1 by 1, because the font lookup used for measuring needs
// an existing view; the measured size replaces it. The caller receives the new view.
TGwStaticText* TGwStaticText::initAuto(std::string_view text) {
  auto* t = new TGwStaticText(TRect(0, 0, 1, 1), text);
  auto lines = ParseMarkup(text);
  int w, h;
  MarkupSize(MeasureMarkup(lines, t->fontLookup()), w, h);
  t->size = TPoint{w, h};
  return t;
}

const fw::TPalette& TGwStaticText::getPalette() const {
  static const fw::TPalette p("\x24\x25", 2);
  return p;
}

void TGwStaticText::draw() {
  std::string text = getText();
  // An overlay text leaves what lies behind it in place.
  if (!(state & sfGwOverlay)) FillViewRect(getExtent(), static_cast<uint8_t>(getColor(1)), *this);
  auto lines = ParseMarkup(text);
  auto measures = MeasureMarkup(lines, fontLookup());
  TGwFont* own = GetViewFont(this);
  auto tops = MarkupLineTops(lines, measures, own ? own->getHeight() : 0);
  uint8_t fg = static_cast<uint8_t>(getColor(2));
  uint8_t dither = (state & fw::sfDisabled) ? 1 : 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    const TextLine& l = lines[i];
    if (l.segments.empty()) continue;
    int x = 0;
    // In a view 100 wide, a line of 40 starts at 30 when centred and at 60 when set to the right.
    if (l.align == TextAlign::centre) x = (size.x - measures[i].width) / 2;
    if (l.align == TextAlign::right) x = size.x - measures[i].width;
    for (const TextSegment& s : l.segments) {
      TGwFont* shared = SharedFont(s.fontKey);
      const TGwFont* f = shared ? shared : own;
      if (f) {
        // Segments in different fonts share one baseline: if the line's is 12 and the font's is 9,
        // the segment starts 3 pixels below the line's top.
        int y = tops[i] + measures[i].baseline - f->baseline;
        WriteViewTextAt(x, y, f, s.text, dither, fg, fg, *this);
        x += StrWidth(s.text, f);
      }
      // Balances the SharedFont call of this segment, after its last use. The view's own font was
      // not obtained that way and is not released.
      if (shared) ReleaseResource(shared);
    }
  }
}

// Parameter texts.

TGwParamText::TGwParamText(const TRect& bounds, std::string_view text, int aParamCount)
    : TGwStaticText(bounds, text), paramCount(aParamCount < 0 ? 0 : aParamCount) {}

size_t TGwParamText::dataSize() { return static_cast<size_t>(paramCount) * sizeof(fw::FormatArg); }

// Keeps the pointer and copies nothing, so the record must stay alive as long as the text may be
// drawn. Changes to it show at the next draw.
void TGwParamText::setData(const void* rec) { paramList = rec; }

std::string TGwParamText::getText() const {
  // Without a template or a record the text is empty. Otherwise the record is read as paramCount
  // consecutive FormatArg values, the same size that dataSize reports.
  if (text.empty() || !paramList) return {};
  std::vector<fw::FormatArg> params(static_cast<size_t>(paramCount));
  std::memcpy(params.data(), paramList, params.size() * sizeof(fw::FormatArg));
  return fw::FormatStr(text, params);
}

// Labels.

TGwLabel* TGwLabel::create(const TRect& bounds, std::string_view text, fw::TView* link) {
  // Of the bounds only the origin survives, since the size is set from the text and the font.
  // Without a usable font the result is null, so callers must test it before inserting.
  auto* l = new TGwLabel(bounds, text, link);
  TGwFont* f = GetViewFont(l);
  if (!f || f->getHeight() == 0) {
    delete l;
    return nullptr;
  }
  l->size = TPoint{CStrWidth(l->text, f), f->getHeight()};
  return l;
}

const fw::TPalette& TGwLabel::getPalette() const {
  static const fw::TPalette p("\x26\x27\x28\x29", 4);
  return p;
}

void TGwLabel::draw() {
  bool disabled = state & fw::sfDisabled;
  uint16_t fg = getColor((light && !disabled) ? 0x0403 : 0x0402);
  uint16_t bg = (state & sfGwOverlay) ? fg : getColor(0x0101);
  WriteViewCText(getExtent(), text, disabled ? 1 : 0, fg, bg, *this);
  if (!(state & sfGwOverlay)) {
    TGwFont* f = GetViewFont(this);
    int w = f ? CStrWidth(text, f) : 0;
    // Only the part right of the text is filled here, for a label wider than its title.
    if (w < size.x)
      FillViewRect(TRect(w, 0, size.x, size.y), static_cast<uint8_t>(getColor(1)), *this);
  }
}

void TGwLabel::handleEvent(fw::TEvent& event) {
  fw::TView::handleEvent(event);
  // The event is cleared even if the link is missing, disabled or not selectable, so a click on
  // the label goes no further.
  auto focusLink = [&] {
    if (link && (link->options & fw::ofSelectable) && !(link->state & fw::sfDisabled))
      link->focus();
    clearEvent(event);
  };
  if (event.what == fw::evMouseDown) {
    focusLink();
  } else if (event.what == fw::evKeyDown) {
    // The bare hot letter works only in the post-process phase, after the focused view has had the
    // key.
    bool plain = owner && owner->phase == fw::TGroup::phPostProcess;
    if (fw::hotKeyPressed(text, event.keyDown.keyCode, event.keyDown.charCode, plain)) focusLink();
  } else if (event.what == fw::evBroadcast && (event.message.command == fw::cmReceivedFocus ||
                                               event.message.command == fw::cmReleasedFocus)) {
    // The link's own state is read instead of the message, so one test serves both broadcasts,
    // whichever view they concern.
    bool now = link && (link->state & fw::sfFocused);
    if (now != light) {
      light = now;
      drawView();
    }
  }
}

void TGwLabel::setState(uint16_t aState, bool enable) {
  // Only a real change of the disabled state alters the label's look, so other state changes cause
  // no redraw here.
  bool was = state & fw::sfDisabled;
  fw::TView::setState(aState, enable);
  if (((state & fw::sfDisabled) != 0) != was) drawView();
}

}  // namespace gw
