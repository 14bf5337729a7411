// The screens of the program on the graphics layer: the resource dialogs
// (messages, new model, report saving, files, directory, about), report
// windows, the shell with graphics handed back to the terminal, timed waits
// and the framework's command set.
#pragma once

#include <map>
#include <string>

#include "app_screens.h"

namespace fw {
class TDialog;
}

namespace voradex {

class GwScreens : public AppScreens {
 public:
  GwScreens() = default;
  ~GwScreens() override;
  GwScreens(const GwScreens&) = delete;
  GwScreens& operator=(const GwScreens&) = delete;
  // The dialog built in code for a resource key the resource file lacks,
  // kept for the run as the resource ones are; null for keys without one.
  fw::TDialog* Fallback(std::string_view key);

  uint16_t ShowMessage(const Message& m) override;
  std::optional<uint16_t> ExecNewModelDialog(std::string& samples, std::string& factors) override;
  uint16_t ExecDataGrid(int n, int N, const TextTable& texts, const GridCheck& accept) override;
  uint16_t ExecParamDialog(bool forX, int count, std::string_view title,
                           std::span<const std::string> texts, const ParamCheck& accept) override;
  void ShowReport(const Report& r) override;
  std::optional<uint16_t> ExecReportSaveDialog(std::string& fileName) override;
  std::optional<std::string> ChooseModelFile(bool forSaving) override;
  std::unique_ptr<ProgressView> OpenProgress(std::string_view title, int min, int max,
                                             int lines) override;
  void Delay(int ms) override;
  void ChangeDirectory() override;
  void ShowAbout() override;
  bool ShowHelp(THelpBook& book) override;
  bool RunDosShell() override;
  fw::TCommandSet Commands() override;
  void SetCommands(const fw::TCommandSet& commands) override;

 private:
  std::map<std::string, fw::TDialog*, std::less<>> fallbacks_;
};

}  // namespace voradex
