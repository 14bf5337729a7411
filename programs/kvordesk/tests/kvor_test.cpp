// The solver against worked figures, and the check that refuses tasks it
// cannot compute.
#include "kvor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <clocale>
#include <cstdio>
#include <functional>

#include "kvor_messages.h"
#include "task_fixture.h"

namespace kvordesk {
namespace {

using test::TaskText;

// Results are compared as text rounded to three decimals, so the last bits of single precision do
// not matter: 1.7149 and 1.7151 both give 1.715.
std::string f3(double x) {
  char b[32];
  std::snprintf(b, sizeof b, "%.3f", x);
  return b;
}

// The solver takes the task from the accepted records, so it has to be entered there first. EXPECT
// does not stop the test, so k is returned even after a refusal.
TKvor solved(const TaskText& t) {
  test::enter(t, false);
  TKvor k;
  EXPECT_EQ(solveTask(k), "");
  return k;
}

// Values run criterion by criterion: 1, 3, 3, 1 gives the first alternative 1 and 3 and the second
// 3 and 1. Quanta and directions are all 1.
TaskText twoCriteria(std::string pref, std::vector<std::string> values) {
  TaskText t{"1", "2", "2", 0, {"1", "1"}, {1, 1}, {pref}, {}, {values}};
  return t;
}

TEST(Kvor, PreferenceWeights) {
  TKvor one = solved(twoCriteria("1", {"1", "3", "3", "1"}));
  // The cell across the diagonal is the complement to 1, so a preference of 1 leaves 0 there. C is
  // the row sum, and V1 divides it by the total of C.
  EXPECT_EQ(one.Lpr[0][0], 0.0f);
  EXPECT_EQ(one.Lpr[0][1], 1.0f);
  EXPECT_EQ(one.Lpr[1][0], 0.0f);
  EXPECT_EQ(one.C[0], 1.0f);
  EXPECT_EQ(one.C[1], 0.0f);
  EXPECT_EQ(one.V1[0], 1.0f);
  EXPECT_EQ(one.V1[1], 0.0f);

  TKvor half = solved(twoCriteria("0.5", {"1", "3", "3", "1"}));
  EXPECT_EQ(half.Lpr[0][1], 0.5f);
  EXPECT_EQ(half.Lpr[1][0], 0.5f);
  EXPECT_EQ(half.V1[0], 0.5f);
  EXPECT_EQ(half.V1[1], 0.5f);
}

TEST(Kvor, EqualEstimatesChooseTheFirstAndMinLowersTheEstimate) {
  TKvor tie = solved(twoCriteria("0.5", {"1", "3", "3", "1"}));
  EXPECT_EQ(tie.V2[0][0], 0.5f);
  EXPECT_EQ(tie.W[0][1], 0.5f);
  // Weight times value is summed over the criteria: 0.5*1 + 0.5*3 = 2 and 0.5*3 + 0.5*1 = 2. On a
  // tie the lower index wins.
  EXPECT_EQ(tie.Q[0][0], 2.0f);
  EXPECT_EQ(tie.Q[1][0], 2.0f);
  EXPECT_EQ(tie.Zrat, 0);
  EXPECT_EQ(tie.Z[0], 2.0f);

  TaskText t = twoCriteria("0.5", {"1", "3", "3", "1"});
  // Direction 0 subtracts a criterion's share: 0.5*1 - 0.5*3 = -1 against 0.5*3 - 0.5*1 = 1.
  t.napr = {1, 0};
  TKvor minK2 = solved(t);
  EXPECT_EQ(minK2.Q[0][0], -1.0f);
  EXPECT_EQ(minK2.Q[1][0], 1.0f);
  EXPECT_EQ(minK2.Zrat, 1);
}

TEST(Kvor, SpreadWeightsAndQuanta) {
  TaskText t = twoCriteria("1", {"4", "8", "1", "3"});
  t.quanta = {"2", "1"};
  TKvor k = solved(t);
  // K is the mean over the alternatives, (4 + 8)/2 = 6, and R the mean absolute deviation divided
  // by it, 2/6. V2 scales R to a sum of 1: (1/3)/(5/6) = 0.4. W averages V1 and V2: (1 + 0.4)/2 =
  // 0.7.
  EXPECT_EQ(k.K[0][0], 6.0f);
  EXPECT_EQ(k.K[0][1], 2.0f);
  EXPECT_FLOAT_EQ(k.R[0][0], 1.0f / 3);
  EXPECT_EQ(k.R[0][1], 0.5f);
  EXPECT_FLOAT_EQ(k.V2[0][0], 0.4f);
  EXPECT_FLOAT_EQ(k.V2[0][1], 0.6f);
  EXPECT_FLOAT_EQ(k.W[0][0], 0.7f);
  EXPECT_FLOAT_EQ(k.W[0][1], 0.3f);
  // Each value is divided by its criterion's quantum: 0.7*4/2 + 0.3*1/1 = 1.7.
  EXPECT_EQ(f3(k.Q[0][0]), "1.700");
  EXPECT_EQ(f3(k.Q[1][0]), "3.700");
  EXPECT_EQ(k.Zrat, 1);
}

TEST(Kvor, WorkedTaskIntermediates) {
  TKvor k = solved(test::taskB());
  EXPECT_EQ(k.C[0], 1.5f);
  EXPECT_EQ(k.C[1], 0.0f);
  EXPECT_EQ(k.C[2], 1.5f);
  EXPECT_EQ(k.Lpr[2][0], 0.5f);
  EXPECT_EQ(k.Lpr[2][1], 1.0f);
  const char* v2[3][3] = {
      {"0.481", "0.259", "0.259"}, {"0.290", "0.374", "0.336"}, {"0.523", "0.257", "0.220"}};
  const char* w[3][3] = {
      {"0.491", "0.130", "0.380"}, {"0.395", "0.187", "0.418"}, {"0.511", "0.129", "0.360"}};
  // Rows here are alternatives and columns conditions, the reverse of v2 and w, whose rows are
  // conditions. The first cell is 0.491*9/2 - 0.130*6/1 + 0.380*3/4, about 1.715.
  const char* q[3][3] = {
      {"1.715", "0.313", "-0.119"}, {"0.537", "0.329", "0.371"}, {"-0.581", "0.608", "2.854"}};
  for (int c = 0; c < 3; ++c)
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(f3(k.V2[c][j]), v2[c][j]) << c << j;
      EXPECT_EQ(f3(k.W[c][j]), w[c][j]) << c << j;
      EXPECT_EQ(f3(k.Q[j][c]), q[j][c]) << "alt " << j << " cond " << c;
    }
}

TEST(Kvor, FourMethodsChooseDifferently) {
  // The first alternative has Q 1.715, 0.313 and -0.119. Method 0 weights them by the
  // probabilities 0.5, 0.3, 0.2 (0.928), 1 takes the mean (0.636), 2 the minimum, 3 the midpoint
  // of minimum and maximum (0.798). Zrat is the index of the largest Z.
  struct Case {
    uint16_t ocen;
    const char* z[3];
    int16_t zrat;
  } cases[] = {
      {0, {"0.928", "0.441", "0.463"}, 0},
      {1, {"0.636", "0.412", "0.960"}, 2},
      {2, {"-0.119", "0.329", "-0.581"}, 1},
      {3, {"0.798", "0.433", "1.136"}, 2},
  };
  for (const Case& c : cases) {
    TaskText t = test::taskB();
    t.ocen = c.ocen;
    TKvor k = solved(t);
    for (int l = 0; l < 3; ++l) EXPECT_EQ(f3(k.Z[l]), c.z[l]) << "method " << c.ocen;
    EXPECT_EQ(k.Zrat, c.zrat) << "method " << c.ocen;
  }
}

TEST(Kvor, OneConditionMakesTheMethodIrrelevant) {
  // Method 7 is accepted here although it does not exist: with one condition Z equals that
  // condition's Q and the method plays no part.
  for (uint16_t ocen : {0, 1, 2, 3, 7}) {
    TaskText t = test::taskB();
    t.usl = "1";
    t.ocen = ocen;
    TKvor k = solved(t);
    for (int l = 0; l < 3; ++l) EXPECT_EQ(k.Z[l], k.Q[l][0]);
    EXPECT_EQ(k.Zrat, 0);
    EXPECT_EQ(f3(k.Z[0]), "1.715");
  }
}

TEST(Kvor, ReadsNumbersInTheCLocaleWhateverTheUsersLocale) {
  const char* had = std::setlocale(LC_NUMERIC, nullptr);
  // A later setlocale call may overwrite the returned string, so it is copied before the locale
  // changes.
  std::string saved = had ? had : "C";
  if (std::setlocale(LC_NUMERIC, "ru_RU.UTF-8")) {  // when installed
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
  }
  EXPECT_EQ(textToDouble("0.5"), 0.5);
  EXPECT_EQ(textToDouble("0,5"), 0.0);
  EXPECT_EQ(textToDouble("abc"), 0.0);
  EXPECT_EQ(textToDouble(" 2.25x"), 2.25);
  EXPECT_TRUE(std::isinf(textToDouble("1e999")));
  std::setlocale(LC_NUMERIC, saved.c_str());
  struct {
    const char* s;
    int v;
  } ints[] = {{"7", 7}, {"a", 0}, {"", 0}, {" ", 0}, {"-", 0}, {" 12z", 12}, {"99999", 32767}};
  for (auto& c : ints) EXPECT_EQ(textToInt(c.s), c.v) << c.s;
}

// Every task the solver cannot compute is refused with its cause.
TEST(KvorCheck, RefusesWhatCannotBeSolved) {
  struct Case {
    const char* what;
    std::function<void(TaskText&)> change;
    std::string message;
  } cases[] = {
      {"quantum 0.0", [](TaskText& t) { t.quanta[1] = "0.0"; }, msgQuantumZero(1)},
      {"mean 0",
       [](TaskText& t) {
         // -7 + 1 + 6 = 0 for criterion 2 under condition 1, counted from zero, and R divides by
         // this mean.
         t.values[1][6] = "-7";
         t.values[1][7] = "1";
         t.values[1][8] = "6";
       },
       msgMeanZero(2, 1)},
      {"all equal",
       [](TaskText& t) {
         // Each criterion gets one value for all alternatives, so every deviation is 0 and V2
         // would divide by a zero sum.
         for (int k = 0; k < 9; ++k) t.values[2][k] = std::to_string(k / 3 + 1);
       },
       msgNoSpread(2)},
      {"one criterion", [](TaskText& t) { t.krit = "1"; }, msgCountKrit()},
      {"criteria a letter", [](TaskText& t) { t.krit = "x"; }, msgCountKrit()},
      {"conditions a letter", [](TaskText& t) { t.usl = "x"; }, msgCountUsl()},
      {"alternatives empty", [](TaskText& t) { t.alt = ""; }, msgCountAlt()},
      {"method 5", [](TaskText& t) { t.ocen = 5; }, msgMethod()},
      {"value 1e999", [](TaskText& t) { t.values[2][4] = "1e999"; }, msgValueNotFinite(2, 1, 1)},
      {"quantum 1e999", [](TaskText& t) { t.quanta[2] = "1e999"; }, msgQuantumNotFinite(2)},
      {"preference nan", [](TaskText& t) { t.prefs[2] = "nan"; }, msgPreferenceNotFinite(1, 2)},
      {"probability inf", [](TaskText& t) { t.probs[1] = "inf"; }, msgProbabilityNotFinite(1)},
      {"overflow",
       [](TaskText& t) {
         // Both numbers fit in single precision, but their quotient, 3e68, does not.
         t.values[0][0] = "3e38";
         t.quanta[0] = "1e-30";
       },
       msgOverflow()},
      {"unused probability inf",
       [](TaskText& t) {
         t.probs[1] = "inf";
         t.ocen = 1;
       },
       ""},
      {"method 5, one condition",
       [](TaskText& t) {
         t.ocen = 5;
         t.usl = "1";
       },
       ""},
  };
  for (const Case& c : cases) {
    TaskText t = test::taskB();
    c.change(t);
    test::enter(t, false);
    TKvor k;
    EXPECT_EQ(solveTask(k), c.message) << c.what;
    if (!c.message.empty()) {
      EXPECT_EQ(k.Z[0], 0.0f) << c.what << ": nothing computed";
    }
  }
}

TEST(KvorCheck, MessagesNameTheCause) {
  using pc::cp866::to_utf8;
  EXPECT_EQ(to_utf8(msgQuantumZero(1)), "Решение невозможно: кванта критерия K2 равна нулю.");
  EXPECT_EQ(to_utf8(msgValueNotFinite(2, 1, 0)),
            "Решение невозможно: значение альтернативы A1 по критерию K2 для условия U3 не "
            "является конечным числом.");
}

}  // namespace
}  // namespace kvordesk
