// The entry screens of the student's analytic work: the year-5 control
// formula and the coefficients of an earlier year's income function.
#pragma once

namespace kortex {

bool EnterTerminalControl();
void EnterStepCoefficients(int k);

}  // namespace kortex
