// The indicators of a built model: Fisher's adequacy, Student's statistic of
// each coefficient, the elasticities and the determination, with the tables
// of critical values (upper 5 % points of F, two-sided 5 % points of t) for
// 1..8 degrees of freedom.
#pragma once

#include "model.h"

namespace voradex {

inline constexpr int kTableDegrees = 8;

// Table entry [df2, df1]; both within 1..8 (std::out_of_range otherwise).
double FTableValue(int df1, int df2);
// Table entry for df within 1..8 (std::out_of_range otherwise).
double TTableValue(int df);

// Fitted values, Qr, Qe, F, Ftab, Sr2, Se2; false when N - n - 1 is 0 or the
// residual sum is 0 (negligible beside the total).
bool ComputeAdequacy(Model& m, int N, int n);
// TValues[k] with the standard error of a one-factor fit on x_k (x1 for k = 0).
bool TValue(Model& m, int k);
bool ComputeTValues(Model& m);
// false when the mean of y is 0 (negligible beside the values of y).
bool ComputeElasticity(Model& m, int n);
bool ComputeDetermination(Model& m);

}  // namespace voradex
