// The least-squares estimation of the model: column moments, pair and
// multiple correlation, the normal equations and their solution by
// Gauss-Jordan elimination, and the whole sequence that fills the record.
// Every failure is a false result; nothing here shows a message.
#pragma once

#include <array>

#include "model.h"

namespace voradex {

using SquareMatrix = std::array<std::array<double, kColumns>, kColumns>;

// Results closer to zero than this share of their scale count as zero, so
// that rounding noise of degenerate data cannot pass for a model.
inline constexpr double kRelativeZero = 1e-12;

// `ColumnMeans` and `ColumnVariances` (divided by N) of the columns 0..n,
// rounded to 6-byte reals as they are stored; a column of equal values has
// the variance 0 exactly.
void ComputeMoments(Model& m, int N, int n);
// r of the columns a and b (0..n) from the last moments; false when a
// variance is 0. The result is kept within -1..1.
bool PairCorrelation(const Model& m, int a, int b, double& r);
// Multiple correlation of y on x1..xn (n >= 2); false when a pair
// correlation fails or the factors' correlation matrix is singular.
bool MultipleCorrelation(const Model& m, double& R);
// Determinant of the leading s x s part (s = 1..5) by expansion along the first row.
double Determinant(int s, const SquareMatrix& a);
void BuildNormalEquations(Model& m, int n, int N);
// Solves the equations on a copy; false when the system is singular.
bool SolveNormalEquations(Model& m, int n);
double FittedValue(const Model& m, int k);  // row k from 0
// Normal equations, coefficients, adequacy, Student statistics, elasticity
// and determination, stopping at the first failure; false also when any
// result is not a finite number.
bool ComputeIndicators(Model& m);

}  // namespace voradex
