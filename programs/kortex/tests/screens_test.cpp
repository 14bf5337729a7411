// Scripted runs of the laboratory: title, menu, the number field, data
// entry, the boxes of a run cut short, the cross-hair and the sample task
// from the first screen to the comparison of plans.
#include <gtest/gtest.h>

#include <string>

#include "frame.h"
#include "lab.h"
#include "testing/script_run.h"

// Drives the whole program through key scripts and checks the saved text rows, images, tones, exit
// status and the state left in lab() and work(). The helpers at the top compose the keys for one
// worked task, and some tests cut these strings at a known wait to branch off in the middle of a
// run. Text rows in the checks count from 0, one less than the rows the program writes to. Status
// 3 goes with the scripts that end on a snapshot while the program still runs, not at its exit.
int kortex_main();

namespace kortex {
namespace {

using testing_support::run_script;

// The nine numbers are Z, k1, k2, a, p1, p2, b, p3 and p4, in the order of TaskData.
const char* kTask =
    "\"100\" Enter \".8\" Enter \".5\" Enter \"1\" Enter \".05\" Enter \"0\" Enter \"1\" Enter "
    "\".1\" Enter \"0\" Enter \"y\" ";
const char* kStart = "wait:50 Space Enter ";

std::string rights(double x) {
  std::string s;
  // One Right moves the cross-hair by 0.5, and adding 0.5 rounds to the nearest step: 11.5 takes
  // 23 presses, while 8.75 takes 18 and lands on 9.
  for (int i = 0; i < static_cast<int>(x / 0.5 + 0.5); ++i) s += "Right ";
  return s;
}

std::string coefficients() {
  // The correct answers for this task in the order A, B, C, D, E, K, L: a + b = 2, p1, p2, p3, p4,
  // k1, k2.
  return "\"2\" Enter \".05\" Enter \"0\" Enter \".1\" Enter \"0\" Enter \".8\" Enter \".5\" Enter "
         "\"y\" ";
}

// The sample task with the right answers; `pick4` picks curve c of year 4.
std::string sample_until_year4(const std::string& pick4) {
  std::string s = std::string(kStart) + kTask +
                  "\"y\" \"6.666666666667\" Enter \".1\" Enter \"2\" Enter \"y\" wait:1 Space ";
  s += "\"12.5\" Enter \"4\" Enter " + coefficients() + "wait:1000 ";
  for (int c = 1; c <= 10; ++c)
    s += (c > 1 ? "Up " : "") + pick4 + (c == 1 ? "" : rights(6 + 2.75 * (c - 1))) + "Enter ";
  return s;
}

std::string sample_script() {
  // Esc leaves the cross-hair; the two Spaces answer the key waits after the comparison and after
  // the Bellman chart.
  std::string s = sample_until_year4(rights(6)) + "Esc Space Space ";
  struct Year {
    const char* start;
    const char* step;
    int curves;
    double x0, dx;
  } years[] = {{"25", "4", 10, 16.25, 26.0 / 9}, {"50", "3", 11, 36.25, 2.3}};
  // The picks run linearly from the first maximum to the last: year 3 goes from 16.25 to 42.25
  // over 9 gaps, year 2 from 36.25 to 59.25 over 10.
  for (const auto& y : years) {
    s += std::string("\"") + y.start + "\" Enter \"" + y.step + "\" Enter " + coefficients() +
         "wait:1000 ";
    for (int c = 1; c <= y.curves; ++c)
      s += (c > 1 ? "Up " : "") + rights(y.x0 + y.dx * (c - 1)) + "Enter ";
    s += "Esc Space Space ";
  }
  s += coefficients() + "wait:1000 " + rights(78) + "Enter Esc ";
  // The four numbers are the funds left after years 1 to 4, the last two rounded: 0.8 · 78 + 0.5 ·
  // 22 = 73.4, then 0.8 · 54.3 + 0.5 · 19.1 = 52.99.
  s += "\"73.4\" Enter \"52.99\" Enter \"37.443\" Enter \"25.666\" Enter Space snap:results Space "
       "snap:menu Down Enter";
  return s;
}

const std::string kNotice =
    " ППП TOLMEK: лабораторная работа \"Динамическое программирование\" окончена";

TEST(Kortex, ExitFromTheMenuRightAfterTheTitle) {
  auto r = run_script("kortex", kortex_main, "wait:200 snap:title Down snap:menu Down Enter");
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.snap("title").png.empty());
  EXPECT_EQ(r.row("end", 0), kNotice);
  EXPECT_TRUE(r.snap("end").png.empty());  // back in text mode
  EXPECT_TRUE(r.tones.empty());            // no box
}

TEST(Kortex, TheKeyEndingTheTitleDoesNotReachTheMenu) {
  // Down ends the title; were it passed on, Enter would choose the exit.
  auto r = run_script("kortex", kortex_main, "wait:50 Down Enter snap:data");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.row("data", 23), "  Свободно памяти : 375 Kb");
}

