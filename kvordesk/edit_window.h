// TEditWindow: the workbench's text window; for now an empty window standing
// in for the editor. The clipboard window hides instead of closing.
#pragma once

#include <string>

#include "framework/window.h"

namespace kvordesk {

class TEditWindow : public fw::TWindow {
 public:
  TEditWindow(const fw::TRect& bounds, const char* fileName, int16_t number);
  void close() override;
  std::string fileName;
  static TEditWindow* clipboard;
};

}  // namespace kvordesk
