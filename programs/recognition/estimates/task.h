// estimates' task: K classes of up to 9 objects, N features each either
// deterministic (compared within a threshold) or logical (0 or 1), and the
// similarity threshold of every support set.
#pragma once

#include <array>
#include <vector>

namespace estimates {

constexpr int kMaxClasses = 7;
constexpr int kMinFeatures = 3;
constexpr int kMaxFeatures = 8;
constexpr int kMaxObjects = 9;

using Features = std::array<double, kMaxFeatures>;

struct Feature {
  char type = ' ';  // 'D', 'L', or blank before the table was filled
  double threshold = 0;
};

struct Task {
  int K = 0;  // classes, 2..7
  int N = 0;  // features, 3..8
  std::array<int, kMaxClasses> c{};
  // X[class][object] holds the features of one object (all 0-based).
  std::array<std::array<Features, kMaxObjects>, kMaxClasses> X{};
  std::array<Feature, kMaxFeatures> F{};
  std::vector<int> t;  // similarity threshold (1..3) of every support set

  const Features& object(int cls, int obj) const { return X[cls - 1][obj - 1]; }  // 1-based
  const Feature& feature(int f) const { return F[f - 1]; }                        // 1-based
};

}  // namespace estimates
