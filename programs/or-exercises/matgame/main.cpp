// matgame: reads the payoff matrix, prints the iteration table and the
// frequency of each decision, and waits for a key.
#include <string>

#include "game.h"
#include "pc/cp866.h"
#include "rtl/pascal_console.h"
#include "rtl/pascal_prompt.h"

using namespace pc::literals;

namespace matgame {
namespace {

constexpr auto kAskM = "Введите количество pешений: "_cp;
constexpr auto kAskN = "Введите количество ваpиантов условий: "_cp;
constexpr auto kMatrix = "Вводите матpицу выигpышей (после каждого числа - ВВОД)"_cp;
constexpr auto kRow = "-я стpока"_cp;
constexpr auto kHead1 = "Ите- Решение  Возможные"_cp;
constexpr auto kHead1Right = "Худший  Возможные"_cp;
constexpr auto kHead2 = "pация         выигpыши"_cp;
constexpr auto kHead2Right = "ваpиант выигpыши"_cp;
constexpr auto kFrequencies = "Частоты выбоpа pешений:"_cp;
constexpr auto kCountNotice = "Нужно целое число от 1 до 6. Повторите ввод."_cp;
constexpr auto kPayoffNotice = "Нужно целое число от -32768 до 32767. Повторите ввод."_cp;

Game read_game(rtl::PascalConsole& con) {
  Game g;
  con.ClrScr();
  g.m = static_cast<int>(rtl::ask_integer(con, kAskM, 1, kMaxSize, kCountNotice));
  g.n = static_cast<int>(rtl::ask_integer(con, kAskN, 1, kMaxSize, kCountNotice));
  con.WriteLn(kMatrix);
  for (int i = 0; i < g.m; ++i) {
    con.Write(i + 1);
    con.WriteLn(kRow);
    for (int j = 0; j < g.n; ++j)
      g.P[i][j] = static_cast<int16_t>(rtl::ask_integer(con, "? ", -32768, 32767, kPayoffNotice));
  }
  return g;
}

void show(rtl::PascalConsole& con, const Game& g, const Play& p) {
  con.ClrScr();
  con.WriteLn();
  con.Write(kHead1);
  con.GotoXY(g.n * 4 + 18, con.WhereY());
  con.WriteLn(kHead1Right);
  con.Write(kHead2);
  con.GotoXY(g.n * 4 + 18, con.WhereY());
  con.WriteLn(kHead2Right);
  con.WriteLn(std::string(51, '-'));
  int t = 0;
  for (const Iteration& it : p.lines) {
    con.Write(++t, 2);
    con.Write("     A");
    con.Write(it.k);
    con.Write("   ");
    for (int32_t v : it.col_gain) con.Write(static_cast<long>(v), 4);
    con.Write("      B");
    con.Write(it.l);
    con.Write("   ");
    for (int32_t v : it.row_gain) con.Write(static_cast<long>(v), 4);
    con.WriteLn();
  }
  con.WriteLn();
  con.WriteLn(kFrequencies);
  for (int i = 0; i < g.m; ++i) {
    con.Write("A");
    con.Write(i + 1);
    con.Write(" - ");
    con.WriteLn(p.freq[i] / 10.0, 4, 2);
  }
}

}  // namespace
}  // namespace matgame

int matgame_main() {
  rtl::PascalConsole con;
  matgame::Game g = matgame::read_game(con);
  matgame::show(con, g, matgame::play(g));
  con.WaitKey();
  return 0;
}
