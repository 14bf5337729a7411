// Loading, saving and the save questions of a file editor.
#include "framework/file_editor.h"

#include <sys/stat.h>

#include <cerrno>

#include "framework/file_io.h"
#include "framework/group.h"

namespace fw {

TFileEditor::TFileEditor(const TRect& bounds, TScrollBar* h, TScrollBar* v, TIndicator* ind,
                         const std::string& name)
    : TEditor(bounds, h, v, ind), fileName(name) {
  if (!fileName.empty()) loadFailed = !loadFile();
}

bool TFileEditor::loadFile() {
  std::string bytes;
  struct stat st {};
  if (::stat(fileName.c_str(), &st) != 0 && errno == ENOENT) {
    setBufferText({});
    return true;
  }
  if (!readFile(fileName, bytes)) {
    editorDialog(edReadError, const_cast<char*>(fileName.c_str()));
    return false;
  }
  setBufferText(std::move(bytes));
  return true;
}

bool TFileEditor::save() { return fileName.empty() ? saveAs() : saveFile(); }

bool TFileEditor::saveAs() {
  std::string name = fileName;
  if (editorDialog(edSaveAs, &name) == cmCancel) return false;
  fileName = name;
  if (owner) owner->drawView();  // the window's title follows the name
  return saveFile();
}

bool TFileEditor::saveFile() {
  switch (writeFileReplacing(fileName, buffer.text())) {
    case SaveResult::Ok:
      buffer.markSaved();
      update();
      return true;
    case SaveResult::CreateError:
      editorDialog(edCreateError, const_cast<char*>(fileName.c_str()));
      return false;
    case SaveResult::WriteError:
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
