// matgame: fictitious play against worked runs and the game's value, and the
// program's screens, checks and ways out.
#include <gtest/gtest.h>

#include "game.h"
#include "testing/script_run.h"

int matgame_main();

namespace {

matgame::Game game(int m, int n, std::initializer_list<int> values) {
  matgame::Game g;
  g.m = m;
  g.n = n;
  auto v = values.begin();
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) g.P[i][j] = static_cast<int16_t>(*v++);
  return g;
}

TEST(Game, TwoByTwoRun) {
  // Rows (3, 1), (0, 2): value 1.5 with the mixed strategy (0.5, 0.5).
  auto p = matgame::play(game(2, 2, {3, 1, 0, 2}));
  struct Line {
    int k, c1, c2, l, r1, r2;
  };
  const Line want[] = {{1, 3, 1, 2, 1, 2},    {2, 3, 3, 1, 4, 2},     {1, 6, 4, 2, 5, 4},
                       {1, 9, 5, 2, 6, 6},    {1, 12, 6, 2, 7, 8},    {2, 12, 8, 2, 8, 10},
                       {2, 12, 10, 2, 9, 12}, {2, 12, 12, 1, 12, 12}, {1, 15, 13, 2, 13, 14},
                       {2, 15, 15, 1, 16, 14}};
  ASSERT_EQ(p.lines.size(), 10u);
  for (int t = 0; t < 10; ++t) {
    const auto& it = p.lines[t];
    EXPECT_EQ(it.k, want[t].k) << t + 1;
    EXPECT_EQ(it.col_gain, (std::vector<int32_t>{want[t].c1, want[t].c2})) << t + 1;
    EXPECT_EQ(it.l, want[t].l) << t + 1;
    EXPECT_EQ(it.row_gain, (std::vector<int32_t>{want[t].r1, want[t].r2})) << t + 1;
  }
  EXPECT_EQ(p.freq[0], 5);
  EXPECT_EQ(p.freq[1], 5);
}

TEST(Game, TiesOneRowAndWideGains) {
  auto three = matgame::play(game(3, 3, {2, -1, 3, 0, 2, 1, 1, 0, -2}));
  EXPECT_EQ(three.lines[0].k, 2);  // maximin 0
  EXPECT_EQ((std::array{three.freq[0], three.freq[1], three.freq[2]}), (std::array{3, 7, 0}));
  auto one = matgame::play(game(1, 3, {4, 4, 4}));
  EXPECT_EQ(one.freq[0], 10);
  for (const auto& it : one.lines) EXPECT_EQ(it.l, 1);  // ties to the lowest index
  // Ten times 32767 does not wrap.
  auto big = matgame::play(game(1, 1, {32767}));
  EXPECT_EQ(big.lines[9].col_gain[0], 327670);
  int32_t v[] = {5, 9, 9, 1, 1};
  EXPECT_EQ(matgame::ArgMax(v, 5), 1);
  EXPECT_EQ(matgame::ArgMin(v, 5), 3);
}

TEST(Matgame, ScreensOfTheTwoByTwoGame) {
  auto r = testing_support::run_script(
      "matgame", matgame_main,
      "\"2\" Enter \"2\" Enter \"3\" Enter \"1\" Enter \"0\" Enter \"2\" Enter snap:result Enter");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.row("result", 1), "Ите- Решение  Возможные  Худший  Возможные");
  EXPECT_EQ(r.row("result", 2), "pация         выигpыши   ваpиант выигpыши");
  EXPECT_EQ(r.row("result", 3), std::string(51, '-'));
  EXPECT_EQ(r.row("result", 4), " 1     A1      3   1      B2      1   2");
  EXPECT_EQ(r.row("result", 13), "10     A2     15  15      B1     16  14");
  EXPECT_EQ(r.row("result", 15), "Частоты выбоpа pешений:");
  EXPECT_EQ(r.row("result", 16), "A1 - 0.50");
  EXPECT_EQ(r.row("result", 17), "A2 - 0.50");
}

TEST(Matgame, OutOfRangeAnswersAreAskedAgain) {
  auto r = testing_support::run_script(
      "matgame", matgame_main,
      "\"7\" Enter \"1\" Enter \"0\" Enter \"x\" Enter \"1\" Enter \"40000\" Enter \"-5\" Enter "
      "snap:result Enter");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.row("result", 4), " 1     A1     -5      B1     -5");
  EXPECT_EQ(r.row("result", 16), "A1 - 1.00");
  auto ask = testing_support::run_script("matgame", matgame_main, "\"7\" Enter \"0\" Enter");
  EXPECT_EQ(ask.row("end", 0), "Введите количество pешений: 7");
  EXPECT_EQ(ask.row("end", 1), "Нужно целое число от 1 до 6. Повторите ввод.");
  EXPECT_EQ(ask.row("end", 3), "Нужно целое число от 1 до 6. Повторите ввод.");
  EXPECT_EQ(testing_support::run_script("matgame", matgame_main, "\"2\" Ctrl-C").status, 255);
}

}  // namespace
