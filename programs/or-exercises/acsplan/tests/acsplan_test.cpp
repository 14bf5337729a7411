// acsplan: the type walk, the random search against a brute force over every
// structure, the inadmissible trials, and the program's screens and checks.
#include <gtest/gtest.h>

#include <cmath>

#include "structure.h"
#include "testing/script_run.h"

// Tests the search on three levels: the type walk and the income of one structure directly, solve
// against a full enumeration in doubles, and the program through typed keys. The sample plan has
// two groups of two types, so only four structures exist and 100 trials are ample to meet the best
// one. kSampleInput types the same plan at the prompts, which ties the figures on the screen to
// those of the solve test.
int acsplan_main();

namespace {

using acsplan::Plan;
using acsplan::Real48;

Plan sample() {
  Plan p;
  p.T = 4;
  p.G = 2;
  // Types 1 and 2 form the first group, types 3 and 4 the second, so indexes 0..1 and 2..3 in the
  // arrays below.
  p.sizes = {2, 2};
  const double K[] = {10, 20, 15, 5}, E[] = {1, 2, 1, 1}, D[] = {0.1, 0.3, 0.2, 0.05};
  for (int t = 0; t < 4; ++t) p.K[t] = K[t], p.E[t] = E[t], p.D[t] = D[t];
  p.Dmax = 1000;
  p.Tsl = 5;
  p.Kmax = p.TabsMax = p.TpayMax = acsplan::kNoLimit;
  p.required = {2, 3};
  return p;
}

// Every structure's income in plain doubles; the largest admissible one.
double brute_force(const Plan& p) {
  // Starting from 0 matches solve, where a structure without profit is not taken either.
  double best = 0;
  int combos = 1;
  for (int g = 0; g < p.G; ++g) combos *= p.sizes[g];
  for (int c = 0; c < combos; ++c) {
    double Kc = 0, Cc = 0, Dc = 0;
    // c is read as a number with one digit per group, in base sizes[g]. For the sample, c = 1
    // gives digit 1 and then 0, which is type 2 in the first group and type 3 in the second.
    int rest = c, first = 0;
    for (int g = 0; g < p.G; ++g) {
      int t = first + rest % p.sizes[g];
      rest /= p.sizes[g];
      first += p.sizes[g];
      double n = p.required[g];
      Kc += p.K[t].value() * n;
      Cc += (p.K[t].value() + p.Tsl.value() * p.E[t].value()) * n;
      Dc += p.D[t].value() * n;
    }
    double W = p.Dmax.value() * (1 - std::exp(-Dc));
    double income = p.Tsl.value() * W - Cc;
    // W is tested first, so the divisions after it are not reached when it is 0.
    if (W != 0 && Kc <= p.Kmax.value() && Cc / W <= p.TabsMax.value() &&
        Kc / W <= p.TpayMax.value() && income > best)
      best = income;
  }
  return best;
}

TEST(Structure, SampleMatchesTheBruteForce) {
  Plan p = sample();
  rtl::Random rng;
  auto r = acsplan::solve(p, rng);
  // Two of type 2 and three of type 3 cost 60 + 60 = 120 over the service life. Dc is 0.6 + 0.6 =
  // 1.2, so W = 1000 (1 - e^-1.2) = 698.81, and the income is 5 W - 120 = 3374.03.
  EXPECT_EQ((std::array{r.count[0], r.count[1], r.count[2], r.count[3]}), (std::array{0, 2, 3, 0}));
  EXPECT_NEAR(r.income.value(), brute_force(p), 1e-6);
  EXPECT_NEAR(r.income.value(), 3374.03, 0.005);
  auto first = acsplan::admissible_income(p, {2, 0, 3, 0});  // trial 1's structure
  ASSERT_TRUE(first);
  // Here the cost is 30 + 60 = 90 and Dc is 0.8, so W = 550.67 and 5 W - 90 = 2663.36.
  EXPECT_NEAR(first->value(), 2663.36, 0.005);
}

TEST(Structure, LimitsAndInadmissibleTrials) {
  Plan p = sample();
  p.Kmax = 80;  // type 2 twice and type 3 three times costs 85
  rtl::Random rng;
  auto r = acsplan::solve(p, rng);
  EXPECT_NEAR(r.income.value(), brute_force(p), 1e-6);
  // The limit of 80 shuts out the best structure of the sample. The next best takes type 1, with a
  // purchase cost of 20 + 45 = 65, so type 2 must stay at zero.
  EXPECT_EQ(r.count[1], 0);
  Plan flat = sample();
  flat.D = {};  // Dc = 0 gives W = 0
  rtl::Random rng2;
  // With W = 0 each trial is refused, so solve returns its untouched starting result.
  auto none = acsplan::solve(flat, rng2);
  EXPECT_EQ(none.income.value(), 0.0);
  EXPECT_EQ(none.count, acsplan::Counts{});
  Plan steep = sample();
  // Five means at -100 give Dc = -500. e^500 is about 1e217, far beyond a Real48, and the overflow
  // has to come back as an empty result and not as an exception.
  steep.D = {-100, -100, -100, -100};  // e^(-Dc) beyond the real range
  EXPECT_FALSE(acsplan::admissible_income(steep, {2, 0, 3, 0}));
}

TEST(Structure, TypeWalkAndSingleTypeGroups) {
  // Two types split the range into (0, 0.5] and (0.5, 1], so 0.5 itself still belongs to the
  // first.
  EXPECT_EQ(acsplan::pick_type(0.5, 2), 1);
  EXPECT_EQ(acsplan::pick_type(0.51, 2), 2);
  // Seven rounded sevenths need not reach 1 exactly, so this checks that the last type takes the
  // top end.
  EXPECT_EQ(acsplan::pick_type(1.0, 7), 7);
  Plan p;
  p.T = 2;
  p.G = 2;
  // A group of one type leaves no choice, so the counts equal the required numbers. The cost is 1
  // + 2 * 2 = 5 and Dc is 1 + 2 = 3, the figures in the expected income.
  p.sizes = {1, 1};
  p.K = {1, 2};
  p.E = {0, 0};
  p.D = {1, 1};
  p.Dmax = 100;
  p.Tsl = 1;
  p.Kmax = p.TabsMax = p.TpayMax = acsplan::kNoLimit;
  p.required = {1, 2};
  rtl::Random rng;
  auto r = acsplan::solve(p, rng);
  EXPECT_EQ(r.count[0], 1);
  EXPECT_EQ(r.count[1], 2);
  EXPECT_NEAR(r.income.value(), 100 * (1 - std::exp(-3.0)) - 5, 1e-9);
}

// The answers follow the prompts: the two counts, the group sizes, the purchase costs, operation
// costs and growth factors per type, the income bound and the service life, three zeros for no
// limit, and the required numbers.
constexpr const char* kSampleInput =
    "\"4\" Enter \"2\" Enter \"2\" Enter \"2\" Enter "
    "\"10\" Enter \"20\" Enter \"15\" Enter \"5\" Enter "
    "\"1\" Enter \"2\" Enter \"1\" Enter \"1\" Enter "
    "\".1\" Enter \".3\" Enter \".2\" Enter \".05\" Enter "
    "\"1000\" Enter \"5\" Enter \"0\" Enter \"0\" Enter \"0\" Enter \"2\" Enter \"3\" Enter ";

TEST(Acsplan, ScreensOfTheSample) {
  auto r = testing_support::run_script("acsplan", acsplan_main,
                                       std::string(kSampleInput) + "snap:result Enter");
  EXPECT_EQ(r.status, 0);
  const char* want[] = {"Пpедлагаемый ваpиант стpуктуpы АСУ",
                        "Сpедств 1-го типа: 0",
                        "Сpедств 2-го типа: 2",
                        "Сpедств 3-го типа: 3",
                        "Сpедств 4-го типа: 0",
                        "Ожидаемый абсолютный доход:  3374.03"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r.row("result", i), want[i]) << i;
}

TEST(Acsplan, GroupSizesMustFitAndSumToT) {
  // Each question first gets a value just outside its bounds: 21, 6 and 0. The sizes 1 and 1 are
  // then valid one by one but sum to 2 instead of 3, so both are asked again.
  auto r = testing_support::run_script(
      "acsplan", acsplan_main,
      "\"21\" Enter \"3\" Enter \"6\" Enter \"2\" Enter \"0\" Enter \"1\" Enter \"1\" Enter "
      "\"2\" Enter \"1\" Enter snap:ask");
  const char* want[] = {"Введите количество типов сpедств (не более 20): 21",
                        "Нужно целое число от 1 до 20. Повторите ввод.",
                        "Введите количество типов сpедств (не более 20): 3",
                        "Введите количество гpупп по функциональному назначению (не более 5): 6",
                        "Нужно целое число от 1 до 5. Повторите ввод.",
                        "Введите количество гpупп по функциональному назначению (не более 5): 2",
                        "Вводите количество типов по гpуппам",
                        "1-я гpуппа: 0",
                        "Нужно целое число от 1 до 20. Повторите ввод.",
                        "1-я гpуппа: 1",
                        "2-я гpуппа: 1",
                        "Сумма по группам должна быть равна количеству типов. Повторите ввод.",
                        "1-я гpуппа: 2",
                        "2-я гpуппа: 1",
                        "Вводите затpаты на пpиобpетение сpедств АСУ",
                        "1-й тип:"};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(r.row("ask", i), want[i]) << i;
  // A break at the second prompt ends the run with status 255.
  EXPECT_EQ(testing_support::run_script("acsplan", acsplan_main, "\"4\" Enter Break").status, 255);
}

TEST(Acsplan, ACostBeyondTheRealIsOutOfRangeNotANonNumber) {
  auto r =
      testing_support::run_script("acsplan", acsplan_main,
                                  "\"1\" Enter \"1\" Enter \"1\" Enter \"1e39\" Enter \"5e\" Enter "
                                  "\"8\" Enter snap:ask");
  const char* want[] = {"1-й тип: 1e39",
                        "Число вне диапазона (по модулю не больше 1.7E+38). Повторите ввод.",
                        "1-й тип: 5e", "Нужно число. Повторите ввод.", "1-й тип: 8"};
  // The costs start in row 5, below the two counts, the title of the sizes, the one group and the
  // title of the costs. The texts 1e39 and 5e get different notices, and the same type is asked
  // again until 8 is taken.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(r.row("ask", 5 + i), want[i]) << i;
}

}  // namespace
