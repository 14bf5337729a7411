// Using a built model: the value texts of the use and optimisation dialogs,
// the value of Y for given X, the 95 % band of a one-factor model, and the
// bisection that finds the X giving a required Y with probability 95 %.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "message.h"
#include "model.h"

namespace voradex {

// The value dialog's validation: `texts` are the X values 1..Count (ForX)
// or the one Y value. Accepted texts go to `ParamTexts` and their numbers to
// `ParamValues`; a wrong text changes nothing and gives the message.
std::optional<Message> StoreParams(Model& m, bool ForX, std::span<const std::string> texts);

// A0 + sum of Ak * Xk over the factors, Xk = `ParamValues`[k].
double ModelValue(const Model& m);
// Half-width of the 95 % band of a one-factor model at x; false when the
// band cannot be computed (no variance of x1, a result not finite).
bool BandHalfWidth(const Model& m, double x, double& delta);
// The upper (NotMore) or lower bound of the band around A1 * x + A0; not a
// finite number when the band cannot be computed.
double PredictionBound(const Model& m, double x, bool NotMore);
// The bisection on the bound: eps = 5 % of Y0, at most 1000 steps, the
// middle of the final interval as X. False for a zero slope, a band that
// cannot be computed, or no convergence (always so for Y0 <= 0).
bool SearchX(const Model& m, double Y0, bool NotMore, double& X);

}  // namespace voradex