TEST(Kortex, NumberFieldRejectsWithThreeTonesAndAsksRangesAgain) {
  // Z: three rejected texts, two out of range, then .5; k1 out of range
  // twice, then edited into 0.3; k2 out of range, beyond the real (the
  // fourth rejection) and negative before 0.5; a = 99.9 asked again.
  auto r =
      run_script("kortex", kortex_main,
                 std::string(kStart) +
                     "\"5.\" Enter \"-.5\" Enter Enter \"0\" Enter \"10000\" Enter \".5\" Enter "
                     "\"1\" Enter \"0\" Enter "
                     "\"7\" Home \"0.\" End \"5\" Left Backspace Del \"3\" Esc "
                     "\"1e3\" Enter \"1e99\" Enter \"-5\" Enter \".5\" Enter "
                     "\"99.9\" Enter \"-5\" Enter \"+2\" Enter \"1e1\" Enter snap:b");
  EXPECT_EQ(r.status, 3);
  const TaskData& t = lab().task;
  EXPECT_EQ(t.Z, 0.5);
  // Typing 7, then 0. in front and 5 behind makes 0.75; Left, Backspace and Del take out the 7 and
  // the 5, and 3 completes 0.3, which Esc enters just as Enter would.
  EXPECT_EQ(t.k1, 0.3);
  EXPECT_EQ(t.k2, 0.5);
  EXPECT_EQ(t.a, -5);
  EXPECT_EQ(t.p1, 2);
  EXPECT_EQ(t.p2, 10);
  // Four sets of six changes belong to the four rejected texts. Numbers merely out of range add no
  // tones in between, or the fourth set, from 1e99, would be out of line.
  ASSERT_GE(r.tones.size(), 6u * 4);
  const int hz[] = {500, 0, 200, 0, 400, 0};
  for (int set = 0; set < 4; ++set)
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r.tones[set * 6 + i].hz, hz[i]) << set << "/" << i;
  for (int i = 1; i < 6; ++i) EXPECT_EQ(r.tones[i].time_ms - r.tones[i - 1].time_ms, 100u);
}

std::string invalid_x5() {
  return std::string(kTask) +
         "\"y\" \"6.666666666667\" Enter \"0\" Enter \".1\" Enter \"-1\" Enter \"y\" ";
}

TEST(Kortex, InvalidCoefficientsRestartAtDataEntryWithTheSameFreeMemory) {
  auto r = run_script("kortex", kortex_main,
                      std::string(kStart) + invalid_x5() + "snap:box Esc snap:again " +
                          invalid_x5() + "Esc snap:again2 Break snap:break Esc");
  EXPECT_EQ(r.status, 0);
  const char* box[] = {"                  ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
                       "                  ░░╔═══════════════ Error ═══════════════╗░░",
                       "                  ░░║ Недопустимые значения коэффициентов ║░░",
                       "                  ░░║       Повторите инициализацию       ║░░",
                       "                  ░░║             Нажмите ESC             ║░░",
                       "                  ░░╚═════════════════════════════════════╝░░",
                       "                  ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(r.row("box", 8 + i), box[i]);
  EXPECT_EQ(r.row("again", 23), "  Свободно памяти : 375 Kb");
  // The table memory has to be back on the heap before data entry starts again; a leak could lower
  // this figure on the second restart.
  EXPECT_EQ(r.row("again2", 23), r.row("again", 23));
  EXPECT_EQ(r.row("break", 10), "                  ░░║    Работа прервана по CTRL-BREAK    ║░░");
  EXPECT_EQ(r.row("break", 11), "                  ░░║    Eсли надо, повторите загрузку    ║░░");
  EXPECT_EQ(r.row("end", 0), " Type command KORTEX.EXE to run again");
  bool box_tone = false;
  for (const auto& t : r.tones) box_tone |= t.hz == 200;
  EXPECT_TRUE(box_tone);
}

TEST(Kortex, BreakDuringTheBoxWaitShowsTheInterruption) {
  auto r = run_script("kortex", kortex_main,
                      std::string(kStart) + invalid_x5() + "Break snap:break Esc");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.row("break", 10), "                  ░░║    Работа прервана по CTRL-BREAK    ║░░");
  EXPECT_EQ(r.row("end", 0), " Type command KORTEX.EXE to run again");
}

