// The use and optimisation computations of a built model (see model_use.h).
#include "model_use.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "checks.h"
#include "model_build.h"

namespace voradex {
namespace {

// Applies a computed model to typed values. StoreParams puts them in the record for ModelValue,
// while SearchX goes from a wanted Y back to X by asking PredictionBound at each step, which in
// turn needs BandHalfWidth and TableT. Coefficients, moments and Se2 must be in place beforehand.
// A missing table value travels as NAN until a finiteness test turns it into a failure.
double TableT(const Model& m) {
  int df = m.N() - m.n() - 1;
  return df >= 1 && df <= kTableDegrees ? TTableValue(df) : NAN;
}

}  // namespace

std::optional<Message> StoreParams(Model& m, bool ForX, std::span<const std::string> texts) {
  std::vector<double> values;
  for (const auto& t : texts) {
    auto v = ParseCell(t);
    if (!v) return messages::BadParams();
    values.push_back(*v);
  }
  // Slot 0 belongs to Y, so X texts start at slot 1.
  size_t first = ForX ? 1 : 0;
  for (size_t i = 0; i < texts.size() && first + i < m.ParamTexts.size(); ++i) {
    m.ParamTexts[first + i] = texts[i];
    m.ParamValues[first + i] = values[i];
  }
  return std::nullopt;
}

double ModelValue(const Model& m) {
  double y = m.Coefficients[0];
  for (int k = 1; k <= m.n(); ++k) y += m.Coefficients[k] * m.ParamValues[k];
  return y;
}

bool BandHalfWidth(const Model& m, double x, double& delta) {
  double var = m.ColumnVariances[1];
  if (!(var > 0) || m.N() < 1) return false;
  double dx = x - m.ColumnMeans[1];
  delta = TableT(m) * std::sqrt(m.Se2 / m.N()) * std::sqrt(1 + dx * dx / var);
  return std::isfinite(delta);
}

double PredictionBound(const Model& m, double x, bool NotMore) {
  double delta = 0;
  if (!BandHalfWidth(m, x, delta)) return NAN;
  double y = m.Coefficients[1] * x + m.Coefficients[0];
  return NotMore ? y + delta : y - delta;
}

bool SearchX(const Model& m, double Y0, bool NotMore, double& X) {
  double a1 = m.Coefficients[1];
  if (a1 == 0 || !std::isfinite(Y0)) return false;
  double x0 = (Y0 - m.Coefficients[0]) / a1;
  // The search covers half to one and a half times the line's own solution: x0 = 10 gives 5..15.
  double lo = x0 - x0 / 2, hi = x0 + x0 / 2;
  // For a negative x0 the halves come out reversed; the bisection needs lo <= hi.
  if (lo > hi) std::swap(lo, hi);
  double eps = (Y0 / 100) * 5;
  int counter = 0;
  double d = 0;
  do {
    double mid = (hi - lo) / 2 + lo;
    d = PredictionBound(m, mid, NotMore);
    if (!std::isfinite(d)) return false;
    // The sign is turned for a falling line, so a negative d means "go to a larger X" for both
    // slopes.
    d = a1 >= 0 ? d - Y0 : Y0 - d;
    if (d < 0)
      lo = mid;
    else
      hi = mid;
    d = std::fabs(d);
    if (counter > 1000) return false;
    ++counter;
  } while (!(d < eps));
  X = (hi - lo) / 2 + lo;
  return std::isfinite(X);
}

}  // namespace voradex
