// The КВОР solver: from the accepted task it weights the criteria by the
// decision maker's preferences and by the spread of the values, folds each
// alternative into one estimate per condition, aggregates over the conditions
// by the chosen method and picks the rational alternative.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace kvordesk {

static_assert(std::numeric_limits<float>::is_iec559, "the solver works in IEEE single precision");

class TKvor {
 public:
  int16_t numUsl, numKrit, numAlt;
  int16_t Ocen;
  float verUsl[9];
  float Lpr[9][9];     // [crit][crit]
  float Alt[9][9][9];  // [cond][crit][alt]
  int16_t naprKrit[9];
  float kvKrit[9];
  float C[9];
  float V1[9];
  float K[9][9];  // [cond][crit]
  float R[9][9];
  float V2[9][9];
  float W[9][9];
  float P[9][9][9];  // [cond][crit][alt]
  float E[9][9][9];
  float Q[9][9];  // [alt][cond]
  float Z[9];
  int16_t Zrat;

  TKvor() { clear(); }
  void clear();
  // Reads the accepted task texts into numbers.
  void perevod();
  // Computes every result field from the numbers.
  void kvor();

  // Empty when the numbers can be solved; otherwise why not, as a message
  // for the user (a zero divisor, a number that is not finite, counts or a
  // method out of range, results that overflow). Changes nothing.
  std::string check() const;

 private:
  // The computation; with `why` set it stops before any zero divisor and
  // says so there.
  bool compute(std::string* why);
};

// perevod, check and (when the check passes) kvor; returns the check's message.
std::string solveTask(TKvor& k);

}  // namespace kvordesk
