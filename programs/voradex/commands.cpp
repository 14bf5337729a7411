// The command groups of the model's states (see commands.h).
#include "commands.h"

#include <initializer_list>

namespace voradex {
namespace {

// Decides which model commands are enabled as the model is created, built, refused or loaded. The
// groups come from fixed lists, and the functions that change a set touch only commands of these
// groups, so the rest keep their state.
fw::TCommandSet Of(std::initializer_list<uint16_t> cmds) {
  fw::TCommandSet s;
  for (auto c : cmds) s += c;
  return s;
}

fw::TCommandSet ModelGroups() {
  auto s = FileGroup();
  s.enableCmd(AnalysisGroup());
  s.enableCmd(IndicatorsGroup());
  s.enableCmd(OptimisationGroup());
  return s;
}

}  // namespace

fw::TCommandSet FileGroup() { return Of({kCmSaveModel, kCmSaveModelAs}); }
fw::TCommandSet AnalysisGroup() {
  return Of(
      {kCmBuildModel, kCmCheckAdequacy, kCmCheckCoefficients, kCmCheckDetermination, kCmUseModel});
}
fw::TCommandSet IndicatorsGroup() { return Of({kCmShowElasticity, kCmBCoefficients}); }
fw::TCommandSet OptimisationGroup() {
  return Of({kCmOptimizeNotLess, kCmOptimizeNotMore, kCmEstimateYByX});
}
fw::TCommandSet BuiltModelCommands() {
  auto s = ModelGroups();
  s.disableCmd(FileGroup());
  // The set is what remains after subtraction, so a command added to the analysis group counts as
  // needing a built model unless it is removed here.
  s -= kCmBuildModel;
  return s;
}

void DisableModelGroups(fw::TCommandSet& set) { set.disableCmd(ModelGroups()); }

void EnableAfterNewModel(fw::TCommandSet& set) {
  set.enableCmd(FileGroup());
  set += kCmBuildModel;
  set.disableCmd(BuiltModelCommands());
}

void EnableAfterBuild(fw::TCommandSet& set, int n) {
  set.enableCmd(BuiltModelCommands());
  // Removal follows the enabling above, which has just switched both on; with n = 2 only 134 of
  // its group stays.
  if (n != 1) {
    set -= kCmOptimizeNotLess;
    set -= kCmOptimizeNotMore;
  }
}

void DisableAfterFailedBuild(fw::TCommandSet& set) { set.disableCmd(BuiltModelCommands()); }

fw::TCommandSet CommandsAfterLoad(const fw::TCommandSet& current, const fw::TCommandSet& saved,
                                  bool built, int n) {
  auto groups = ModelGroups();
  fw::TCommandSet result = current;
  result.disableCmd(groups);
  // Saved commands outside the model groups are ignored, so a file cannot alter the others.
  for (uint16_t c = 0; c < 256; ++c)
    if (groups.has(c) && saved.has(c)) result += c;
  // The cuts come after the copy; otherwise the saved set could bring back commands this model
  // cannot serve.
  if (!built) result.disableCmd(BuiltModelCommands());
  if (n != 1) {
    result -= kCmOptimizeNotLess;
    result -= kCmOptimizeNotMore;
  }
  return result;
}

}  // namespace voradex
