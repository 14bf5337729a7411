// Message boxes.
#include "gw/msgbox.h"

#include "framework/desktop.h"
#include "framework/program.h"
#include "gw/dialog.h"
#include "gw/image.h"
#include "gw/msgbox_layout.h"
#include "gw/resource_file.h"
#include "gw/view_services.h"

namespace gw {

// Builds message dialogs and runs them on the desktop. The MessageBox and MessageBoxRect forms all
// end in one MessageBoxRect, which builds the dialog, executes it, keeps its command and destroys
// it. The forms with params format the text first; the others take it literally, so a percent sign
// in it is plain text. MsgBoxFont is read at each build.
std::string MsgBoxFont;

TGwDialog* BuildMessageDialog(const fw::TRect& r, std::string_view msg, uint16_t options) {
  auto buttons = MsgBoxButtons(options);
  fw::TView* icon = nullptr;
  if (ResourceFile) {
    TStreamable* s = LoadResource(MsgBoxIconKey(options));
    icon = dynamic_cast<fw::TView*>(s);
    // A resource that is not a view cannot be inserted, so it is freed and the box is laid out
    // without an icon.
    if (!icon) delete s;
  }
  std::string text(msg);
  if (!MsgBoxFont.empty())
    text.insert(!text.empty() && text[0] == 3 ? 1 : 0, "\x06<" + MsgBoxFont + ">");
  TGwStaticText* t = TGwStaticText::initAuto(text);
  fw::TPoint iconSize = icon ? icon->size : fw::TPoint{0, 0};
  MsgBoxLayout l = LayoutMessageBox(r, t->size, iconSize, static_cast<int>(buttons.size()),
                                    FrameBorder, FrameTitle);
  auto* d = new TGwDialog(l.bounds, MsgBoxTitle(options));
  d->options |= fw::ofCentered;
  if (icon) {
    icon->moveTo(l.icon.x, l.icon.y);
    d->insert(icon);
  }
  t->moveTo(l.text.x, l.text.y);
  d->insert(t);
  for (size_t i = 0; i < buttons.size(); ++i) {
    fw::TPoint p = l.buttons[i];
    auto* b = new TGwButton(fw::TRect(p.x, p.y, p.x + ButtonWidth, p.y + ButtonHeight),
                            buttons[i].title, buttons[i].command, fw::bfNormal);
    d->insert(b);
  }
  d->selectNext(false);
  return d;
}

uint16_t ExecViewReselect(fw::TGroup* group, fw::TView* view) {
  fw::TView* saved = group->current;
  uint16_t c = group->execView(view);
  // The modal run may have removed the saved view, so membership is tested before its state is
  // read.
  if (saved && group->contains(saved) && group->current == saved &&
      !(saved->state & fw::sfSelected))
    saved->setState(fw::sfSelected, true);
  return c;
}

uint16_t MessageBoxRect(const fw::TRect& r, std::string_view msg, uint16_t options) {
  if (!fw::TProgram::deskTop) return fw::cmCancel;
  TGwDialog* d = BuildMessageDialog(r, msg, options);
  uint16_t c = ExecViewReselect(fw::TProgram::deskTop, d);
  fw::destroy(d);
  return c;
}

// The empty rectangle asks the layout to compute the size, and ofCentered then places the dialog.
uint16_t MessageBox(std::string_view msg, uint16_t options) {
  return MessageBoxRect(fw::TRect(), msg, options);
}

uint16_t MessageBox(std::string_view msg, std::span<const fw::FormatArg> params, uint16_t options) {
  return MessageBoxRect(fw::TRect(), fw::FormatStr(msg, params), options);
}

uint16_t MessageBoxRect(const fw::TRect& r, std::string_view msg,
                        std::span<const fw::FormatArg> params, uint16_t options) {
  return MessageBoxRect(r, fw::FormatStr(msg, params), options);
}

TGwDialog* BuildMessageDialog(const fw::TRect& r, std::string_view msg,
                              std::span<const fw::FormatArg> params, uint16_t options) {
  return BuildMessageDialog(r, fw::FormatStr(msg, params), options);
}

}  // namespace gw
