// The report shown after a successful build: the data table in a frame of
// box-drawing characters, the linear-dependence test, the normal equations,
// the coefficients and the model's equation.
#pragma once

#include <string>
#include <vector>

#include "model.h"
#include "report.h"

namespace voradex {

Report ReportBuildResults(const Model& m);
std::vector<std::string> ReportDataTable(const Model& m);
std::vector<std::string> ReportNormalEquations(const Model& m);
std::string ReportCoefficients(const Model& m);
std::string ReportEquation(const Model& m);

}  // namespace voradex
