// Text window (stand-in).
#include "edit_window.h"

#include "pc/cp866.h"

namespace kvordesk {

using namespace pc::literals;

TEditWindow* TEditWindow::clipboard = nullptr;

// A null name gives the window the title for an unnamed text and leaves fileName empty.
TEditWindow::TEditWindow(const fw::TRect& bounds, const char* name, int16_t number)
    : TWindow(bounds, name ? std::string_view(name) : "Без имени"_cp, number),
      fileName(name ? name : "") {
  options |= fw::ofTileable;
}

// While clipboard is null, every edit window closes normally.
void TEditWindow::close() {
  if (this == clipboard)
    hide();
  else
    TWindow::close();
}

}  // namespace kvordesk
