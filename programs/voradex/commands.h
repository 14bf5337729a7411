// The program's command numbers and the groups of commands that follow the
// model's state: no model, model created, model built.
#pragma once

#include <cstdint>

#include "framework/command_set.h"

namespace voradex {

enum Command : uint16_t {
  kCmNewModel = 101,
  kCmLoadModel = 102,
  kCmSaveModel = 103,
  kCmSaveModelAs = 104,
  kCmChangeDir = 105,
  kCmDosShell = 107,
  kCmExit = 108,
  kCmBuildModel = 111,
  kCmCheckAdequacy = 113,
  kCmCheckCoefficients = 114,
  kCmCheckDetermination = 115,
  kCmUseModel = 116,
  kCmShowElasticity = 121,
  kCmBCoefficients = 122,  // in the indicators group, without a menu item
  kCmOptimizeNotLess = 132,
  kCmOptimizeNotMore = 133,
  kCmEstimateYByX = 134,
  kCmShowHelp = 141,
  kCmShowAbout = 142,
};

fw::TCommandSet FileGroup();          // 103, 104
fw::TCommandSet AnalysisGroup();      // 111, 113..116
fw::TCommandSet IndicatorsGroup();    // 121, 122
fw::TCommandSet OptimisationGroup();  // 132..134
// Every command that needs a built model: 113..116, 121, 122, 132..134.
fw::TCommandSet BuiltModelCommands();

// At start: the four groups disabled.
void DisableModelGroups(fw::TCommandSet& set);
// After a new model: 103, 104, 111 enabled; the built-model commands disabled.
void EnableAfterNewModel(fw::TCommandSet& set);
// After a build: the built-model commands, 132 and 133 only for one factor.
void EnableAfterBuild(fw::TCommandSet& set, int n);
// After a refused build whose data replaced the model's table: the model is
// no longer built, so the built-model commands are disabled.
void DisableAfterFailedBuild(fw::TCommandSet& set);
// The command set after a load: the model groups as saved, less what the
// loaded model cannot serve (all built-model commands when it did not
// compute, 132 and 133 unless it has one factor); other commands as they are.
fw::TCommandSet CommandsAfterLoad(const fw::TCommandSet& current, const fw::TCommandSet& saved,
                                  bool built, int n);

}  // namespace voradex
