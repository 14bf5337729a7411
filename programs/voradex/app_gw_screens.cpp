// The program's screens on the graphics layer: the message and resource
// dialogs, the data grid, report and help windows, and the shell.
#include "app_gw_screens.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app_fallback_dialogs.h"
#include "app_param_dialog.h"
#include "app_progress_dialog.h"
#include "app_resource_dialog.h"
#include "app_shell.h"
#include "data_grid_dialog.h"
#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/program.h"
#include "framework/static_text.h"
#include "gw/application.h"
#include "gw/bgi_driver.h"
#include "gw/dialog.h"
#include "gw/event_driver.h"
#include "gw/primitives.h"
#include "gw/resource_file.h"
#include "help_viewer_dialog.h"
#include "messages.h"
#include "model_file.h"
#include "pc/cp866.h"
#include "pc/dos_view.h"
#include "pc/machine.h"
#include "report_window.h"

namespace voradex {

namespace {

// Runs the program's screens modally on the desktop and hands the closing command or the typed
// texts back to the caller. Dialogs named by a resource key go through ResourceDialog, which asks
// the resource file first and calls Fallback when it gets nothing; these dialogs are kept between
// uses, so whatever a run adds or leaves in them matters to the next one. The grid, value, report
// and help windows are made for one call and destroyed after it.
constexpr uint16_t cmDropDirectory = 805;

}  // namespace

GwScreens::~GwScreens() {
  // The map owns the dialogs built in code, so no ResourceDialog may outlive this object: its
  // destructor still looks at the dialog's owner.
  for (auto& [key, d] : fallbacks_) fw::destroy(d);
}

fw::TDialog* GwScreens::Fallback(std::string_view key) {
  auto it = fallbacks_.find(key);
  if (it == fallbacks_.end()) {
    fw::TDialog* d = BuildFallbackDialog(key);
    // A null result is not stored, so a key without a dialog asks the builder again each time.
    if (!d) return nullptr;
    it = fallbacks_.emplace(std::string(key), d).first;
  }
  return it->second;
}

uint16_t GwScreens::ShowMessage(const Message& m) {
  std::string_view key = MessageDialogName(m.Kind);
  // A kind without a dialog name answers as a cancelled dialog, so callers that wait for a Yes or
  // OK take it as a refusal.
  if (key.empty()) return fw::cmCancel;
  ResourceDialog d(key, *this);
  if (!d) return fw::cmCancel;
  auto* text = new gw::TGwStaticText(MessageTextBounds(m.Lines), m.Text);
  d->insert(text);
  uint16_t result = d.Exec();
  // The dialog is kept for the next message of its kind. The text must leave it before being
  // destroyed, or the dialog would hold a dead view and show old lines under new ones.
  d->remove(text);
  fw::destroy(text);
  return result;
}

std::optional<uint16_t> GwScreens::ExecNewModelDialog(std::string& samples, std::string& factors) {
  ResourceDialog d("ModelCreateDialog", *this);
  if (!d) return std::nullopt;
  // Each text has 3 bytes, two characters and the closing NUL, so "12" fits. The slots must be set
  // before SetTexts and Texts, which split the record by them.
  d.slots = {3, 3};
  d.SetTexts({samples, factors});
  uint16_t result = d.Exec();
  auto texts = d.Texts();
  // The typed texts go back whatever command closed the dialog, so the caller can offer them
  // again.
  if (texts.size() == 2) {
    samples = texts[0];
    factors = texts[1];
  }
  return result;
}

uint16_t GwScreens::ExecDataGrid(int n, int N, const TextTable& texts, const GridCheck& accept) {
  auto* d = new TDataDialog(n, N, texts, accept);
  uint16_t result = fw::TProgram::deskTop->execView(d);
  fw::destroy(d);
  return result;
}

uint16_t GwScreens::ExecParamDialog(bool forX, int count, std::string_view title,
                                    std::span<const std::string> texts, const ParamCheck& accept) {
  auto* d = new TParamDialog(forX, count, title, texts, accept);
  uint16_t result = fw::TProgram::deskTop->execView(d);
  fw::destroy(d);
  return result;
}

void GwScreens::ShowReport(const Report& r) {
  TReportWindow* w = MakeReportWindow(r);
  w->screens = this;
  fw::TProgram::deskTop->execView(w);
  fw::destroy(w);
}

std::optional<uint16_t> GwScreens::ExecReportSaveDialog(std::string& fileName) {
  ResourceDialog d("ReportSaveDialog", *this);
  if (!d) return std::nullopt;
  // The whole record is one slot, the file name.
  d.slots = {d->dataSize()};
  uint16_t result = d.Exec();
  auto texts = d.Texts();
  // An empty name stays empty and is not turned into a host path.
  if (!texts.empty()) fileName = texts[0].empty() ? std::string() : pc::dos::HostPath(texts[0]);
  return result;
}

std::optional<std::string> GwScreens::ChooseModelFile(bool forSaving) {
  ResourceDialog d(forSaving ? "FileStoreAsDialog" : "FileLoadDialog", *this);
  if (!d) return std::nullopt;
  d.slots = {d->dataSize()};
  // Written before each run, so the dialog starts from the current directory and not from the name
  // chosen last time.
  d.SetTexts({pc::dos::GetCurDir() + std::string(kModelFileMask)});
  if (d.Exec() != fw::cmOK) return std::nullopt;
  auto texts = d.Texts();
  // OK on an empty name counts as no choice, just like Cancel.
  if (texts.empty() || texts[0].empty()) return std::nullopt;
  return pc::dos::HostPath(texts[0]);
}

std::unique_ptr<ProgressView> GwScreens::OpenProgress(std::string_view title, int min, int max,
                                                      int lines) {
  return std::make_unique<GwProgress>(title, min, max, lines);
}

void GwScreens::Delay(int ms) { pc::machine().delay(ms); }

void GwScreens::ChangeDirectory() {
  ResourceDialog d("FileChangeDirDialog", *this);
  if (!d) return;
  if (d.Exec() != fw::cmOK) {
    // The cached dialog forgets the directory typed into it.
    fw::TEvent e;
    e.what = fw::evCommand;
    e.message.command = cmDropDirectory;
    e.message.infoPtr = nullptr;
    // The modal run is over, so the command is handed straight to the dialog; no event loop of its
    // own is left to deliver it.
    d->handleEvent(e);
  }
}

void GwScreens::ShowAbout() {
  ResourceDialog d("HelpAboutDialog", *this);
  if (d) d.Exec();
}

bool GwScreens::ShowHelp(THelpBook& book) {
  THelpDialog* d = MakeHelpDialog(book, 1);
  // A window without a viewer has nothing to show: it is destroyed here and reported as a failure,
  // which the caller turns into a message.
  if (!d || !d->viewer) {
    if (d) fw::destroy(d);
    return false;
  }
  fw::TProgram::deskTop->execView(d);
  fw::destroy(d);
  return true;
}

bool GwScreens::RunDosShell() {
  auto* app = dynamic_cast<gw::TGwApplication*>(fw::TProgram::application);
  // The cast also gives null when there is no application, so both cases end here before the
  // screen is touched.
  if (!app || !ShellTerminalAttached()) return false;
  app->execProgram(ShellPath(std::getenv("SHELL")), "");
  return true;
}

// The set is a copy: changes to it take effect only when it is passed back to SetCommands.
fw::TCommandSet GwScreens::Commands() {
  fw::TCommandSet s;
  fw::TView::getCommands(s);
  return s;
}

void GwScreens::SetCommands(const fw::TCommandSet& commands) { fw::TView::setCommands(commands); }

}  // namespace voradex