TEST(Kortex, BreakDuringTheTitleClosesGraphicsAndEnds) {
  auto r = run_script("kortex", kortex_main, "wait:50 Break");
  EXPECT_EQ(r.status, 255);
  EXPECT_TRUE(r.snap("end").png.empty());
}

TEST(Kortex, BreakAtTheMainMenuShowsTheInterruption) {
  auto r = run_script("kortex", kortex_main, "wait:100 Space Break snap:break Esc");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.row("break", 10), "                  ░░║    Работа прервана по CTRL-BREAK    ║░░");
  EXPECT_EQ(r.row("end", 0), " Type command KORTEX.EXE to run again");
}

TEST(Kortex, ExhaustedHeapShowsTheMemoryBoxAndEndsWithEight) {
  // The title's ball, the menu's highlight and the tables of data entry in turn
  // exceed the budget.
  const struct {
    size_t budget;
    const char* script;
  } cases[] = {{10, "snap:box Esc"},
               {50, "wait:50 Space snap:box Esc"},
               {20000, "wait:50 Space Enter snap:box Esc"}};
  // The last budget fails on the Bellman tables: five of 410 pairs at 12 bytes need 24600 bytes,
  // more than 20000.
  for (const auto& c : cases) {
    set_heap_budget_for_tests(c.budget);
    auto r = run_script("kortex", kortex_main, c.script);
    // The budget is reset right after the run, so the small one does not carry over to later
    // tests.
    set_heap_budget_for_tests(0);
    EXPECT_EQ(r.status, 8) << c.budget;
    EXPECT_EQ(r.row("box", 10), "                  ░░║ Не хватает памяти для работы пакета ║░░")
        << c.budget;
    EXPECT_EQ(r.row("box", 11), "                  ░░║    Освободите память и повторите    ║░░");
  }
}

TEST(Kortex, QuitWhileCurvesDrawButNotAltF10) {
  std::string s = sample_until_year4("");
  // The cut removes the picks, and the shorter wait puts the next keys into the drawing of the
  // curves, where drain_or_quit looks at them.
  s = s.substr(0, s.find("wait:1000")) + "wait:400 ";
  // Alt-F10 must not count as a quit key, however often it comes; only the q after it ends the
  // run.
  for (int i = 0; i < 300; ++i) s += "Alt-F10 ";
  s += "\"q\"";
  auto r = run_script("kortex", kortex_main, s);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.row("end", 0), kNotice);
}

TEST(Kortex, CrossHairLimitsAndPicks) {
  std::string s = sample_until_year4("");
  s = s.substr(0, s.find("wait:1000")) +
      "wait:1000 Left Left snap:origin Down snap:first Right Right F10 Home snap:moved "
      "Enter Enter Esc snap:one Up Up Up Up Up Up Up Up Up Up Up snap:last";
  auto r = run_script("kortex", kortex_main, s);
  EXPECT_EQ(r.status, 3);
  // Row 21 shows the curve's start and row 22 the x. Left at x = 0 and Down on the first curve
  // change nothing.
  EXPECT_EQ(r.row("origin", 21), "       12.500");
  EXPECT_EQ(r.row("origin", 22), "        0.000");
  EXPECT_EQ(r.row("first", 21), "       12.500");
  EXPECT_EQ(r.row("moved", 22), "        1.000");
  EXPECT_EQ(r.row("last", 21), "       48.500");  // ten curves, Up stops at the last
  EXPECT_EQ(r.row("last", 22), "        0.000");
  const PairTable& picks = lab().pick[4];
  EXPECT_EQ(picks.z(1), 12.5);
  EXPECT_EQ(picks.v(1), 1.0);
  // A curve not yet picked holds -1, which cannot be mistaken for a pick because x starts at 0.
  EXPECT_EQ(picks.v(2), -1);
  int beeps = 0;
  for (const auto& t : r.tones) beeps += t.hz == 300;
  EXPECT_EQ(beeps, 1);  // the second Enter on a picked curve is silent
}

