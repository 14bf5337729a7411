// decfunc's training set and decision functions: K classes of up to 8
// objects each, described by N features, and the coefficient rows W.
#pragma once

#include <array>

namespace decfunc {

constexpr int kMaxClasses = 5;
constexpr int kMaxFeatures = 8;
constexpr int kMaxObjects = 8;
constexpr int kMaxRows = kMaxClasses * (kMaxClasses - 1) / 2;

using Features = std::array<double, kMaxFeatures>;

struct Task {
  int K = 0;                         // classes, 2..5
  int N = 0;                         // features, 2..8
  std::array<int, kMaxClasses> c{};  // objects of each class, 1..8
  // X[class][object] holds the features of one object (all 0-based).
  std::array<std::array<Features, kMaxObjects>, kMaxClasses> X{};

  const Features& object(int cls, int obj) const { return X[cls - 1][obj - 1]; }  // 1-based
};

// One decision function: N weights, then the constant term at index N.
using Row = std::array<double, kMaxFeatures + 1>;
using Coefficients = std::array<Row, kMaxRows>;

}  // namespace decfunc
