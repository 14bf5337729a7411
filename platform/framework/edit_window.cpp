// The editor's window: its parts and its title.
#include "framework/edit_window.h"

#include "framework/file_list.h"
#include "pc/cp866.h"

namespace fw {

using namespace pc::literals;

// Ties the frame's title and closing to the file editor inside it. The constructor inserts the
// bars and indicator hidden and passes them to the editor, which shows them while it is active. A
// title set on the window comes before the editor's file name, and without either the untitled
// text is used.
std::string TEditWindow::untitledTitle() { return std::string("Без имени"_cp); }

TEditWindow::TEditWindow(const TRect& bounds, const char* fileName, int16_t number)
    : TWindow(bounds, {}, number) {
  options |= ofTileable;
  TScrollBar* h = new TScrollBar(TRect(18, size.y - 1, size.x - 2, size.y));
  h->hide();
  insert(h);
  TScrollBar* v = new TScrollBar(TRect(size.x - 1, 1, size.x, size.y - 1));
  v->hide();
  insert(v);
  auto* ind = new TIndicator(TRect(2, size.y - 1, 16, size.y));
  ind->hide();
  insert(ind);
  TRect r = getExtent();
  // Shrinks the area by one cell on each side, leaving the border to the frame and bars.
  r.grow(-1, -1);
  editor = new TFileEditor(r, h, v, ind, fileName ? fileName : "");
  insert(editor);
}

void TEditWindow::close() {
  if (editor && editor->isClipboard())
    hide();
  else
    TWindow::close();
}

std::string TEditWindow::getTitle(int maxSize) const {
  if (!title.empty()) return TWindow::getTitle(maxSize);
  if (!editor || editor->fileName.empty()) return untitledTitle();
  // A negative maxSize becomes 0 here; cast directly to size_t it would turn into a huge limit.
  return shortenPath(shown_name(editor->fileName), static_cast<std::size_t>(std::max(maxSize, 0)));
}

void TEditWindow::handleEvent(TEvent& event) { TWindow::handleEvent(event); }

void TEditWindow::shutDown() {
  editor = nullptr;  // its subviews go first
  TWindow::shutDown();
}

void TEditWindow::sizeLimits(TPoint& min, TPoint& max) {
  TWindow::sizeLimits(min, max);
  min = {23, 6};
}

}  // namespace fw