TEST(Kortex, YearBoundsAndAStepGivingMoreCurvesThanATableHolds) {
  // Start outside [Zmin, Zmax], a step of 0 and a step for 38 700 curves
  // each beep and ask again.
  auto r = run_script(
      "kortex", kortex_main,
      std::string(kStart) + kTask +
          "\"y\" \"6.666666666667\" Enter \".1\" Enter \"2\" Enter \"y\" wait:1 Space "
          "\"60\" Enter \"12.5\" Enter \"0\" Enter \"0.001\" Enter \"4\" Enter snap:coef");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.row("coef", 3), "                                  Zmax = 51.200");
  EXPECT_EQ(r.row("coef", 4), "                                  Zmin = 12.500");
  EXPECT_EQ(r.row("coef", 9).rfind("      Введите все неоходимые", 0), 0u);
  int beeps = 0;
  for (const auto& t : r.tones) beeps += t.hz == 300;
  // 60 is above Zmax = 51.2, a step of 0 is refused before any counting, and 0.001 would give
  // (51.2 - 12.5) / 0.001 = 38700 curves against a limit of 10922.
  EXPECT_EQ(beeps, 3);
  EXPECT_EQ(work().start, 12.5);
  EXPECT_EQ(work().step, 4);
}

TEST(Kortex, SampleTaskFromTitleToComparison) {
  auto r = run_script("kortex", kortex_main, sample_script());
  EXPECT_EQ(r.status, 0) << r.err;
  const char* student[] = {
      "                  Результаты, полученные по расчетам студента",
      "",
      "    X  = { x ; x ; x ; x ; x  } = { 78.000;54.300;36.493;23.148;12.490 }",
      "",
      "    Y  = { y ; y ; y ; y ; y  } = { 22.000;19.100;16.498;14.295;13.176 }",
      "",
      "                           Остаток средств = 16.5799"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(r.row("results", 4 + i), student[i]);
  EXPECT_EQ(r.row("results", 15), student[2]);
  EXPECT_EQ(r.row("results", 17), student[4]);
  // The program keeps full precision while the student typed 37.443 and 25.666; that rounding
  // makes the remainders 16.57978 and 16.57991, though X and Y agree at three decimals.
  EXPECT_EQ(r.row("results", 19), "                           Остаток средств = 16.5798");
  EXPECT_FALSE(r.snap("menu").png.empty());
  EXPECT_EQ(r.row("end", 0), kNotice);
}

TEST(Kortex, AWrongPickStaysTheStudentsAndTheProgramKeepsItsMaximum) {
  // Curve 1 picked at x = 0, the rest right; the run ends at the comparison.
  std::string s = sample_until_year4("");
  s = s.substr(0, s.find("wait:1000")) + "wait:1000 Enter ";
  // The cross-hair is at x = 0 again after each Up, so the presses count from 0 and not from the
  // previous pick: curve 3 at 11.5 takes 23.
  for (int c = 2; c <= 10; ++c) s += "Up " + rights(6 + 2.75 * (c - 1)) + "Enter ";
  s += "Esc snap:compare";
  auto r = run_script("kortex", kortex_main, s);
  EXPECT_EQ(r.status, 3);
  // Enter at x = 0 is a valid pick; the program's own maximum, 6.0, comes from the traced curve
  // and is stored apart.
  EXPECT_EQ(lab().pick[4].v(1), 0.0);
  EXPECT_EQ(lab().control[4].v(1), 6.0);
  EXPECT_EQ(lab().pick[4].v(3), 11.5);
  EXPECT_EQ(lab().control[4].v(3), 11.5);
}

}  // namespace
}  // namespace kortex
