// The decision functions: minimum distance to the class means, the
// perceptron with one function per class and with one per pair of classes,
// and the recognition rule of each. No screen code.
#pragma once

#include <utility>
#include <vector>

#include "task.h"

namespace decfunc {

// f(x) = w[1]x[1] + ... + w[N]x[N] + w[N + 1].
double FunctionValue(const Row& w, const Features& x, int N);

// The mean of class `cls` (1-based).
Features ClassMean(const Task& t, int cls);

// Rows 1..K: w = 2z, constant -|z|^2 for the class mean z.
Coefficients MinDistanceFunctions(const Task& t);

// One object shown to the perceptron, with the row as it stood before.
struct PerceptronStep {
  Row w{};
  Features x{};
  double f = 0;  // f(x) before the correction
  bool corrected = false;
};

// The training of one row: for a class against the rest q is 0.
struct TrainedRow {
  int p = 0, q = 0;
  std::vector<PerceptronStep> steps;
  bool converged = false;
};

struct PerceptronRun {
  Coefficients W{};
  std::vector<TrainedRow> rows;  // up to and including a row that gave up
  bool gave_up = false;
};

constexpr int kOneVsRestLimit = 1000;
constexpr int kPairwiseLimit = 200;

// Row i separates class i from all others; objects are shown class i first,
// then the other classes in order, until a whole round needs no correction.
PerceptronRun PerceptronOneVsRest(const Task& t);

// Row t separates the t-th pair (p, q) in the order of Pairs.
PerceptronRun PerceptronPairwise(const Task& t);

// (1,2), (1,3), ..., (K-1,K).
std::vector<std::pair<int, int>> Pairs(int K);

struct Recognition {
  std::vector<double> f;  // the value of every row used
  int cls = 0;            // 0: the object cannot be classified
  bool finite = true;     // every value is a finite number
};

// The first class of the largest value.
Recognition RecognizeMinDistance(const Coefficients& W, const Features& x, int K, int N);
// The one class with a positive value, if exactly one has.
Recognition RecognizeOneVsRest(const Coefficients& W, const Features& x, int K, int N);
// Each pair strikes out q when its value is positive, p otherwise.
Recognition RecognizePairwise(const Coefficients& W, const Features& x, int K, int N);

// Rows 1..rows of W, N + 1 coefficients each, are finite numbers.
bool AllFinite(const Coefficients& W, int rows, int N);

}  // namespace decfunc
