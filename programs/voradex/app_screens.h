// What the program's commands need from its screens: the message dialogs,
// the new-model dialog, the data grid, the value dialog, report windows,
// the file dialogs, the progress dialog, the directory dialog, the help and
// about windows, the shell, and the enabled commands. The graphic views
// implement it; tests put a scripted stand-in in its place.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/command_set.h"
#include "message.h"
#include "model.h"
#include "report.h"

namespace voradex {

class THelpBook;

// The progress dialog while a model file is read or written.
class ProgressView {
 public:
  virtual ~ProgressView() = default;
  virtual void SetStep(std::string_view text) = 0;
  virtual void Advance(int delta) = 0;
};

class AppScreens {
 public:
  virtual ~AppScreens() = default;

  // The command that closed the dialog of the message's kind; cmCancel when
  // there is no such dialog.
  virtual uint16_t ShowMessage(const Message& m) = 0;
  // The new-model dialog run with `samples` and `factors` as its texts,
  // which come back as typed; nothing when the dialog is missing.
  virtual std::optional<uint16_t> ExecNewModelDialog(std::string& samples,
                                                     std::string& factors) = 0;
  // The data grid of n x N cells starting from `texts`; `accept` runs on OK
  // with the typed cells, and the grid stays open while it refuses them.
  using GridCheck = std::function<bool(const TextTable&)>;
  virtual uint16_t ExecDataGrid(int n, int N, const TextTable& texts, const GridCheck& accept) = 0;
  // The value dialog of `count` X values (forX) or one Y value.
  using ParamCheck = std::function<bool(std::span<const std::string>)>;
  virtual uint16_t ExecParamDialog(bool forX, int count, std::string_view title,
                                   std::span<const std::string> texts,
                                   const ParamCheck& accept) = 0;
  // A report window, run until it is closed.
  virtual void ShowReport(const Report& r) = 0;
  // The report-save dialog with `fileName` as its text, which comes back as
  // typed: cmOK to create, cmYes to append, cmCancel to leave; nothing when
  // the dialog is missing.
  virtual std::optional<uint16_t> ExecReportSaveDialog(std::string& fileName) = 0;
  // The load or save-as dialog starting at the current directory with the
  // model mask; the name chosen, or nothing (cancelled, or no dialog).
  virtual std::optional<std::string> ChooseModelFile(bool forSaving) = 0;
  virtual std::unique_ptr<ProgressView> OpenProgress(std::string_view title, int min, int max,
                                                     int lines) = 0;
  virtual void Delay(int ms) = 0;
  virtual void ChangeDirectory() = 0;
  virtual void ShowAbout() = 0;
  // The help window over `book` at context 1; false when it cannot be made.
  virtual bool ShowHelp(THelpBook& book) = 0;
  // The user's shell with the screen handed back to the terminal meanwhile;
  // false when there is no terminal to run it in.
  virtual bool RunDosShell() = 0;
  virtual fw::TCommandSet Commands() = 0;
  virtual void SetCommands(const fw::TCommandSet& commands) = 0;
};

}  // namespace voradex
