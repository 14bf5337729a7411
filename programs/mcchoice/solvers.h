// The decision procedures' arithmetic, free of screens: dimensionless
// estimates, express analysis, weights from the spread of the criteria, the
// weighted matrix and ranking, and the domination of a new variant over a
// base one. A step that would divide by zero or overflow reports a Fault.
#pragma once

#include <array>
#include <vector>

#include "task.h"

namespace mcchoice {

enum class FaultKind {
  None,
  ZeroMax,       // a MAX criterion whose row maximum is 0
  ZeroMin,       // a zero value on a MIN criterion
  ZeroMean,      // a zero dimensionless row mean
  ZeroDimless,   // a zero dimensionless estimate in the weighted matrix
  ZeroEstimate,  // a zero estimate of a compared variant
  Overflow,      // a result too large to show
};

struct Fault {
  FaultKind kind = FaultKind::None;
  int criterion = 0;  // 1-based, where it applies
  explicit operator bool() const { return kind != FaultKind::None; }
};

// Rows are criteria 1..rows, columns 1..cols; stored 0-based.
using Matrix = std::array<std::array<double, kMaxAlt>, kMaxCrit>;

double RowMin(const Matrix& m, int row, int k);
double RowMax(const Matrix& m, int row, int k);
double ColumnMin(const Matrix& m, int col, int k);

// n = x / rowmax on MAX rows, rowmin / x on the others, over columns 1..cols.
Fault Dimensionless(const Matrix& x, int rows, int cols, const Task& t, Matrix& n);

struct ExpressResult {
  Matrix n{};
  std::array<double, kMaxAlt> Pc{};
  std::array<bool, kMaxAlt> marked{};
};
Fault Express(const Task& t, double threshold, ExpressResult& r);

// The task's estimates of the listed alternatives (1-based numbers).
Matrix Selected(const Task& t, const std::vector<int>& list);

// P row means, R relative mean absolute deviations, V weights.
Fault SpreadWeights(const Matrix& m, int k, int rows, std::array<double, kMaxCrit>& P,
                    std::array<double, kMaxCrit>& R, std::array<double, kMaxCrit>& V);

struct ScalarResult {
  Matrix S{}, N{}, W{};
  std::array<double, kMaxCrit> P{}, R{}, V{};
  std::array<double, kMaxAlt> Q{};
  std::vector<int> ranking;  // alternative numbers, best (smallest Q) first
  // The screens reached before a fault: 1 estimates, 2 dimensionless, 3 weights.
  int screens = 0;
};
Fault Scalarize(const Task& t, const std::vector<int>& list, ScalarResult& r);

struct DominationResult {
  std::array<double, kMaxCrit> S{}, T{};
  std::array<bool, kMaxCrit> for_new{};
  double A = 1, B = 1, K = 1;
  int verdict = 0;  // 1 new better, 0 equal, -1 base better
};
double Power(double x, int p);
Fault Dominate(const Task& t, int base, int fresh, const std::array<int, kMaxCrit>& w,
               DominationResult& r);

}  // namespace mcchoice
