// TEditor: the text editor view over an EditBuffer, with its scroll bars and
// indicator; the clipboard editor, undo, find and replace through the
// application's dialog hook, and the editing commands enabled while it has
// the focus. TIndicator shows the cursor's line:column and a modified mark.
//
// Keys: arrows, Home/End (line), PgUp/PgDn, Ctrl-Left/Right (word),
// Ctrl-Home/End and Ctrl-PgUp/PgDn (start/end of the text); Shift with any of
// them selects. Ins toggles insert/overwrite (block cursor), Del, Backspace,
// Enter (the text's own line end), Tab (a tab character, stops every 8
// columns), Ctrl-Y deletes the line. Shift-Del cut, Ctrl-Ins copy, Shift-Ins
// paste, Ctrl-Del clear (through the menus' commands). The mouse places the
// cursor; dragging (or Shift with a click) selects.
#pragma once

#include <cstdint>
#include <string>

#include "framework/edit_buffer.h"
#include "framework/scroll_bar.h"

namespace fw {

// Kinds of the editor's dialog hook, and what its `info` points at.
enum : int {
  edOutOfMemory = 0,
  edReadError = 1,       // const char* file name
  edWriteError = 2,      // const char* file name
  edCreateError = 3,     // const char* file name
  edSaveModify = 4,      // const char* file name
  edSaveUntitled = 5,    // null
  edSaveAs = 6,          // std::string* name, in and out
  edFind = 7,            // TFindDialogRec*
  edSearchFailed = 8,    // null
  edReplace = 9,         // TReplaceDialogRec*
  edReplacePrompt = 10,  // TPoint* cursor, global
  edReplaceFile = 11     // const char* file name: Save As onto an existing file
};

struct TFindDialogRec {
  char find[80];
  uint16_t options;
};
struct TReplaceDialogRec {
  char find[80];
  char replace[80];
  uint16_t options;
};

using TEditorDialog = uint16_t (*)(int dialog, void* info);
// The hook when none is installed: answers cmCancel to everything.
uint16_t defEditorDialog(int dialog, void* info);

class TIndicator : public TView {
 public:
  explicit TIndicator(const TRect& bounds);
  void draw() override;
  const TPalette& getPalette() const override;
  void setState(uint16_t aState, bool enable) override;
  void setValue(TPoint location, bool modified);
  TPoint location;
  bool modified = false;
};

class TEditor : public TView {
 public:
  TEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
          TIndicator* indicator);
  ~TEditor() override;
  void draw() override;
  void handleEvent(TEvent& event) override;
  void setState(uint16_t aState, bool enable) override;
  void changeBounds(const TRect& bounds) override;
  const TPalette& getPalette() const override;
  bool valid(uint16_t command) override;
  void shutDown() override;

  // Inserts (replacing the selection), optionally leaving it selected.
  bool insertText(const char* text, size_t length, bool selectText);
  // Scrolls so the cursor shows (in the middle with `center`).
  void trackCursor(bool center);
  void setBufferText(std::string bytes);  // a text just read
  bool clipCopy();
  void clipCut();
  void clipPaste();
  void deleteSelect();
  void undo();
  void find();
  void replace();
  void doSearchReplace();
  bool isClipboard() const { return clipboard == this; }
  virtual void updateCommands();
  // Redraws, moves the bars and the indicator after a change.
  void update();

  EditBuffer buffer;
  TScrollBar* hScrollBar;
  TScrollBar* vScrollBar;
  TIndicator* indicator;
  TPoint delta;  // first column and line shown
  bool overwrite = false;
  bool canUndo = true;

  static TEditor* clipboard;
  static TEditorDialog editorDialog;
  static uint16_t editorFlags;  // options of the last find or replace
  static std::string findStr, replaceStr;

 private:
  bool cursorVisibleAt();
  TPoint cursorPoint() const;
  void mouseSelect(TEvent& event);
  bool searching_ = false;  // the last search was a replace
  bool lastWasReplace_ = false;
};

}  // namespace fw
