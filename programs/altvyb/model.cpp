// The calculation of the choice model: weights, variation weights, utilities,
// generalised and expected utilities. Reals are single precision as the
// model keeps them; sums that the program kept wider are taken in double.
#include "model.h"

#include <cmath>

#include "pc/cp866.h"

namespace altvyb {

using namespace pc::literals;

// Turns estimates and preferences into one expected utility per alternative. ComputeWeights
// derives criterion weights from the pairwise preferences, and Raschet then combines them with
// weights taken from the spread of the estimates and with the utilities from Utility. Expected and
// Best read the Qpol that Raschet leaves, so they need a completed calculation first. With more
// than one criterion Raschet uses Wkrit as it finds it, so ComputeWeights has to run before it.
std::string calc_message(CalcStatus s) {
  switch (s) {
    case CalcStatus::kNoAlternatives:
      return std::string{"Неизвестны конкурирующие альтернативы"_cp};
    case CalcStatus::kEqualEstimates:
      return std::string{"Оценки по всем критериям равнозначны-выбор не имеет смысла"_cp};
    case CalcStatus::kOk:
      break;
  }
  return {};
}

VRK::VRK() {
  // Every criterion is preferred to each one before it.
  for (int i = 0; i < kMaxKrit; ++i)
    for (int j = i + 1; j < kMaxKrit; ++j) {
      BinPred[i][j] = 0;
      BinPred[j][i] = 1;
    }
}

void VRK::ComputeWeights() {
  int k = nKrit;
  float s = 0;
  // The diagonal is left out, as a criterion is not compared with itself. With the default
  // preferences and three criteria the rows add up to 0, 1 and 2, so the weights are 0, 1/3 and
  // 2/3.
  for (int l = 0; l < k; ++l)
    for (int j = 0; j < k; ++j)
      if (l != j) s += BinPred[l][j];
  for (int l = 0; l < k; ++l) {
    if (s == 0) {
      Wkrit[l] = 1.0f / static_cast<float>(k);
      continue;
    }
    float row = 0;
    for (int j = 0; j < k; ++j)
      if (j != l) row += BinPred[l][j];
    Wkrit[l] = row / s;
  }
}

bool Utility(float direction, float worst, float best, float v, float& out) {
  const float w = worst, t = best;
  if (direction != 0) {  // minimised
    // Tested before the range, so a value at least as good as the best scores 1 even when worst
    // equals best.
    if (v <= t) return out = 1, true;
    if (t - w == 0) return false;
    // With best 10 and worst 20, v = 15 gives 5 / -10 + 1 = 0.5. From the worst value on, the
    // other branch starts at 0 and falls about ten times as fast: v = 21 gives -1.01.
    if (v < w)
      out = static_cast<float>((double(v) - t) / (double(t) - w) + 1);
    else
      out = static_cast<float>((double(v) - w) / (double(t) - w) * 10.1);
  } else {
    if (v >= t) return out = 1, true;
    if (t - w == 0) return false;
    // With worst 10 and best 20, v = 15 gives 0.5 and v = 9 gives -0.9.
    if (v > w)
      out = static_cast<float>((double(v) - t) / (double(t) - w) + 1);
    else
      out = static_cast<float>((double(v) - w) / (double(t) - w) * 9.0f);
  }
  return true;
}

CalcStatus VRK::Raschet() {
  if (!flStr) return CalcStatus::kNoAlternatives;
  const int n = nAlter, k = nKrit;
  // One criterion has no preferences to weigh it by: it carries the whole weight.
  if (k == 1) Wkrit[0] = 1;
  for (int u = 0; u < nUsl; ++u) {
    auto& x = VecO[u];
    for (int j = 0; j < k; ++j) {
      double sum = 0;
      for (int a = 0; a < n; ++a) sum += x[j][a];
      const float b = static_cast<float>(sum / n);
      float t = 0;
      for (int a = 0; a < n; ++a) t = static_cast<float>(t + std::fabs(double(x[j][a]) - b));
      // A zero mean cannot be divided by. This return, like the later ones, leaves flRasch alone
      // while some arrays may already be rewritten.
      if (b == 0) return CalcStatus::kEqualEstimates;
      // The mean absolute deviation relative to the mean: estimates 2 and 4 have mean 3 and
      // deviations adding up to 2, so 2 / 3 / 2 = 0.33.
      Vvar[u][j] = static_cast<float>(double(t) / b / n);
    }
    float s = 0;
    for (int j = 0; j < k; ++j) s += Vvar[u][j];
    for (int j = 0; j < k; ++j) {
      // The sum is zero when, for instance, no criterion tells the alternatives apart.
      if (s == 0) return CalcStatus::kEqualEstimates;
      Vvar[u][j] = Vvar[u][j] / s;
    }
    for (int j = 0; j < k; ++j)
      for (int a = 0; a < n; ++a)
        if (!Utility(KritOgr[j][0], KritOgr[j][1], KritOgr[j][2], x[j][a], Rpol[u][j][a]))
          return CalcStatus::kEqualEstimates;
    // Each utility counts with the average of its two weights: 0.6 and 0.2 with utility 0.5 add
    // 0.2.
    for (int a = 0; a < n; ++a) {
      Qpol[u][a] = 0;
      for (int j = 0; j < k; ++j)
        Qpol[u][a] = static_cast<float>(Qpol[u][a] +
                                        double(Wkrit[j] + Vvar[u][j]) / 2 * double(Rpol[u][j][a]));
    }
  }
  flRasch = 1;
  return CalcStatus::kOk;
}

float VRK::Expected(int alter) const {
  long double e = 0;
  for (int u = 0; u < nUsl; ++u) e += static_cast<long double>(Pusl[u]) * Qpol[u][alter];
  return static_cast<float>(e);
}

int VRK::Best() const {
  int best = 0;
  float max = Expected(0);
  for (int a = 0; a < nAlter; ++a) {
    float e = Expected(a);
    // With >= a tie goes to the later one: 0.5, 0.8, 0.8 returns index 2.
    if (e >= max) {
      max = e;
      best = a;
    }
  }
  return best;
}

}  // namespace altvyb
