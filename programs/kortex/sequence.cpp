// The order of the screens of one run (see sequence.h).
#include "sequence.h"

#include "coefficients.h"
#include "graph/graph.h"
#include "initial_data.h"
#include "lab.h"
#include "plan.h"
#include "screen.h"
#include "steps.h"

namespace kortex {

void RunSequence() {
  using namespace graph;
  ClearScreen();
  SetColor(7);
  SetTextJustify(kLeft, kTop);
  SetTextStyle(kBitmapFont, kHorizontal, 1);
  lab().AllocCurveTables();
  EnterInitialData();
  EnterTerminalControl();
  Year5Chart();
  for (int k = 4; k >= 2; --k) YearStep(k);
  Year1Step();
  PlanScreen();
  ResultsScreen();
  CleanUpRun();
}

}  // namespace kortex
