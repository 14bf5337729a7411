// The three data-entry screens: condition variants with their probabilities,
// criteria (names and units, constraints, pairwise preferences), and the
// competing alternatives with their estimates per condition variant.
#pragma once

#include "model.h"

namespace altvyb {

void InputVariantUsloviy(VRK& m);
void InputKriteriev(VRK& m);
void InputStructur(VRK& m);

// The probabilities add up to 1 within (0.99, 1.01), in single precision.
bool ProbabilitiesGood(const VRK& m);
// The first criterion whose worst value lies on the wrong side of its best
// (a minimised one needs worst >= best), or -1.
int BadConstraint(const VRK& m);

}  // namespace altvyb
