// The reports of the check commands: adequacy by Fisher's test, significance
// of the coefficients by Student's test, the coefficient of determination
// and the elasticity coefficients of a built model.
#pragma once

#include "model.h"
#include "report.h"

namespace voradex {

Report CheckAdequacy(const Model& m);       // command 113
Report CheckCoefficients(const Model& m);   // command 114
Report CheckDetermination(const Model& m);  // command 115
Report ShowElasticity(const Model& m);      // command 121

}  // namespace voradex
