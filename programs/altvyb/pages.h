// The tables the screens, the result pages and the report draw from row 1:
// names, constraints, preferences (with the weights), estimates and
// utilities per condition variant, and the expected utilities with the
// choice. `colour` is the attribute of the table; 0 draws it invisibly.
#pragma once

#include <cstdint>

#include "model.h"

namespace altvyb {

void ShowNaimKrit(const VRK& m, uint8_t colour);
void ShowKritOcenok(const VRK& m, uint8_t colour);
// Kind 1 for entry; kind 2 also computes and shows the weights.
void ShowBinPred(VRK& m, uint8_t colour, int kind);
// Kind 1 estimates, 2 estimates with variation weights, 3 utilities with the
// combined weights and the generalised utility. Kinds 2 and 3 calculate
// first when the results are not current: 1 (after the message) when that
// fails, nothing drawn; otherwise 0.
int ShowVecO(VRK& m, uint8_t colour, int variant, int kind);
// Expected utilities and the most rational alternative (calculates first
// when needed, like ShowVecO); 1 when the calculation failed.
int ShowOPol(VRK& m, uint8_t colour);

// Raschet with its message at column 10, row 10 on failure: 0 or 1.
int Raschet(VRK& m);

}  // namespace altvyb
