// The Euclidean distance between a prototype and an object.
#pragma once

namespace protodist {

inline constexpr int kMaxObjects = 9;
inline constexpr int kMaxFeatures = 5;

// The square root of the sum over features 0..features-1 of (p[j] - x[j])^2.
double Distance(const double* p, const double* x, int features);

}  // namespace protodist
