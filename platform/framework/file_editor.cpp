// Loading, saving and the save questions of a file editor.
#include "framework/file_editor.h"

#include "framework/group.h"
#include "pc/host_files.h"

namespace fw {

// Ties an editor's buffer to one file: construction resolves the name and loads the text, the save
// methods write it back, and valid() decides whether a command may go on. save() picks saveAs()
// for an untitled text, and both reach saveFile() unless the user backs out. Questions and errors
// go through editorDialog, whose answer steers what follows. An empty fileName means untitled, and
// loadFailed, set during construction, makes valid(cmValid) refuse the view.
TFileEditor::TFileEditor(const TRect& bounds, TScrollBar* h, TScrollBar* v, TIndicator* ind,
                         const std::string& name)
    : TEditor(bounds, h, v, ind), fileName(name.empty() ? name : pc::files::resolve(name)) {
  if (!fileName.empty()) loadFailed = !loadFile();
}

bool TFileEditor::loadFile() {
  std::string bytes;
  switch (pc::files::read_file(fileName, bytes)) {
    case pc::files::ReadStatus::Ok:
      setBufferText(std::move(bytes));
      return true;
    // A missing file counts as loaded: the text starts empty and loadFailed stays false.
    case pc::files::ReadStatus::Missing:
      setBufferText({});
      return true;
    default:
      editorDialog(edReadError, const_cast<char*>(fileName.c_str()));
      return false;
  }
}

bool TFileEditor::save() { return fileName.empty() ? saveAs() : saveFile(); }

bool TFileEditor::saveAs() {
  std::string name = fileName;
  for (;;) {
    if (editorDialog(edSaveAs, &name) == cmCancel) return false;
    name = pc::files::resolve(name);
    std::string bytes;
    // Another file of that name is replaced only when the user says so.
    if (name == fileName || pc::files::read_file(name, bytes, 0) == pc::files::ReadStatus::Missing)
      break;
    // Yes keeps the name, No asks again starting from the name just entered, and any other answer
    // gives up the save.
    uint16_t answer = editorDialog(edReplaceFile, const_cast<char*>(name.c_str()));
    if (answer == cmYes) break;
    if (answer != cmNo) return false;
  }
  // The window takes the new name only once the text is there.
  std::string old = fileName;
  // saveFile() writes to fileName, so the new name has to be set before the call and is put back
  // when the write fails.
  fileName = name;
  bool saved = saveFile();
  if (!saved) fileName = old;
  if (owner) owner->drawView();  // the window's title follows the name
  return saved;
}

bool TFileEditor::saveFile() {
  switch (pc::files::save_file(fileName, buffer.text())) {
    case pc::files::SaveStatus::Ok:
      buffer.markSaved();
      update();
      return true;
    case pc::files::SaveStatus::ReadOnly:
    case pc::files::SaveStatus::CannotCreate:
      editorDialog(edCreateError, const_cast<char*>(fileName.c_str()));
      return false;
    case pc::files::SaveStatus::WriteFailed:
      editorDialog(edWriteError, const_cast<char*>(fileName.c_str()));
      return false;
  }
  return false;
}

bool TFileEditor::valid(uint16_t command) {
  if (command == cmValid) return !loadFailed;
  if (isClipboard() || !buffer.modified()) return true;
  uint16_t d = fileName.empty() ? editorDialog(edSaveUntitled, nullptr)
                                : editorDialog(edSaveModify, const_cast<char*>(fileName.c_str()));
  // Yes lets the command go on only if the save succeeds; a cancelled Save As or a write error
  // holds it back.
  if (d == cmYes) return save();
  if (d == cmNo) {
    buffer.markSaved();  // the text is given up
    return true;
  }
  return false;
}

void TFileEditor::handleEvent(TEvent& event) {
  TEditor::handleEvent(event);
  if (event.what != evCommand) return;
  switch (event.message.command) {
    case cmSave:
      save();
      break;
    case cmSaveAs:
      saveAs();
      break;
    default:
      // Other commands leave here uncleared, so that further views can still handle them.
      return;
  }
  clearEvent(event);
}

void TFileEditor::updateCommands() {
  TEditor::updateCommands();
  bool on = getState(sfActive) && !isClipboard();
  if (on) {
    enableCommand(cmSave);
    enableCommand(cmSaveAs);
  } else {
    disableCommand(cmSave);
    disableCommand(cmSaveAs);
  }
}

void TFileEditor::setState(uint16_t aState, bool enable) {
  TEditor::setState(aState, enable);
  if (aState == sfActive) updateCommands();
}

}  // namespace fw
