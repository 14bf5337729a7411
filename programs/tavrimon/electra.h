// The ELECTRE data and steps: the mark scale and `met_el`, estimates turned
// into dimensionless values, concordance and discordance of every pair.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavrimon {

constexpr int kSize = 9;
using Matrix = std::array<std::array<float, kSize>, kSize>;
using Vector = std::array<float, kSize>;

struct scale_h {
  float centre, left, right;
};

class mark_lin {
 public:
  static const std::array<scale_h, 7> Marks;
  // Index of the mark the text spells (blanks around it do not count, so
  // both builds' spellings match), or -1.
  static int mar_ind(std::string_view mrk);
  static int in(int index, float v);
};

enum CritType : int16_t { kLinguistic = 0, kNumeric = 1, kYesNo = 2 };
enum Direction : int16_t { kMin = 0, kMax = 1, kUnset = 2 };

// A text of digits and points as the run time's atof reads it.
float number_of(std::string_view text);
// Only digits and points, at least one character.
bool is_number_text(std::string_view text);

class met_el {
 public:
  met_el();
  void Init();
  float Max(int i) const;
  float Min(int i) const;
  // False (nothing changed) when a value has no dimensionless form: a text
  // that is no mark, or a zero divisor.
  bool translate();
  bool can_translate() const;
  void calcC(const Vector& weights);
  void calcD();

  std::array<std::array<std::string, kSize>, kSize> A_l_1;  // [criterion][alternative]
  Matrix A_pw{};                                            // [criterion][alternative]
  Matrix C{}, D{};                                          // [alternative][alternative]
  Vector C_M{}, D_M{};
  int16_t k_a1 = kSize, k_k1 = kSize;
  std::array<int16_t, kSize> Type{}, Extr{};
};

}  // namespace tavrimon
