// The forward plan screen, the results comparison and the clean-up.
#pragma once

namespace kortex {

void PlanScreen();
void ResultsScreen();
void CleanUpRun();

}  // namespace kortex
