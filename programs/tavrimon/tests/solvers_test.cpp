// Weights, the Kemeny-Snell ranking and the ELECTRE steps against worked figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

#include "electra.h"
#include "kemeny.h"
#include "pc/cp866.h"
#include "result_run.h"

namespace {
using namespace tavrimon;
using namespace pc::literals;

// Takes only the pairs above the diagonal and mirrors each with the opposite sign: {0, 1, 0.5}
// sets m[0][1] = 0.5 and m[1][0] = -0.5. A pair left out stays 0, meaning equal importance.
Matrix Compare(int k, std::vector<std::tuple<int, int, float>> above) {
  Matrix m{};
  for (auto [i, j, v] : above) {
    m[i][j] = v;
    m[j][i] = -v;
  }
  (void)k;
  return m;
}

TEST(Weights, Figures) {
  struct Case {
    int k;
    Matrix K_l;
    std::vector<float> w;
  };
  // The expected weights follow from giving a criterion (1 + v) / 2 for each comparison v with
  // another and dividing by the number of pairs. In the third case the first criterion gets (1 +
  // 0.75) / 3 = 0.5833 and the second (0 + 0.25) / 3 = 0.0833. The weights of a case add up to 1.
  const Case cases[] = {
      {2, Compare(2, {{0, 1, 1}}), {1, 0}},
      {3, Compare(3, {}), {1.f / 3, 1.f / 3, 1.f / 3}},
      {3, Compare(3, {{0, 1, 1}, {0, 2, 0.5f}, {1, 2, -0.5f}}), {0.5833f, 0.0833f, 0.3333f}},
      {2, Compare(2, {{0, 1, 0.5f}}), {0.75f, 0.25f}},
  };
  for (const auto& c : cases) {
    Vector w = criterion_weights(c.K_l, c.k);
    for (int i = 0; i < c.k; ++i) EXPECT_NEAR(w[i], c.w[i], 1e-4) << i;
  }
}

// One inner list per criterion, holding the rank of each alternative. The first list sets the
// number of alternatives, so there must be at least one and the others must be as long.
Task RankTask(std::vector<std::vector<int>> ranks) {
  Task t;
  t.k_k = static_cast<int16_t>(ranks.size());
  t.k_a = static_cast<int16_t>(ranks[0].size());
  for (int p = 0; p < t.k_k; ++p)
    for (int a = 0; a < t.k_a; ++a) t.A_l[p][a] = static_cast<int16_t>(ranks[p][a]);
  return t;
}

// Cost of an order: the losses of every pair placed i before j.
float Cost(const Matrix& A_p, const std::vector<int>& order) {
  // Orders hold alternative numbers from 1, the matrix counts from 0, hence the - 1 on both
  // indices.
  float c = 0;
  for (std::size_t i = 0; i < order.size(); ++i)
    for (std::size_t j = i + 1; j < order.size(); ++j) c += A_p[order[i] - 1][order[j] - 1];
  return c;
}

// The weights are 0.75 and 0.25. Placing i before j costs twice the weight of each criterion that
// ranks them the other way: A1 before A2 goes against the second, 2 * 0.25 = 0.5, and A2 before A1
// against the first, 2 * 0.75 = 1.5.
TEST(KemenySnell, TwoAlternativesOppositeRanks) {
  Task t = RankTask({{1, 2}, {2, 1}});
  Vector w = criterion_weights(Compare(2, {{0, 1, 0.5f}}), 2);
  Matrix A_p = loss_matrix(t, w);
  EXPECT_FLOAT_EQ(A_p[0][1], 0.5f);
  EXPECT_FLOAT_EQ(A_p[1][0], 1.5f);
  EXPECT_EQ(rank_alternatives(A_p, 2).final_order, (std::vector<int>{1, 2}));
}

TEST(KemenySnell, SwapPassMovesAnAlternativeUp) {
  Task t = RankTask({{2, 1, 3, 4}, {2, 1, 3, 4}, {4, 3, 1, 2}});
  Vector w = criterion_weights(Compare(3, {{0, 2, -1}, {1, 2, -0.5f}}), 3);
  Matrix A_p = loss_matrix(t, w);
  EXPECT_NEAR(A_p[0][1], 2.0, 1e-4);
  EXPECT_NEAR(A_p[0][2], 1.1667, 1e-4);
  EXPECT_NEAR(A_p[3][2], 2.0, 1e-4);
  Ranking r = rank_alternatives(A_p, 4);
  // Each row holds the loss sums over the alternatives still unplaced, with -1 for those already
  // placed. The smallest sum is placed next: 1.667 picks A3, 1.167 A2, 0.833 A4, and A1 remains.
  const std::vector<std::vector<float>> sums = {{4.333f, 2.333f, 1.667f, 3.667f},
                                                {3.167f, 1.167f, -1, 1.667f},
                                                {1.167f, -1, -1, 0.833f},
                                                {0, -1, -1, -1}};
  for (int k = 0; k < 4; ++k)
    for (int l = 0; l < 4; ++l) EXPECT_NEAR(r.sums[k][l], sums[k][l], 1e-3) << k << l;
  EXPECT_EQ(r.preliminary, (std::vector<int>{3, 2, 4, 1}));
  // A2 before A4 costs 1.1667 and A4 before A2 only 0.8333, so the swap pass exchanges them. The
  // total falls from 3.667 to 3.333.
  EXPECT_EQ(r.final_order, (std::vector<int>{3, 4, 2, 1}));
  // The heuristic reaches the brute-force median here.
  std::vector<int> order = {1, 2, 3, 4};
  // next_permutation visits all 24 orders only because the list starts sorted.
  float best = 1e9f;
  do best = std::min(best, Cost(A_p, order));
  while (std::next_permutation(order.begin(), order.end()));
  EXPECT_NEAR(Cost(A_p, r.final_order), best, 1e-4);
}

// Criteria that agree cost nothing in their own order. A tie costs the criterion's weight once,
// 0.5 + 0.5 = 1, and with equal sums the alternatives keep their numbering.
TEST(KemenySnell, AgreementAndTies) {
  Vector w = criterion_weights(Compare(2, {}), 2);
  Matrix same = loss_matrix(RankTask({{2, 3, 1}, {2, 3, 1}}), w);
  EXPECT_EQ(same[2][0], 0);
  EXPECT_EQ(same[0][1], 0);
  EXPECT_EQ(rank_alternatives(same, 3).final_order, (std::vector<int>{3, 1, 2}));
  Matrix tied = loss_matrix(RankTask({{1, 1, 1}, {1, 1, 1}}), w);
  EXPECT_FLOAT_EQ(tied[1][2], 1);
  Ranking r = rank_alternatives(tied, 3);
  EXPECT_EQ(r.preliminary, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(r.final_order, (std::vector<int>{1, 2, 3}));
}

TEST(RankCheck, DenseRanksWithTies) {
  struct Case {
    std::vector<int> ranks;
    int bad;
  };
  // Ranks must start at 1 and leave no gap, though they may repeat and come in any order: 1 1 3
  // skips 2, and 2 2 2 has no 1.
  const Case cases[] = {
      {{1, 1, 2}, 0}, {{1, 1, 3}, 1}, {{0, 1, 2}, 1}, {{3, 2, 1}, 0}, {{2, 2, 2}, 1}};
  for (const auto& c : cases) EXPECT_EQ(RankTask({c.ranks}).Prov_a(), c.bad);
}

// est[i][j] is the estimate of alternative j by criterion i, as text. The first row sets the
// number of alternatives, so est must not be empty.
met_el Electre(std::vector<std::vector<std::string_view>> est, std::vector<int16_t> types,
               std::vector<int16_t> dirs) {
  met_el e;
  e.k_k1 = static_cast<int16_t>(est.size());
  e.k_a1 = static_cast<int16_t>(est[0].size());
  e.Init();
  for (int i = 0; i < e.k_k1; ++i) {
    e.Type[i] = types[i];
    e.Extr[i] = dirs[i];
    for (int j = 0; j < e.k_a1; ++j) e.A_l_1[i][j] = std::string(est[i][j]);
  }
  return e;
}

// A maximised criterion is divided by its largest value, so 2 and 1 become 1 and 0.5. A1 is no
// worse on either criterion, giving concordance 1; A2 trails by at most 1 - 0.5, its discordance.
TEST(Electre, TwoNumericMaxCriteria) {
  met_el e = Electre({{"2", "1"}, {"2", "1"}}, {kNumeric, kNumeric}, {kMax, kMax});
  ASSERT_TRUE(e.translate());
  EXPECT_FLOAT_EQ(e.A_pw[0][1], 0.5f);
  e.calcC({0.5f, 0.5f});
  e.calcD();
  EXPECT_FLOAT_EQ(e.C[0][1], 1);
  EXPECT_FLOAT_EQ(e.C[1][0], 0);
  EXPECT_FLOAT_EQ(e.D[0][1], 0);
  EXPECT_FLOAT_EQ(e.D[1][0], 0.5f);
}

TEST(Electre, MixedCriteria) {
  met_el e = Electre({{" отл. "_cp, " хор. "_cp, " уд. "_cp},
                      {"10", "20", "40"},
                      {" да "_cp, " нет "_cp, " да "_cp}},
                     {kLinguistic, kNumeric, kYesNo}, {kUnset, kMin, kUnset});
  ASSERT_TRUE(e.translate());
  EXPECT_FLOAT_EQ(e.A_pw[1][2], 0.25f);
  Vector w = criterion_weights(Compare(3, {{0, 1, 0.5f}, {0, 2, 1}, {1, 2, 0.5f}}), 3);
  e.calcC(w);
  e.calcD();
  // The weights are 0.5833, 0.3333 and 0.0833. C adds those of the criteria where a is no worse
  // than b, ties included: A2 over A3 loses only the yes/no one, 0.9167. D is the largest
  // shortfall of a: for A3 against A1 it is 1 - 0.25 = 0.75 on the numeric criterion.
  const float C[3][3] = {{0, 1, 1}, {0, 0, 0.9167f}, {0.0833f, 0.0833f, 0}};
  const float D[3][3] = {{0, 0, 0}, {0.5f, 0, 0.34f}, {0.75f, 0.25f, 0}};
  for (int a = 0; a < 3; ++a)
    for (int b = 0; b < 3; ++b)
      if (a != b) {
        EXPECT_NEAR(e.C[a][b], C[a][b], 1e-4) << a << b;
        EXPECT_NEAR(e.D[a][b], D[a][b], 1e-4) << a << b;
      }
  // C_M keeps the smallest concordance of a row and D_M the largest discordance; for A2 the latter
  // is the larger of 0.5 and 0.34.
  EXPECT_NEAR(e.C_M[2], 0.0833, 1e-4);
  EXPECT_NEAR(e.D_M[1], 0.5, 1e-6);
}

TEST(Electre, MarksAndDivisors) {
  // Both builds' spellings name the same marks.
  EXPECT_EQ(mark_lin::mar_ind("  уд. "_cp), 2);
  EXPECT_EQ(mark_lin::mar_ind(" пл. "_cp), 3);
  EXPECT_EQ(mark_lin::mar_ind("хорошо"_cp), -1);
  EXPECT_EQ(mark_lin::in(1, 0.95f), 0);
  EXPECT_EQ(mark_lin::in(1, 0.70f), 1);
  EXPECT_EQ(mark_lin::in(0, 0.8f), 1);
  met_el min = Electre({{"2", "4"}}, {kNumeric}, {kMin});
  ASSERT_TRUE(min.translate());
  EXPECT_FLOAT_EQ(min.A_pw[0][1], 0.5f);
  struct Bad {
    std::vector<std::string_view> row;
    int16_t type, dir;
  };
  // In order: a zero divisor when minimising, no direction for a numeric criterion, a text that is
  // no number, an unknown yes/no text, and a number where a mark is due.
  const Bad bad[] = {{{"0", "4"}, kNumeric, kMin},
                     {{"0", "4"}, kNumeric, kUnset},
                     {{"0", "."}, kNumeric, kMax},
                     {{"xyz"_cp, " да "_cp}, kYesNo, kUnset},
                     {{" хор. "_cp, "5"}, kLinguistic, kUnset}};
  for (const auto& b : bad) {
    met_el e = Electre({b.row}, {b.type}, {b.dir});
    EXPECT_FALSE(e.translate());
    // The last case starts with a valid mark, so values stored before the whole table was checked
    // would show here.
    EXPECT_EQ(e.A_pw[0][0], 0) << "nothing changed";
  }
  // Zero is accepted when maximising, since the divisor is then the largest value, 4.
  EXPECT_TRUE(Electre({{"0", "4"}}, {kNumeric}, {kMax}).translate());
}

}  // namespace

namespace {
using namespace tavrimon;

TEST(ResultRun, RationalSetWithItsMargins) {
  // A1 beats A2 on both criteria: C_M = (1, 0), D_M = (0, 0.5).
  met_el e = Electre({{"2", "1"}, {"2", "1"}}, {kNumeric, kNumeric}, {kMax, kMax});
  ASSERT_TRUE(e.translate());
  e.calcC({0.5f, 0.5f});
  e.calcD();
  // The result holds indices from 0, so 0 stands for A1. Both tests are strict: its margins 1 and
  // 0 must lie above C* and below D*, and equality excludes it.
  EXPECT_EQ(rational_set(e, 2, 0.5f, 0.5f), std::vector<int>{0});
  EXPECT_TRUE(rational_set(e, 2, 1.0f, 0.5f).empty());  // C* at A1's smallest concordance
  EXPECT_TRUE(rational_set(e, 2, 0.5f, 0.0f).empty());  // D* at A1's largest discordance
  EXPECT_EQ(rational_set(e, 2, -1.0f, 10.0f), (std::vector<int>{0, 1}));
}

// any_number lifts only the 0..1 range; a text that is no number still gives an empty result. So
// does 1e39, which is beyond the largest float.
TEST(ResultRun, ThresholdsAsTyped) {
  const struct {
    const char* text;
    bool any_number;
    std::optional<float> v;
  } cases[] = {
      {"0.5", false, 0.5f}, {" 0.5", false, 0.5f}, {"5e-1", false, 0.5f}, {"1", false, 1.0f},
      {"0", false, 0.0f},   {"1.5", false, {}},    {"-1", false, {}},     {"", false, {}},
      {"x", false, {}},     {"-1", true, -1.0f},   {"1.5", true, 1.5f},   {"x", true, {}},
      {"1e39", true, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(threshold_of(c.text, c.any_number), c.v) << c.text << " " << c.any_number;
}

// The five pages form a ring. With no page open yet, going back enters at 4 and going forward at
// 0.
TEST(ResultRun, PagesTurnOverZeroToFour) {
  EXPECT_EQ(turn_page(kNoPage, false), 4);
  EXPECT_EQ(turn_page(kNoPage, true), 0);
  EXPECT_EQ(turn_page(0, false), 4);
  EXPECT_EQ(turn_page(4, true), 0);
  EXPECT_EQ(turn_page(2, true), 3);
  EXPECT_EQ(turn_page(2, false), 1);
}

}  // namespace
