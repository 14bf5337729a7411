// Making a model from the new-model sizes and the data grid (see model_build.h).
#include "model_build.h"

#include <cmath>

#include "checks.h"
#include "regression.h"
#include "rtl/number_format.h"
#include "rtl/real48.h"

namespace voradex {

// Turns typed sizes and a grid of cell texts into a computed model. Sizes accepted by
// CheckModelSizes go to ResetModel, and BuildFromTable takes its counts from the record, so they
// must be set before it runs. The build parses the cells, replaces the table, computes the
// moments, tests the linear dependence and then computes the indicators.
std::variant<ModelSizes, Message> CheckModelSizes(std::string_view samples,
                                                  std::string_view factors) {
  auto whole = [](std::string_view t) -> long {
    auto v = rtl::parse_int(t);
    return v ? *v : 0;
  };
  long N = whole(samples), n = whole(factors);
  // A negative count is as wrong as a missing one.
  if (n <= 0 || N <= 0) return messages::SizesIncomplete();
  if (n > kMaxFactors) return messages::TooManyFactors();
  // For n = 3 this admits N = 5..10, which keeps N - n - 1 at 1 or more.
  if (N < n + 2 || N > kMaxSamples) return messages::SamplesOutOfRange();
  return ModelSizes{static_cast<int16_t>(n), static_cast<int16_t>(N)};
}

void ResetModel(Model& m, ModelSizes sizes) {
  m.FactorCount = sizes.Factors;
  m.SampleCount = sizes.Samples;
  for (auto& row : m.ModelValues) row.fill(0.0);
  for (auto& row : m.ModelTexts) row.fill(std::string());
  m.ParamTexts.fill(std::string());
}

std::optional<double> ParseCell(std::string_view text) {
  if (text.empty() || text.size() > kMaxCellLength) return std::nullopt;
  if (text.find_first_of("Ee") != std::string_view::npos) return std::nullopt;
  auto v = rtl::parse_real(text);
  if (!v || !rtl::Real48::fits(*v)) return std::nullopt;
  return rtl::Real48::round(*v);
}

BuildResult BuildFromTable(Model& m, const TextTable& grid) {
  int n = m.n(), N = m.N();
  // Parsing into a local table means a bad cell in the last row is found before the record is
  // touched.
  Table<double> values{};
  for (int j = 0; j < N; ++j) {
    for (int i = 0; i <= n; ++i) {
      auto v = ParseCell(grid[j][i]);
      if (!v) return {false, messages::BadCells(), false};
      values[j][i] = *v;
    }
  }
  for (int j = 0; j < N; ++j) {
    for (int i = 0; i <= n; ++i) {
      m.ModelTexts[j][i] = grid[j][i];
      m.ModelValues[j][i] = values[j][i];
    }
  }
  m.Coefficients.fill(0.0);
  for (auto& row : m.NormalMatrix) row.fill(0.0);
  ComputeMoments(m, N, n);

  // The linear-dependence test; d stays 0 when it cannot be made.
  double d = 0;
  int df = N - n - 1;
  bool tables = df >= 1 && df <= kTableDegrees && N - 2 <= kTableDegrees;
  double r = 0;
  if (n >= 2 && tables && MultipleCorrelation(m, r)) {
    m.R = r;
    double rest = 1.0 - r * r;
    d = rest > kRelativeZero ? rest * n : 0.0;
    if (d != 0) {
      // With n = 2, N = 10 and r = 0.9, df is 7, d is 0.19 * 2 = 0.38 and StatR is 0.81 * 7 /
      // 0.38, about 14.9.
      m.StatR = r * r * df / d;
      m.TabR = FTableValue(n, df);
    }
  } else if (n == 1 && tables && PairCorrelation(m, 0, 1, r)) {
    m.R = r;
    double rest = 1.0 - r * r;
    d = rest > kRelativeZero ? std::sqrt(rest) : 0.0;
    if (d != 0) {
      m.StatR = std::sqrt(N - 2.0) * std::fabs(r) / d;
      m.TabR = TTableValue(N - 2);
    }
  }
  bool computed = ComputeIndicators(m);
  // d is tested before StatR because StatR keeps an older value when d is 0.
  if (!computed || d == 0 || !std::isfinite(m.StatR)) return {false, messages::CannotBuild(), true};
  return {true, std::nullopt, true};
}

}  // namespace voradex
