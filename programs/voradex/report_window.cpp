// The report window: its viewer between the scroll bars and its keys.
#include "report_window.h"

#include "framework/constants.h"
#include "framework/scroll_bar.h"
#include "gw/frame.h"
#include "menus.h"
#include "report_window_save.h"

namespace voradex {

// Builds a centred window whose viewer takes the interior left by two scroll bars, and turns keys
// into actions. Esc is posted as a close command, while Alt+S hands the viewer's lines to the save
// dialog. MakeReportWindow fills the viewer after construction.
TReportWindow::TReportWindow(const fw::TRect& bounds, std::string_view title)
    : fw::TWindow(bounds, title, fw::wnNoNumber) {
  options |= fw::ofCentered;
  fw::TRect r;
  gw::GetInteriorRect(r, *this);
  fw::TScrollBar* h = standardScrollBar(fw::sbHorizontal | fw::sbHandleKeyboard);
  fw::TScrollBar* v = standardScrollBar(fw::sbVertical | fw::sbHandleKeyboard);
  // The bars' origins cut the interior so that the viewer does not cover them; 10 pixels then come
  // off each side.
  if (h) r.b.y = h->origin.y;
  if (v) r.b.x = v->origin.x;
  r.a.x += 10;
  r.b.x -= 10;
  viewer = new TReportViewer(r, h, v);
  insert(viewer);
}

void TReportWindow::handleEvent(fw::TEvent& event) {
  fw::TWindow::handleEvent(event);
  if (event.what == fw::evKeyDown) {
    if (event.keyDown.keyCode == kbAltS) {
      clearEvent(event);
      // The key is already cleared, so without screens Alt+S does nothing.
      if (screens) RunReportSave(*screens, viewer->Lines());
    } else if (event.keyDown.keyCode == fw::kbEsc) {
      putMessage(event, fw::evCommand, fw::cmClose);
      clearEvent(event);
    }
  } else if (event.what == fw::evCommand) {
    uint16_t c = event.message.command;
    // Under a modal owner cmClose alone ends the window; otherwise a command from cmOK to
    // cmDefault does.
    bool ends = owner && (owner->state & fw::sfModal) ? c == fw::cmClose
                                                      : c >= fw::cmOK && c <= fw::cmDefault;
    if (ends && (state & fw::sfModal)) {
      endModal(c);
      clearEvent(event);
    }
  }
}

TReportWindow* MakeReportWindow(const Report& r) {
  auto* w = new TReportWindow(fw::TRect(0, 0, r.Width, r.Height), r.Title);
  if (auto* frame = dynamic_cast<gw::TGwFrame*>(w->frame)) frame->borderWidth = 2;
  w->helpCtx = hcReportWindow;
  for (const auto& line : r.Lines) w->viewer->AddLine(line);
  return w;
}

}  // namespace voradex
