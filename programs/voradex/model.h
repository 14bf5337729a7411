// The program-wide record of the econometric model: the sizes, the data table
// as typed and as numbers, the moments, the normal equations, the
// coefficients, the indicators and the last value texts. Rows of the data
// table and of the normal equations are 0-based here (row j of the table is
// index j - 1; equation row i, the equation of A(i - 1), is index i - 1).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace voradex {

inline constexpr int kMaxFactors = 4;
inline constexpr int kMaxSamples = 10;
inline constexpr int kColumns = kMaxFactors + 1;  // y, x1..x4
inline constexpr int kMaxCellLength = 9;

template <typename T>
using Table = std::array<std::array<T, kColumns>, kMaxSamples>;
using TextTable = Table<std::string>;

// The string tables are default-initialised, not `{}`: clang 14 crashes on a
// value-initialised array of strings.
struct Model {
  int16_t FactorCount = 0;  // n, 1..4
  int16_t SampleCount = 0;  // N, n+2..10
  TextTable ModelTexts;     // CP866, at most 9 characters; column 0 is y
  Table<double> ModelValues{};
  std::array<double, kColumns> ColumnMeans{};
  std::array<double, kColumns> ColumnVariances{};  // divided by N
  // Column 0 the right-hand side, column j (1..n+1) the factor of A(j-1).
  std::array<std::array<double, kColumns + 1>, kColumns> NormalMatrix{};
  std::array<double, kColumns> Coefficients{};  // A0..A4
  std::array<double, kMaxSamples> FittedValues{};
  double Qr = 0, Qe = 0, Sr2 = 0, Se2 = 0, F = 0, Ftab = 0, R2 = 0;
  double R = 0, StatR = 0, TabR = 0;             // the build test
  std::array<double, kColumns> Elasticities{};   // indices 1..n
  std::array<double, kColumns> TValues{};        // indices 0..n
  std::array<std::string, kColumns> ParamTexts;  // 0 the Y text, 1..4 the X texts
  std::array<double, kColumns> ParamValues{};

  int n() const { return FactorCount; }
  int N() const { return SampleCount; }
  double y(int k) const { return ModelValues[k][0]; }         // k from 0
  double x(int k, int m) const { return ModelValues[k][m]; }  // k from 0, m = 1..n
};

}  // namespace voradex
