// The check before solving: a task whose numbers would meet a zero divisor,
// are not finite, or lie outside the counts and methods the solver knows is
// refused with the cause, so no report of meaningless figures is written.
#include <cmath>

#include "kvor.h"
#include "kvor_messages.h"

namespace kvordesk {

namespace {

bool finite(float x) { return std::isfinite(x); }

}  // namespace

std::string TKvor::check() const {
  const int n = numKrit, m = numAlt, u = numUsl;
  if (u < 1 || u > 9) return msgCountUsl();
  if (n < 2 || n > 9) return msgCountKrit();
  if (m < 1 || m > 9) return msgCountAlt();
  if (u > 1 && (Ocen < 0 || Ocen > 3)) return msgMethod();

  for (int i = 0; i < n; ++i)
    if (!finite(kvKrit[i])) return msgQuantumNotFinite(i);
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (!finite(Lpr[i][j])) return msgPreferenceNotFinite(i, j);
  if (Ocen == 0 && u > 1)
    for (int c = 0; c < u; ++c)
      if (!finite(verUsl[c])) return msgProbabilityNotFinite(c);
  for (int c = 0; c < u; ++c)
    for (int k = 0; k < n; ++k)
      for (int l = 0; l < m; ++l)
        if (!finite(Alt[c][k][l])) return msgValueNotFinite(c, k, l);
  for (int i = 0; i < n; ++i)
    if (kvKrit[i] == 0) return msgQuantumZero(i);

  TKvor probe(*this);
  std::string why;
  if (!probe.compute(&why)) return why;

  bool ok = true;
  for (int j = 0; j < n; ++j) ok = ok && finite(probe.V1[j]);
  for (int c = 0; c < u; ++c)
    for (int j = 0; j < n; ++j) {
      ok = ok && finite(probe.K[c][j]) && finite(probe.R[c][j]) && finite(probe.V2[c][j]) &&
           finite(probe.W[c][j]);
      for (int l = 0; l < m; ++l) ok = ok && finite(probe.P[c][j][l]) && finite(probe.E[c][j][l]);
    }
  for (int l = 0; l < m; ++l) {
    ok = ok && finite(probe.Z[l]);
    for (int c = 0; c < u; ++c) ok = ok && finite(probe.Q[l][c]);
  }
  return ok ? std::string() : msgOverflow();
}

}  // namespace kvordesk
