// The help window and its pane between the scroll bars.
#include "help_viewer_dialog.h"

#include "framework/constants.h"
#include "framework/scroll_bar.h"
#include "gw/frame.h"
#include "menus.h"
#include "pc/cp866.h"

namespace voradex {

using namespace pc::literals;

// Builds the help window and closes it. The constructor takes the interior rectangle, has
// InitViewer make the scroll bars and the pane, and inserts the pane. InitViewer is virtual, but a
// call during construction runs this class's own version.
THelpDialog::THelpDialog(const fw::TRect& bounds, THelpBook& book, uint16_t context)
    : gw::TGwDialog(bounds, "Справочная система"_cp) {
  flags |= fw::wfGrow | fw::wfZoom;
  options |= fw::ofCentered;
  fw::TRect r;
  gw::GetInteriorRect(r, *this);
  viewer = InitViewer(r, book, context);
  if (viewer) insert(viewer);
}

THelpPane* THelpDialog::InitViewer(fw::TRect r, THelpBook& book, uint16_t context) {
  fw::TScrollBar* h = standardScrollBar(fw::sbHorizontal | fw::sbHandleKeyboard);
  fw::TScrollBar* v = standardScrollBar(fw::sbVertical | fw::sbHandleKeyboard);
  // The bars come first because their origins bound the pane: with the vertical bar at x = 580,
  // the right edge becomes 580 and then 575 after the margin.
  if (h) r.b.y = h->origin.y;
  if (v) r.b.x = v->origin.x;
  r.a.x += 5;
  r.b.x -= 5;
  return new THelpPane(r, h, v, book, context);
}

void THelpDialog::handleEvent(fw::TEvent& event) {
  // In a modal window, cmClose, which the pane sends on Esc, ends the modal run and is cleared
  // before the base class sees it; otherwise the base class handles it.
  if (event.what == fw::evCommand && event.message.command == fw::cmClose &&
      (state & fw::sfModal)) {
    endModal(fw::cmClose);
    clearEvent(event);
    return;
  }
  gw::TGwDialog::handleEvent(event);
}

THelpDialog* MakeHelpDialog(THelpBook& book, uint16_t context) {
  auto* d = new THelpDialog(fw::TRect(0, 0, 600, 300), book, context);
  if (auto* frame = dynamic_cast<gw::TGwFrame*>(d->frame)) frame->borderWidth = 2;
  d->helpCtx = hcHelpWindow;
  return d;
}

}  // namespace voradex
