// The results file: the blocks byte for byte, CR LF on disk, the viewer's slots.
#include "results_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "models.h"
#include "pc/cp866.h"
#include "results_text.h"

namespace smo {
namespace {

// Code page 866 of a UTF-8 text, line ends kept.
std::string Cp(std::string_view utf8) {
  // Each piece between line ends is converted by itself and the '\n' is put back by hand, so
  // from_utf8 never sees a line end. For the last piece nl is npos, and substr cuts the oversized
  // count at the end of the text. A text that ends in '\n' leaves an empty last piece, which adds
  // nothing.
  std::string out;
  for (size_t at = 0;;) {
    const size_t nl = utf8.find('\n', at);
    out += pc::cp866::from_utf8(utf8.substr(at, nl - at));
    if (nl == std::string_view::npos) return out;
    out += '\n';
    at = nl + 1;
  }
}

// The class arguments of model_block stay empty here, so this helper suits the types described by
// Inputs alone. The priority type 7 builds its block in its own test.
std::string RunBlock(int type, const Inputs& in, const Results& r) {
  return model_block(type, in, {}, {}) + www_block(type, r);
}

// With input rate 1 and service rate 2 the load is 1/2, so Q = 0.25 / 0.5 = 0.5 and K = Q + S = 1.
// The round results leave the blanks, the column positions and the line order as the main things
// checked.
TEST(SmoResultsText, UnlimitedQueueBlock) {
  const Inputs in{1, 2, 1, 1, 0, 0};
  EXPECT_EQ(RunBlock(1, in, mod_1(in)), Cp("\n"
                                           "         Модель M/M/1 с неограниченной очередью  \n"
                                           "\n"
                                           "   Интенсивность входного потока задач       1 \n"
                                           "   Интенсивность обслуживания задач          2 \n"
                                           "   Количество каналов обслуживания           1 \n"
                                           "\n"
                                           "   Коэффициент загрузки (U)                     0.5\n"
                                           "   Вероятность простоя (P0)                     0.5\n"
                                           "   Среднее число задач в очереди (Q)            0.5\n"
                                           "   Среднее число задач на обслуживании (S)      0.5\n"
                                           "   Среднее число задач в системе (K)            1\n"
                                           "   Среднее время ожидания в очереди (W)         0.5\n"
                                           "   Среднее время пребывания в системе (T)       1\n"
                                           "   Пропускная способность системы (GAMMA)       1\n"
                                           "\n"));
}

TEST(SmoResultsText, LimitedQueueAndLossesShowRefusal) {
  // The initialisers are, in order, input rate, service rate, channels, queue places, and the
  // variation coefficients of service and of arrivals. Swapping the third and fourth would still
  // compile but would give M/M/3 with two places.
  const Inputs limited{3, 1, 2, 3, 0, 0};
  // The refusal probability ties the figures together: 3 * (1 - 0.374) = 1.88 tasks are served per
  // unit of time, which is both GAMMA and S at service rate 1, and U = 1.88 / 2 channels = 0.938.
  EXPECT_EQ(RunBlock(2, limited, mod_2(limited)),
            Cp("\n"
               "      Модель M/M/2 с ограничением на длину очереди \n"
               "\n"
               "   Интенсивность входного потока задач      3 \n"
               "   Интенсивность обслуживания задач         1 \n"
               "   Количество мест в очереди                3 \n"
               "   Количество каналов обслуживания          2 \n"
               "\n"
               "   Коэффициент загрузки (U)                     0.938\n"
               "   Вероятность простоя (P0)                     0.0247\n"
               "   Вероятность отказа (POTK)                    0.374\n"
               "   Среднее число задач в очереди (Q)            1.79\n"
               "   Среднее число задач на обслуживании (S)      1.88\n"
               "   Среднее число задач в системе (K)            3.67\n"
               "   Среднее время ожидания в очереди (W)         0.596\n"
               "   Среднее время пребывания в системе (T)       1.6\n"
               "   Пропускная способность системы (GAMMA)       1.88\n"
               "\n"));
  const Inputs losses{2, 1, 3, 1, 0, 0};
  // Type 3 has no queue, so the Q and W lines are left out rather than printed as zero. K
  // therefore equals S, and T is the bare service time 1 / 1. The lines come without line ends, as
  // a vector, unlike the blocks.
  EXPECT_EQ(characteristic_lines(3, mod_3(losses)),
            (std::vector<std::string>{
                Cp("   Коэффициент загрузки (U)                     0.526"),
                Cp("   Вероятность простоя (P0)                     0.158"),
                Cp("   Вероятность отказа (POTK)                    0.211"),
                Cp("   Среднее число задач на обслуживании (S)      1.58"),
                Cp("   Среднее число задач в системе (K)            1.58"),
                Cp("   Среднее время пребывания в системе (T)       1"),
                Cp("   Пропускная способность системы (GAMMA)       1.58"),
            }));
}

// Only the model block is compared for the two general types, so no results are computed here. The
// blanks before the numbers and after them differ between types 4 and 5 and must be kept as they
// are.
TEST(SmoResultsText, GeneralModelsBlocks) {
  const Inputs g1{1, 2, 1, 1, 0.6f, 1};
  EXPECT_EQ(model_block(4, g1, {}, {}), Cp("\n"
                                           "        Модель G/G/1 с неограниченной очередью \n"
                                           "\n"
                                           "   Интенсивность входного потока задач           1\n"
                                           "   Интенсивность обслуживания задач              2\n"
                                           "   Коэффициент вариации времени обслуживания     0.6\n"
                                           "   Коэффициент вариации интервала времени        1\n"
                                           "   между поступлениями задач  \n"
                                           "\n"));
  const Inputs gm{3, 1, 4, 1, 1, 1};
  // The channel count appears twice, in the G/G/4 heading and on a line of its own; type 4 has no
  // such line. Only the count is followed by a blank, the real numbers are not.
  EXPECT_EQ(model_block(5, gm, {}, {}), Cp("\n"
                                           "        Модель G/G/4 с неограниченной очередью \n"
                                           "\n"
                                           "   Интенсивность входного потока задач            3\n"
                                           "   Интенсивность обслуживания задач               1\n"
                                           "   Количество каналов обслуживания                4 \n"
                                           "   Коэффициент вариации времени обслуживания      1\n"
                                           "   Коэффициент вариации интервала времени         1\n"
                                           "   между поступлениями задач  \n"
                                           "\n"));
  // This layout prints the same inputs with three decimals, while the channel count stays a whole
  // number. The last label takes two entries of the vector, with the value on the second, so six
  // entries carry five values.
  EXPECT_EQ(parameter_lines(5, gm),
            (std::vector<std::string>{
                Cp("    Интенсивность входного потока задач          3.000 "),
                Cp("    Интенсивность обслуживания задач             1.000 "),
                Cp("    Количество каналов обслуживания              4 "),
                Cp("    Коэффициент вариации времени обслуживания    1.000 "),
                Cp("    Коэффициент вариации интервала времени  "),
                Cp("      между поступлениями задач                  1.000 "),
            }));
}

TEST(SmoResultsText, PriorityBlock) {
  // One vector per column of the table: LAMBDA, MU and EPS, with the classes at the same index in
  // each. Class 1 loads the system with 0.2 / 1 and class 2 with 0.3 / 0.8 = 0.375, which add up
  // to U = 0.575.
  const Classes c{{0.2f, 0.3f}, {1, 0.8f}, {1, 1}};
  const PriorityResults p = mod_7(c);
  // The table by class comes from model_block, which needs the computed p.cls, and the totals come
  // from www_block. The total W is a mean weighted by rate, not a sum: total Q / total LAMBDA =
  // 0.734 / 0.5 = 1.47.
  EXPECT_EQ(model_block(7, {}, c, p.cls) + www_block(7, p.total),
            Cp("\n"
               "        Модель с абсолютными приоритетами  \n"
               "\n"
               "\n"
               " Тип  LAMBDA    MU    EPS      W      T      K      S      Q  GAMMA \n"
               "\n"
               "  1     0.2      1      1   0.25   1.25   0.25    0.2   0.05    0.2\n"
               "  2     0.3    0.8      1   2.28   3.53   1.06  0.375  0.684    0.3\n"
               "\n"
               "    Характеристики для заявок всех типов \n"
               "\n"
               "   Коэффициент загрузки (U)                     0.575\n"
               "   Вероятность простоя (P0)                     0.425\n"
               "   Среднее число задач в очереди (Q)            0.734\n"
               "   Среднее число задач на обслуживании (S)      0.575\n"
               "   Среднее число задач в системе (K)            1.31\n"
               "   Среднее время ожидания в очереди (W)         1.47\n"
               "   Среднее время пребывания в системе (T)       2.62\n"
               "   Интенсивность полного потока заявок(LAMBDA)  0.5\n"
               "   Пропускная способность системы (GAMMA)       0.5\n"
               "\n"));
}

TEST(SmoResultsFile, EmptiedAtOpenAppendedWithCrLf) {
  // The process id in the name keeps test processes that run at the same time from writing to each
  // other's file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("smo-results-test-" + std::to_string(::getpid()) + ".smo");
  {
    // The inner scope closes and flushes this stream before ResultsFile opens the same path.
    // Without it the old text could reach the file after the emptying.
    std::ofstream old(path);
    old << "an older run\n";
  }
  ResultsFile f;
  ASSERT_TRUE(f.open(path.c_str()));
  f.append("\nA \n\n");
  // Three line ends give three slots, the empty lines included. The CR written to disk does not
  // come back, but the blank after A does.
  EXPECT_EQ(f.slots(), (std::vector<std::string>{"", "A ", ""}));
  f.append("B\n");  // after a read the next block still goes to the end
  f.close();
  // Binary mode keeps the CR bytes in what is compared, whatever a platform's text mode would do
  // with them.
  std::ifstream in(path, std::ios::binary);
  // The missing "an older run" shows that open emptied the file, and B at the end shows that
  // reading the slots did not move the place of the next append.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "\r\nA \r\n\r\nB\r\n");
  std::filesystem::remove(path);
  // The directory does not exist, so the file cannot be created and open has to report it by
  // returning false.
  EXPECT_FALSE(f.open("/nonexistent-dir/results.smo"));
}

TEST(SmoResultsFile, Slots) {
  // The two lengths lie on either side of the limit: with its line end the first makes exactly 79
  // characters, the second 80.
  const std::string l78(78, 'x'), l79(79, 'y');
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> slots;
  };
  // One rule covers the cases: a slot takes characters up to and including a line end, or 79 of
  // them, and then drops its last character whatever it is. So "cd" at the end becomes "c", and 79
  // characters leave 78 plus a slot made of the line end alone. CR LF counts as a single line end.
  const Case cases[] = {
      {"crlf and lf", "a\r\nb\n\n", {"a", "b", ""}},
      {"78 characters and the line end fill one slot", l78 + "\n", {l78}},
      {"79 characters fill a slot, which loses its last; the line end makes a second",
       l79 + "\n",
       {std::string(78, 'y'), ""}},
      {"a longer line goes on in the next slot", l79 + "zz\n", {std::string(78, 'y'), "zz"}},
      {"a last line without a line end loses its last character", "ab\ncd", {"ab", "c"}},
      {"nothing after ctrl-z",
       "a\n\x1A"
       "b\n",
       {"a"}},
      {"a lone cr is a character", "a\rb\n", {"a\rb"}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(read_slots(c.bytes), c.slots) << c.name;
  std::string many;
  for (int i = 0; i < 150; ++i) many += std::to_string(i) + "\n";
  // At most 100 slots are filled. The lines are numbered from 0, so the last one kept is "99" and
  // the other 50 are dropped from the end, not the start.
  const auto slots = read_slots(many);
  ASSERT_EQ(slots.size(), 100u);
  EXPECT_EQ(slots.back(), "99");
}

}  // namespace
}  // namespace smo
