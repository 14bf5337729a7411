// The КВОР computation in single precision, rounding where each stored
// result is rounded and summing in double where the sums were double.
#include "kvor.h"

#include <cmath>
#include <cstring>

#include "kvor_messages.h"
#include "task_records.h"
#include "task_text.h"

namespace kvordesk {

// Turns the accepted task texts into numbers and solves them, with solveTask running perevod,
// check and kvor in that order. compute goes from preference sums to the weights V1, from the
// spread of the values to V2, and averages both into W. Weighted values E then fold into Q for
// each condition, Q into Z for each alternative, and the largest Z gives Zrat. Arrays are filled
// only up to the current counts, so entries beyond them keep what clear or an earlier task left.
void TKvor::clear() {
  numUsl = numKrit = numAlt = Ocen = 0;
  Zrat = 0;
  std::memset(verUsl, 0, sizeof verUsl);
  std::memset(Lpr, 0, sizeof Lpr);
  std::memset(Alt, 0, sizeof Alt);
  std::memset(naprKrit, 0, sizeof naprKrit);
  std::memset(kvKrit, 0, sizeof kvKrit);
  std::memset(C, 0, sizeof C);
  std::memset(V1, 0, sizeof V1);
  std::memset(K, 0, sizeof K);
  std::memset(R, 0, sizeof R);
  std::memset(V2, 0, sizeof V2);
  std::memset(W, 0, sizeof W);
  std::memset(P, 0, sizeof P);
  std::memset(E, 0, sizeof E);
  std::memset(Q, 0, sizeof Q);
  std::memset(Z, 0, sizeof Z);
}

namespace {

float single(double x) { return static_cast<float>(x); }

// Clamps before narrowing to 16 bits, so a negative number gives 0 and a large one gives
// kMaxCount.
int16_t count(std::string_view s) {
  int v = textToInt(s);
  return static_cast<int16_t>(v < 0 ? 0 : v > kMaxCount ? kMaxCount : v);
}

bool inRange(int v) { return v >= 0 && v <= kMaxCount; }

}  // namespace

void TKvor::perevod() {
  numUsl = count(text(initData1.Usl));
  numKrit = count(text(initData1.Krit));
  numAlt = count(text(initData1.Alt));
  Ocen = static_cast<int16_t>(initData1.Ocen);

  KritRef krit = kritRecord(numKrit);
  int next = 0;
  for (int i = 0; i < numKrit; ++i) {
    if (krit.n) {
      naprKrit[i] = static_cast<int16_t>(krit.Napr[i]);
      kvKrit[i] = single(textToDouble(text(krit.Kv[i])));
    }
    Lpr[i][i] = 0;
    for (int j = i + 1; j < numKrit; ++j) {
      // `next` walks the upper triangle in the order of the dialog's inputs. The mirrored entry is
      // the complement: 0.75 gives 0.25, and 1 gives 0.
      Lpr[i][j] = single(textToDouble(text(initLpr.p[next++])));
      Lpr[j][i] = std::fabs(Lpr[i][j] - 1);
    }
  }
  for (int c = 0; c < numUsl; ++c) {
    verUsl[c] = single(textToDouble(text(initVer.Txt[c])));
    // The stride is the actual number of alternatives, not 9, so texts laid out for another count
    // would be read into the wrong cells.
    for (int k = 0; k < numKrit; ++k)
      for (int l = 0; l < numAlt; ++l)
        Alt[c][k][l] = single(textToDouble(text(initZnach[c].a[k * numAlt + l])));
  }
}

void TKvor::kvor() { compute(nullptr); }

bool TKvor::compute(std::string* why) {
  const int n = numKrit, m = numAlt, u = numUsl;
  // Leaves `why` untouched, so a caller that needs a message must test the counts first, as check
  // does.
  if (!inRange(n) || !inRange(m) || !inRange(u)) return false;  // never index past the arrays

  for (int i = 0; i < n; ++i) {
    float c = 0;
    // Summed in float, rounding at every step, unlike T below; a double here could change the last
    // digits.
    for (int j = 0; j < n; ++j) c = c + Lpr[i][j];
    C[i] = c;
  }
  double T = 0;
  for (int i = 0; i < n; ++i) T += C[i];
  // The comma expression stores the message and then returns false. With a null `why` the zero
  // tests are skipped and the divisions go ahead.
  if (why && T == 0) return *why = msgPreferenceSumZero(), false;
  for (int i = 0; i < n; ++i) V1[i] = single(C[i] / T);

  const double half = 0.5f;
  for (int c = 0; c < u; ++c) {
    for (int j = 0; j < n; ++j) {
      double s = 0;
      for (int l = 0; l < m; ++l) s += Alt[c][j][l];
      K[c][j] = single(s / m);
      if (why && K[c][j] == 0) return *why = msgMeanZero(j, c), false;
      double d = 0;
      // Mean absolute deviation relative to the mean: values 2, 4, 6 have mean 4 and deviations
      // summing to 4, so R = 4 / (3 * 4), about 0.333.
      for (int l = 0; l < m; ++l) d += std::fabs(static_cast<double>(Alt[c][j][l]) - K[c][j]);
      R[c][j] = single(d / (m * static_cast<double>(K[c][j])));
    }
    double sr = 0;
    for (int j = 0; j < n; ++j) sr += R[c][j];
    if (why && sr == 0) return *why = msgNoSpread(c), false;
    for (int j = 0; j < n; ++j) {
      V2[c][j] = single(R[c][j] / sr);
      W[c][j] = single(half * V1[j] + half * V2[c][j]);
      for (int l = 0; l < m; ++l) {
        P[c][j][l] = single(static_cast<double>(Alt[c][j][l]) / kvKrit[j]);
        E[c][j][l] = single(static_cast<double>(P[c][j][l]) * W[c][j]);
      }
    }
    for (int l = 0; l < m; ++l) {
      double g = 0;
      // A nonzero direction (max) adds and zero (min) subtracts: 0.2 for a max criterion and 0.3
      // for a min one give -0.1.
      for (int j = 0; j < n; ++j) g += naprKrit[j] != 0 ? E[c][j][l] : -E[c][j][l];
      Q[l][c] = single(g);
    }
  }

  for (int l = 0; l < m; ++l) {
    // A single condition needs no aggregation, so Ocen is ignored, and check does not test it then
    // either.
    if (u <= 1) {
      Z[l] = Q[l][0];
    } else if (Ocen == 0) {
      Z[l] = 0;
      for (int c = 0; c < u; ++c) Z[l] = single(Z[l] + static_cast<double>(Q[l][c]) * verUsl[c]);
    } else if (Ocen == 1) {
      float s = 0;
      for (int c = 0; c < u; ++c) s = s + Q[l][c];
      Z[l] = single(static_cast<double>(s) / u);
    } else if (Ocen == 2) {
      float lo = Q[l][0];
      for (int c = 1; c < u; ++c) lo = Q[l][c] < lo ? Q[l][c] : lo;
      Z[l] = lo;
    } else if (Ocen == 3) {
      float lo = Q[l][0], hi = Q[l][0];
      for (int c = 1; c < u; ++c) {
        lo = Q[l][c] < lo ? Q[l][c] : lo;
        hi = Q[l][c] > hi ? Q[l][c] : hi;
      }
      // Equal weight to the worst and best condition: estimates -1, 0 and 3 give 1.
      Z[l] = single(half * lo + half * hi);
    }
  }

  Zrat = 0;
  // The strict comparison keeps the first of equal estimates: 1, 3, 3 selects index 1.
  for (int l = 1; l < m; ++l)
    if (Z[l] > Z[Zrat]) Zrat = static_cast<int16_t>(l);
  return true;
}

std::string solveTask(TKvor& k) {
  k.perevod();
  std::string why = k.check();
  if (why.empty()) k.kvor();
  return why;
}

}  // namespace kvordesk
