// The КВОР commands on the accepted task: the decision report into a new
// editor window, and saving and loading the task file.
#include "commands.h"
#include "decision_report.h"
#include "edit_dialogs.h"
#include "editor_app.h"
#include "framework/editor.h"
#include "framework/file_dialog.h"
#include "kvor.h"
#include "pc/cp866.h"
#include "pc/host_files.h"
#include "task_file.h"

namespace kvordesk {

using namespace fw;
using namespace pc::literals;

void TEditorApp::outputDecision() {
  // A task the solver cannot compute is refused before any window opens.
  TKvor k;
  std::string why = solveTask(k);
  if (!why.empty()) {
    messageBox(why, mfError | mfOKButton);
    return;
  }
  TEditWindow* w = openEditor(nullptr, true);
  if (!w) return;
  for (const std::string& line : decisionReport(k)) {
    std::string s = line + "\r\n";
    w->editor->insertText(s.data(), s.size(), false);
  }
}

void TEditorApp::taskFileSave() {
  std::string name = "*.dat";
  if (execDialog(new TFileDialog("*.dat", "Сохранить файл"_cp, "~И~мя"_cp, fdOKButton, 100),
                 &name) == cmCancel)
    return;
  switch (pc::files::save_file(name, taskFileBytes())) {
    case pc::files::SaveStatus::Ok:
      break;
    case pc::files::SaveStatus::ReadOnly:
    case pc::files::SaveStatus::CannotCreate:
      fileError(edCreateError, name);
      break;
    case pc::files::SaveStatus::WriteFailed:
      fileError(edWriteError, name);
      break;
  }
}

void TEditorApp::taskFileOpen() {
  std::string name = "*.dat";
  if (execDialog(new TFileDialog("*.dat", "Открыть файл"_cp, "~И~мя"_cp, fdOpenButton, 100),
                 &name) == cmCancel)
    return;
  std::string bytes;
  if (pc::files::read_file(name, bytes) != pc::files::ReadStatus::Ok || !loadTaskBytes(bytes)) {
    fileError(edReadError, name);  // the task stays as it was
    return;
  }
  enableCommand(cmDecision);
  enableCommand(cmTaskSave);
}

}  // namespace kvordesk
