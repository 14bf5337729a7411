// TEditorApp: the workbench's application: menus, status line, clock, the
// about box, the hidden clipboard window and the dispatch of every command.
#pragma once

#include "clock_view.h"
#include "edit_window.h"
#include "framework/framework.h"

namespace kvordesk {

// The number of the next editor window (the clipboard takes 0: no number).
extern int16_t nextWindow;
extern TEditWindow* clipWindow;

class TEditorApp : public fw::TApplication {
 public:
  TEditorApp();
  void handleEvent(fw::TEvent& event) override;
  void idle() override;
  void outOfMemory() override;
  static fw::TMenuBar* initMenuBar(fw::TRect r);
  static fw::TStatusLine* initStatusLine(fw::TRect r);

  TEditWindow* openEditor(const char* fileName, bool visible);
  void aboutDlgBox();
  void puzzle();
  void calendar();
  void asciiTable();
  void calculator();
  void fileOpen();
  void fileNew();
  void showClip();
  void tile();
  void cascade();
  void numbers();
  void outputDecision();
  void taskFileOpen();
  void taskFileSave();

  TClockView* clock = nullptr;
};

}  // namespace kvordesk
