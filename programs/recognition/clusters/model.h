// The task of clusters: n objects of N features, the classification the last
// algorithm left, and the rows every algorithm's tables are drawn from.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace clusters {

constexpr int kMaxObjects = 50;
constexpr int kMaxFeatures = 25;

using Vector = std::array<double, kMaxFeatures>;
using Matrix = std::array<Vector, kMaxObjects>;

struct Task {
  int n = 0;  // objects, 2..50
  int N = 0;  // features, 2..25
  Matrix X{};
};

// cls[i] is the class (1..K) of object i + 1. Room for n + 1 classes: the
// threshold algorithm with T = 0 opens a class per object past the first.
struct Classification {
  std::array<int, kMaxObjects> cls{};
  int K = 0;
};

// One line of a per-object table: the object, its distances to the
// prototypes, the class it went to and whether that class was opened for it.
struct ObjectRow {
  int object = 0;  // 1-based
  std::vector<double> distances;
  int cls = 0;
  bool is_new = false;
};

// Objects (1-based) of each class 1..K, in object order.
std::vector<std::vector<int>> ClassMembers(const Classification& c, int n);

}  // namespace clusters
