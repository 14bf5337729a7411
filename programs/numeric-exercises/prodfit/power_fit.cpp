// Logarithms, normal equations and model values of the power function fit.
#include "prodfit/power_fit.h"

#include <cmath>

namespace prodfit {

// Fits a power function by least squares on logarithms. The caller fills r and y with raw data and
// g and h with copies, which take_logarithms replaces in place, so it must run just once.
// normal_equations then builds the system, the caller solves it, and model_values goes back to the
// raw data to compare outputs, not logarithms.
void PowerFit::set_constant_term() {
  for (int k = 1; k <= N; ++k) r[1][k] = g[1][k] = 1.0f;
}

void PowerFit::take_logarithms() {
  for (int c = 2; c <= m + 1; ++c)
    for (int k = 1; k <= N; ++k) g[c][k] = std::log(g[c][k]);
  for (int k = 1; k <= N; ++k) h[k] = std::log(h[k]);
}

void PowerFit::normal_equations(numeric::EquationSystem& sys) {
  int s = m + 1;
  for (int k = 1; k <= N; ++k)
    for (int c = 1; c <= s; ++c) t[k][c] = g[c][k];
  for (int c = 1; c <= s; ++c) {
    for (int d = 1; d <= s; ++d) {
      float sum = 0.0f;
      for (int k = 1; k <= N; ++k) sum = sum + g[d][k] * t[k][c];
      sys.A[c][d] = sum;
    }
    float sum = 0.0f;
    for (int k = 1; k <= N; ++k) sum = sum + h[k] * t[k][c];
    sys.B[c] = sum;
  }
}

bool PowerFit::model_values(const numeric::EquationSystem& sys) {
  // The first unknown is the logarithm of the factor a, so it is raised back; the others are
  // exponents already.
  a = std::exp(sys.X[1]);
  E = 0.0f;
  bool finite = std::isfinite(a);
  for (int k = 1; k <= N; ++k) {
    f[k] = a;
    for (int c = 2; c <= m + 1; ++c) f[k] = std::pow(r[c][k], sys.X[c]) * f[k];
    float e = f[k] - y[k];
    E = E + e * e;
    finite = finite && std::isfinite(f[k]);
  }
  return finite && std::isfinite(E);
}

}  // namespace prodfit
