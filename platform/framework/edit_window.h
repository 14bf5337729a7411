// TEditWindow: a window holding a file editor with both scroll bars and the
// position indicator; titled with its file, or "Без имени" untitled. The
// clipboard's window hides instead of closing.
#pragma once

#include <string>

#include "framework/file_editor.h"
#include "framework/window.h"

namespace fw {

class TEditWindow : public TWindow {
 public:
  TEditWindow(const TRect& bounds, const char* fileName, int16_t number);
  void close() override;
  std::string getTitle(int maxSize) const override;
  void handleEvent(TEvent& event) override;
  void sizeLimits(TPoint& min, TPoint& max) override;
  void shutDown() override;

  TFileEditor* editor;
  static std::string untitledTitle();
};

}  // namespace fw
