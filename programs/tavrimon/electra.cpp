// ELECTRE steps (see electra.h).
#include "electra.h"

#include <algorithm>

#include "pc/cp866.h"
#include "rtl/number_format.h"

namespace tavrimon {

using namespace pc::literals;

// Compares alternatives pair by pair from estimates of different kinds. translate first turns
// texts into dimensionless values in A_pw; calcC and calcD then read A_pw, so they need it filled,
// and leave the pair tables C and D with the row extremes C_M and D_M. C[a][b] adds up the weights
// of the criteria on which a is no worse than b, and D[a][b] is the largest amount by which a
// falls behind b. Marks gives a worded estimate its value and the interval within which that value
// may be edited.
const std::array<scale_h, 7> mark_lin::Marks = {{{0.9f, 0.8f, 1.0f},
                                                 {0.72f, 0.63f, 0.8f},
                                                 {0.5f, 0.37f, 0.63f},
                                                 {0.29f, 0.2f, 0.37f},
                                                 {0.1f, 0.0f, 0.2f},
                                                 {0.67f, 0.0f, 1.0f},
                                                 {0.33f, 0.0f, 1.0f}}};

namespace {
std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}
// The order is that of Marks, since the position found here is used as an index there; decode_task
// also relies on the last two being yes and no.
const std::array<std::string_view, 7> kMarkWords = {"отл."_cp,   "хор."_cp, "уд."_cp, "пл."_cp,
                                                    "оч.пл."_cp, "да"_cp,   "нет"_cp};
}  // namespace

int mark_lin::mar_ind(std::string_view mrk) {
  std::string_view t = trim(mrk);
  for (int i = 0; i < 7; ++i)
    if (t == kMarkWords[i]) return i;
  return -1;
}

int mark_lin::in(int index, float v) {
  if (index < 0 || index >= 7) return 0;
  return Marks[index].left <= v && v <= Marks[index].right ? 1 : 0;
}

float number_of(std::string_view text) { return static_cast<float>(rtl::leading_real(text)); }

bool is_number_text(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

met_el::met_el() { Init(); }

void met_el::Init() {
  for (auto& row : C) row.fill(0);
  for (auto& row : D) row.fill(0);
  Type.fill(kLinguistic);
  Extr.fill(kUnset);
  for (auto& row : A_l_1)
    for (auto& s : row) s.clear();
  for (auto& row : A_pw) row.fill(0);
}

// Starting from 0 is enough because is_number_text lets no minus sign through. A result of 0 means
// that the whole row is zero, which can_translate refuses as a divisor.
float met_el::Max(int i) const {
  float r = 0;
  for (int j = 0; j < k_a1; ++j) r = std::max(r, number_of(A_l_1[i][j]));
  return r;
}

float met_el::Min(int i) const {
  float r = number_of(A_l_1[i][0]);
  for (int j = 1; j < k_a1; ++j) r = std::min(r, number_of(A_l_1[i][j]));
  return r;
}

// For kMax the row's maximum is the one divisor, so single zeros are fine. Otherwise each value is
// itself a divisor and none may be 0; an unset direction is treated like kMin.
bool met_el::can_translate() const {
  for (int i = 0; i < k_k1; ++i) {
    if (Type[i] == kNumeric) {
      for (int j = 0; j < k_a1; ++j)
        if (!is_number_text(A_l_1[i][j])) return false;
      if (Extr[i] == kMax) {
        if (Max(i) == 0) return false;
      } else {
        for (int j = 0; j < k_a1; ++j)
          if (number_of(A_l_1[i][j]) == 0) return false;
      }
    } else {
      for (int j = 0; j < k_a1; ++j)
        if (mark_lin::mar_ind(A_l_1[i][j]) < 0) return false;
    }
  }
  return true;
}

// Checking everything first means A_pw is either filled completely or left untouched. The best
// value of a numeric row becomes 1: estimates 2 and 4 give 0.5 and 1 for kMax, but 1 and 0.5 for
// kMin.
bool met_el::translate() {
  if (!can_translate()) return false;
  for (int i = 0; i < k_k1; ++i) {
    float r = 0;
    if (Type[i] == kNumeric) r = Extr[i] == kMax ? Max(i) : Min(i);
    for (int j = 0; j < k_a1; ++j) {
      if (Type[i] != kNumeric) {
        A_pw[i][j] = mark_lin::Marks[mark_lin::mar_ind(A_l_1[i][j])].centre;
      } else {
        float x = number_of(A_l_1[i][j]);
        A_pw[i][j] = Extr[i] == kMax ? x / r : r / x;
      }
    }
  }
  return true;
}

// A tie credits both sides. With weights 0.6 and 0.4, if the first alternative wins on the first
// criterion and ties on the second, C[0][1] is 1.0 and C[1][0] is 0.4.
void met_el::calcC(const Vector& w) {
  for (auto& row : C) row.fill(0);
  for (int i = 0; i < k_k1; ++i)
    for (int j = 0; j < k_a1; ++j)
      for (int k = j + 1; k < k_a1; ++k) {
        if (A_pw[i][j] > A_pw[i][k]) {
          C[j][k] += w[i];
        } else if (A_pw[i][j] == A_pw[i][k]) {
          C[j][k] += w[i];
          C[k][j] += w[i];
        } else {
          C[k][j] += w[i];
        }
      }
  for (int a = 0; a < k_a1; ++a) {
    C_M[a] = 1;
    for (int b = 0; b < k_a1; ++b)
      if (b != a) C_M[a] = std::min(C_M[a], C[a][b]);
  }
}

// Only the worse side of a pair is charged: with 0.9 against 0.5 on one criterion, the second
// alternative gets D[1][0] = 0.4 and D[0][1] stays 0.
void met_el::calcD() {
  for (auto& row : D) row.fill(0);
  for (int j = 0; j < k_a1; ++j)
    for (int k = j + 1; k < k_a1; ++k)
      for (int i = 0; i < k_k1; ++i) {
        float d = A_pw[i][j] - A_pw[i][k];
        if (d < 0) D[j][k] = std::max(D[j][k], -d);
        if (d > 0) D[k][j] = std::max(D[k][j], d);
      }
  for (int a = 0; a < k_a1; ++a) {
    D_M[a] = 0;
    for (int b = 0; b < k_a1; ++b)
      if (b != a) D_M[a] = std::max(D_M[a], D[a][b]);
  }
}

}  // namespace tavrimon
