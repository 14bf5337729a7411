// The resource dialogs, report windows and shell of the program.
#include "app_gw_screens.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app_fallback_dialogs.h"
#include "app_param_dialog.h"
#include "app_progress_dialog.h"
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

constexpr uint16_t cmDropDirectory = 805;

// A dialog of the resource file, released when done with.
class ResourceDialog {
 public:
  ResourceDialog(std::string_view key, GwScreens& screens) : obj_(gw::GetResource(key)) {
    dialog_ = dynamic_cast<fw::TDialog*>(obj_);
    if (!obj_) dialog_ = screens.Fallback(key);
    // The cached dialog would keep the focus of its last use.
    if (!dialog_) return;
    fw::TView* control = nullptr;
    dialog_->forEachInserted([&](fw::TView* v) {
      if (!control && (v->options & fw::ofSelectable)) control = v;
    });
    if (control) control->select();
  }
  ~ResourceDialog() {
    // Left by the program ending inside it, the dialog is still the
    // desktop's subview; the resource file owns it.
    if (dialog_ && dialog_->owner) dialog_->owner->remove(dialog_);
    gw::ReleaseResource(obj_);
  }
  ResourceDialog(const ResourceDialog&) = delete;
  ResourceDialog& operator=(const ResourceDialog&) = delete;
  fw::TDialog* operator->() const { return dialog_; }
  explicit operator bool() const { return dialog_ != nullptr; }
  fw::TDialog* get() const { return dialog_; }

  uint16_t Exec() { return fw::TProgram::deskTop->execView(dialog_); }
  // The dialog's record as NUL-ended texts of the given sizes.
  void SetTexts(const std::vector<std::string>& texts) {
    std::vector<char> rec(dialog_->dataSize(), 0);
    size_t at = 0;
    for (size_t i = 0; i < texts.size() && i < sizes_.size() && at < rec.size(); ++i) {
      std::memcpy(&rec[at], texts[i].data(), std::min(texts[i].size(), sizes_[i] - 1));
      at += sizes_[i];
    }
    dialog_->setData(rec.data());
  }
  std::vector<std::string> Texts() {
    std::vector<char> rec(dialog_->dataSize() + 1, 0);
    dialog_->getData(rec.data());
    std::vector<std::string> out;
    size_t at = 0;
    for (size_t s : sizes_) {
      if (at >= rec.size()) break;
      out.emplace_back(&rec[at], strnlen(&rec[at], std::min(s, rec.size() - at)));
      at += s;
    }
    return out;
  }
  std::vector<size_t> sizes_;

 private:
  gw::TStreamable* obj_;
  fw::TDialog* dialog_ = nullptr;
};

}  // namespace

GwScreens::~GwScreens() {
  for (auto& [key, d] : fallbacks_) fw::destroy(d);
}

fw::TDialog* GwScreens::Fallback(std::string_view key) {
  auto it = fallbacks_.find(key);
  if (it == fallbacks_.end()) {
    fw::TDialog* d = BuildFallbackDialog(key);
    if (!d) return nullptr;
    it = fallbacks_.emplace(std::string(key), d).first;
  }
  return it->second;
}

uint16_t GwScreens::ShowMessage(const Message& m) {
  std::string_view key = MessageDialogName(m.Kind);
  if (key.empty()) return fw::cmCancel;
  ResourceDialog d(key, *this);
  if (!d) return fw::cmCancel;
  auto* text = new gw::TGwStaticText(MessageTextBounds(m.Lines), m.Text);
  d->insert(text);
  uint16_t result = d.Exec();
  d->remove(text);
  fw::destroy(text);
  return result;
}

std::optional<uint16_t> GwScreens::ExecNewModelDialog(std::string& samples, std::string& factors) {
  ResourceDialog d("ModelCreateDialog", *this);
  if (!d) return std::nullopt;
  d.sizes_ = {3, 3};
  d.SetTexts({samples, factors});
  uint16_t result = d.Exec();
  auto texts = d.Texts();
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
  d.sizes_ = {d->dataSize()};
  uint16_t result = d.Exec();
  auto texts = d.Texts();
  if (!texts.empty()) fileName = texts[0].empty() ? std::string() : pc::dos::HostPath(texts[0]);
  return result;
}

std::optional<std::string> GwScreens::ChooseModelFile(bool forSaving) {
  ResourceDialog d(forSaving ? "FileStoreAsDialog" : "FileLoadDialog", *this);
  if (!d) return std::nullopt;
  d.sizes_ = {d->dataSize()};
  d.SetTexts({pc::dos::GetCurDir() + std::string(kModelFileMask)});
  if (d.Exec() != fw::cmOK) return std::nullopt;
  auto texts = d.Texts();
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
    d->handleEvent(e);
  }
}

void GwScreens::ShowAbout() {
  ResourceDialog d("HelpAboutDialog", *this);
  if (d) d.Exec();
}

bool GwScreens::ShowHelp(THelpBook& book) {
  THelpDialog* d = MakeHelpDialog(book, 1);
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
  if (!app || !ShellTerminalAttached()) return false;
  app->execProgram(ShellPath(std::getenv("SHELL")), "");
  return true;
}

fw::TCommandSet GwScreens::Commands() {
  fw::TCommandSet s;
  fw::TView::getCommands(s);
  return s;
}

void GwScreens::SetCommands(const fw::TCommandSet& commands) { fw::TView::setCommands(commands); }

}  // namespace voradex
