// The command flows of the program: new model, build, checks, use and
// optimisation, model files, help, shell and exit.
#include "app_session.h"

#include <variant>

#include "app_shell.h"
#include "build_report.h"
#include "check_reports.h"
#include "commands.h"
#include "framework/constants.h"
#include "help_book.h"
#include "model_build.h"
#include "model_file.h"
#include "model_use.h"
#include "pc/cp866.h"
#include "pc/host_files.h"
#include "use_reports.h"

namespace voradex {

using namespace pc::literals;

// Carries out the program's commands on one model. Run picks a flow by command number; the flow
// asks the user through AppScreens, leaves the work to the model functions and shows a report or a
// message. The flows share model_, the file name and the set of enabled commands, which is read,
// changed and written back as the model changes. The check and use flows do not test whether a
// model has been built, so the enabled commands must stay in step with it; Start sets them before
// the first command.
ModelSession::ModelSession(AppScreens& screens, std::string programDir)
    : screens_(screens), programDir_(std::move(programDir)) {}

void ModelSession::Start() {
  fw::TCommandSet set = screens_.Commands();
  DisableModelGroups(set);
  screens_.SetCommands(set);
}

// True tells the application to quit, which happens only for a confirmed exit. A number without a
// case does nothing here and gives false, so the application's own handling still gets it.
bool ModelSession::Run(uint16_t command) {
  switch (command) {
    case kCmNewModel:
      NewModel();
      break;
    case kCmLoadModel:
      LoadModel();
      break;
    case kCmSaveModel:
      // With no file name yet, as after a new model, this asks for one just as save-as does.
      SaveModel(fileName_);
      break;
    case kCmSaveModelAs:
      SaveModel("");
      break;
    case kCmChangeDir:
      screens_.ChangeDirectory();
      break;
    case kCmDosShell:
      DosShell();
      break;
    case kCmExit:
      return ConfirmExit();
    case kCmBuildModel:
      BuildModel();
      break;
    case kCmCheckAdequacy:
      screens_.ShowReport(CheckAdequacy(model_));
      break;
    case kCmCheckCoefficients:
      screens_.ShowReport(CheckCoefficients(model_));
      break;
    case kCmCheckDetermination:
      screens_.ShowReport(CheckDetermination(model_));
      break;
    case kCmUseModel:
      UseModel();
      break;
    case kCmShowElasticity:
      screens_.ShowReport(ShowElasticity(model_));
      break;
    case kCmOptimizeNotLess:
      OptimizeXByY(false);
      break;
    case kCmOptimizeNotMore:
      OptimizeXByY(true);
      break;
    case kCmEstimateYByX:
      EstimateYByX();
      break;
    case kCmShowHelp:
      ShowHelp();
      break;
    case kCmShowAbout:
      screens_.ShowAbout();
      break;
    default:
      break;
  }
  return false;
}

void ModelSession::NewModel() {
  // Declared outside the loop so that refused sizes come back in the dialog for correction instead
  // of empty lines.
  std::string samples, factors;
  for (;;) {
    std::optional<uint16_t> result = screens_.ExecNewModelDialog(samples, factors);
    if (!result || *result != fw::cmOK) return;
    auto checked = CheckModelSizes(samples, factors);
    if (auto* refused = std::get_if<Message>(&checked)) {
      screens_.ShowMessage(*refused);
      continue;
    }
    // The model is touched only once the sizes have passed the check; a cancel before that leaves
    // the old model, its commands and its name as they were.
    ResetModel(model_, std::get<ModelSizes>(checked));
    fw::TCommandSet set = screens_.Commands();
    EnableAfterNewModel(set);
    screens_.SetCommands(set);
    // The new model has no file, so the next save must ask for a name and not write over the
    // previous model's file.
    fileName_.clear();
    return;
  }
}

void ModelSession::BuildModel() {
  auto accept = [this](const TextTable& grid) {
    BuildResult r = BuildFromTable(model_, grid);
    // A build can fail after the new table has replaced the old one. The earlier results then no
    // longer belong to the table, so their commands are disabled; if the table was not replaced,
    // they stay as they were.
    if (!r.Built && r.TableReplaced) {
      fw::TCommandSet set = screens_.Commands();
      DisableAfterFailedBuild(set);
      screens_.SetCommands(set);
    }
    if (r.Failure) screens_.ShowMessage(*r.Failure);
    // Only this value decides whether the grid closes, not whether a message was shown.
    return r.Built;
  };
  // Leaving the grid keeps the commands as the last attempt left them, including any disabled by a
  // failed build.
  if (screens_.ExecDataGrid(model_.n(), model_.N(), model_.ModelTexts, accept) != fw::cmOK) return;
  fw::TCommandSet set = screens_.Commands();
  EnableAfterBuild(set, model_.n());
  screens_.SetCommands(set);
  screens_.ShowReport(ReportBuildResults(model_));
}

void ModelSession::ShowOutcome(const std::variant<Report, Message>& outcome) {
  if (const auto* report = std::get_if<Report>(&outcome))
    screens_.ShowReport(*report);
  else
    screens_.ShowMessage(std::get<Message>(outcome));
}

AppScreens::ParamCheck ModelSession::ParamCheck(bool forX) {
  return [this, forX](std::span<const std::string> texts) {
    // An empty result means the values were taken. A refusal is shown at once and false keeps the
    // dialog open.
    auto refused = StoreParams(model_, forX, texts);
    if (refused) screens_.ShowMessage(*refused);
    return !refused;
  };
}

void ModelSession::UseModel() {
  auto accept = ParamCheck(true);
  // Index 0 belongs to Y and the X values start at 1: with n = 3 the dialog gets entries 1 to 3.
  std::span<const std::string> texts(&model_.ParamTexts[1], model_.n());
  if (screens_.ExecParamDialog(true, model_.n(), "Параметры использования модели"_cp, texts,
                               accept) == fw::cmOK)
    ShowOutcome(voradex::UseModel(model_));
}

void ModelSession::EstimateYByX() {
  auto accept = ParamCheck(true);
  std::span<const std::string> texts(&model_.ParamTexts[1], model_.n());
  if (screens_.ExecParamDialog(true, model_.n(), "Параметры оптимизации модели"_cp, texts,
                               accept) == fw::cmOK)
    ShowOutcome(voradex::EstimateYByX(model_));
}

void ModelSession::OptimizeXByY(bool notMore) {
  auto accept = ParamCheck(false);
  for (;;) {
    std::span<const std::string> texts(&model_.ParamTexts[0], 1);
    if (screens_.ExecParamDialog(false, 1, "Параметры оптимизации модели"_cp, texts, accept) !=
        fw::cmOK)
      return;
    // Qualified because the plain name would find this member function and not the model's
    // function.
    auto outcome = voradex::OptimizeXByY(model_, notMore);
    ShowOutcome(outcome);
    // A message means the search gave no report for this Y, so the dialog opens again for another
    // value; a report or a cancel ends the loop.
    if (std::holds_alternative<Report>(outcome)) return;
  }
}

// Each step moves the gauge by one and then waits, so the time shown comes from the delay and not
// from file work.
void ModelSession::Step(ProgressView& p, int steps) {
  for (int i = 0; i < steps; ++i) {
    p.Advance(1);
    screens_.Delay(kProgressStepMs);
  }
}

void ModelSession::LoadModel() {
  std::optional<std::string> path = screens_.ChooseModelFile(false);
  if (!path) return;
  // The current commands go in with the path, and the set to enable comes back in the outcome.
  auto read = ReadModelFile(*path, screens_.Commands());
  if (auto* refused = std::get_if<Message>(&read)) {
    // The old name stays: a later save must not write over the refused file.
    screens_.ShowMessage(*refused);
    return;
  }
  auto& outcome = std::get<LoadOutcome>(read);
  {
    // The file has already been read in full; the gauge only plays 4 + 12 = 16 steps. The block
    // ends the dialog's life before the model is replaced.
    auto progress = screens_.OpenProgress("Загрузка модели"_cp, 0, kLoadSteps, 1);
    progress->SetStep("Характеристики модели ..."_cp);
    Step(*progress, 4);
    progress->SetStep("Статистические данные модели ..."_cp);
    Step(*progress, 12);
  }
  // Model, commands and file name change together, and only after a successful read, so a refused
  // file leaves the session untouched.
  model_ = outcome.Loaded.Record;
  screens_.SetCommands(outcome.Commands);
  fileName_ = *path;
}

void ModelSession::SaveModel(const std::string& name) {
  std::string path = name;
  if (path.empty()) {
    std::optional<std::string> chosen = screens_.ChooseModelFile(true);
    if (!chosen) return;
    path = *chosen;
    fileName_ = path;
  }
  // The file is written before the gauge appears, so a refused save shows its message and no
  // progress.
  if (auto refused = WriteModelFile(path, model_, screens_.Commands())) {
    screens_.ShowMessage(*refused);
    return;
  }
  auto progress = screens_.OpenProgress("Сохранение модели"_cp, 0, kLoadSteps, 1);
  progress->SetStep("Характеристики модели ..."_cp);
  Step(*progress, 6);
  progress->SetStep("Статистические данные модели ..."_cp);
  Step(*progress, kSaveSteps - 6);
}

void ModelSession::ShowHelp() {
  std::string bytes;
  if (pc::files::read_file(programDir_ + kHelpFileName, bytes) != pc::files::ReadStatus::Ok) {
    screens_.ShowMessage(
        Message::Of(kError, {"Ошибка загрузки файла помощи"_cp, "в справочную систему."_cp}));
    return;
  }
  THelpBook book(std::move(bytes));
  // The book lives in this function, which is enough because ShowHelp returns only after the
  // window has been closed and destroyed.
  if (!screens_.ShowHelp(book))
    screens_.ShowMessage(
        Message::Of(kError, {"Ошибка иннициализации окна"_cp, "в справочной системы."_cp}));
}

void ModelSession::DosShell() {
  if (!screens_.RunDosShell()) screens_.ShowMessage(ShellUnavailable());
}

// Any answer but Yes keeps the program running, and so does a missing dialog, for which
// ShowMessage gives cmCancel.
bool ModelSession::ConfirmExit() {
  return screens_.ShowMessage(Message::Of(
             kConfirmation, {"   Вы действительно хотите"_cp, "   завершить программу ?"_cp})) ==
         fw::cmYes;
}

}  // namespace voradex
