// The application's commands over the model: each menu command of the
// program runs here through the screens, keeping the model record, the name
// of its file and the enabled commands in step.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "app_screens.h"
#include "model.h"

namespace voradex {

class ModelSession {
 public:
  ModelSession(AppScreens& screens, std::string programDir);

  // At start: the model's command groups disabled.
  void Start();
  // Runs a command of the menus; true when the program is to end (the exit
  // question answered with Yes). Other numbers do nothing.
  bool Run(uint16_t command);

  void NewModel();
  void BuildModel();
  void UseModel();
  void EstimateYByX();
  void OptimizeXByY(bool notMore);
  void LoadModel();
  void SaveModel(const std::string& name);
  void ShowHelp();
  void DosShell();
  bool ConfirmExit();

  Model& Record() { return model_; }
  const std::string& ModelFileName() const { return fileName_; }
  const std::string& ProgramDir() const { return programDir_; }

 private:
  void Step(ProgressView& p, int steps);
  void ShowOutcome(const std::variant<Report, Message>& outcome);
  AppScreens::ParamCheck ParamCheck(bool forX);

  AppScreens& screens_;
  std::string programDir_;
  Model model_;
  std::string fileName_;
};

}  // namespace voradex
