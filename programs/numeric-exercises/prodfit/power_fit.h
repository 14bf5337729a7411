// The arithmetic of prodfit: logarithms of the data, the normal equations of
// ln y = a0 + b1 ln x1 + ... + bm ln xm, and the model values of the fitted
// power function, every step in single precision and in observation order.
#pragma once

#include <array>

#include "elimination.h"

namespace prodfit {

inline constexpr int kMaxObservations = 21;
inline constexpr int kMaxFactors = 9;

// Arrays as the program keeps them: coefficient index c = 1..m+1 (1 is the
// constant term), observation k = 1..N, index 0 unused.
struct PowerFit {
  int N = 0;                                                    // observations
  int m = 0;                                                    // factors
  std::array<std::array<float, kMaxObservations + 1>, 21> r{};  // r[c][k]: raw regressors
  std::array<std::array<float, kMaxObservations + 1>, 21> g{};  // g[c][k]: their logarithms
  std::array<float, kMaxObservations + 1> y{};                  // raw output
  std::array<float, kMaxObservations + 1> h{};                  // its logarithm
  std::array<std::array<float, 21>, kMaxObservations + 1> t{};  // t[k][c] = g[c][k]
  std::array<float, kMaxObservations + 1> f{};                  // model values
  float a = 0;                                                  // e^X[1]
  float E = 0;                                                  // sum of squared errors

  // r[1][k] = g[1][k] = 1 for every observation.
  void set_constant_term();
  // g[c][k] = ln g[c][k] for c = 2..m+1, and h[k] = ln h[k].
  void take_logarithms();
  // A[c][d] = sum over k of g[d][k] t[k][c], B[c] = sum over k of h[k] t[k][c].
  void normal_equations(numeric::EquationSystem& sys);
  // a, the model values f[k] = a * r[2][k]^X[2] * ... and the error sum E;
  // false when one of them leaves the float range (infinite or undefined).
  bool model_values(const numeric::EquationSystem& sys);
};

}  // namespace prodfit
