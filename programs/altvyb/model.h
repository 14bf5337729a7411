// The model of the choice among competing alternatives under condition
// variants: its data, the defaults after start, the criterion weights from
// the pairwise preferences, the calculation of the utilities and the choice
// by expected utility. No screen code: failures come back as a status.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace altvyb {

inline constexpr int kMaxUsl = 5;    // condition variants
inline constexpr int kMaxAlter = 9;  // alternatives
inline constexpr int kMaxKrit = 9;   // criteria
inline constexpr int kNameSlot = 27, kNameStored = 26, kNameWidth = 25;
inline constexpr int kUnitSlot = 10, kUnitStored = 9, kUnitWidth = 8;

// How a calculation ended; the two failures have the program's messages.
enum class CalcStatus { kOk, kNoAlternatives, kEqualEstimates };
// The message of a failed calculation (code page 866); empty for kOk.
std::string calc_message(CalcStatus s);

struct VRK {
  VRK();

  float Qpol[kMaxUsl][kMaxAlter] = {};
  float Pusl[kMaxUsl] = {};
  float BinPred[kMaxKrit][kMaxKrit] = {};
  float Wkrit[kMaxKrit] = {};
  float VecO[kMaxUsl][kMaxKrit][kMaxAlter] = {};
  float Rpol[kMaxUsl][kMaxKrit][kMaxAlter] = {};
  float Vvar[kMaxUsl][kMaxKrit] = {};
  char NaimKrit[kMaxKrit][kNameSlot] = {};
  char EdIzm[kMaxKrit][kUnitSlot] = {};
  float KritOgr[kMaxKrit][3] = {};  // direction (0 max, 1 min), worst, best
  uint8_t nUsl = 1;
  uint8_t flKrit = 0, flUsl = 0, flStr = 0, flRasch = 0;
  uint8_t nAlter = 1;
  uint8_t nKrit = 1;

  // Wkrit from BinPred over the nKrit criteria. Without any preference (a
  // single criterion) every criterion weighs alike, so one criterion weighs 1.
  void ComputeWeights();
  // Vvar, Rpol and Qpol of every condition variant; sets flRasch when whole.
  CalcStatus Raschet();
  // The expected utility of an alternative over the nUsl variants.
  float Expected(int alter) const;
  // The most rational alternative: the last of the greatest expected utilities.
  int Best() const;
};

// The utility of value v on a criterion with its direction, worst and best;
// false when worst equals best and the value needs the division by their
// difference.
bool Utility(float direction, float worst, float best, float v, float& out);

}  // namespace altvyb
