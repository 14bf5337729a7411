// The screen library and the program driven by scripts in-process: editors
// (values, exits, cursor), the Y/N prompt, the message box and help line,
// and the program's refusals and mended faults.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "console.h"
#include "data_file.h"
#include "editors.h"
#include "graph/graph.h"
#include "messages.h"
#include "pc/cp866.h"
#include "pc/machine.h"
#include "program.h"
#include "results.h"
#include "testing/scratch_dir.h"
#include "testing/script_run.h"

// Feeds key scripts to single screen functions and to the whole program, then checks return
// values, screen snapshots and the model in Obj(). The scripted entry points take no arguments, so
// inputs and outcomes pass through the globals g_run, g_answer and g_report. In a script,
// snap:name stores the screen under that name for r.row and r.snap, which count rows from 0; "end"
// is the screen left at the finish. Scripts for the whole program are joined from pieces that each
// start at the menu bar, so each piece must bring the program back there before the next one.
int altvyb_main();

namespace altvyb {
namespace {

using testing_support::run_script;
using namespace pc::literals;
namespace fs = std::filesystem;

// k3 is the field with three digits before the point (123.45), k1 the one with a single digit
// (0.30), kHalves the one stepped by 0.5, and kText the string field.
enum class Editor { k3, k1, kHalves, kText };

// What the entry under test edits and what came back.
struct EditorRun {
  Editor editor = Editor::k3;
  float start = 0;
  std::string text;
  float result = 0;
  // The -1 values cannot be mistaken for the results the tables expect, so a run that stopped
  // before copying the outcome is noticed.
  int per = -1, f = -1, cursor = -1, status = 0;
} g_run;

// Builds a whole new record, so nothing a previous case left in g_run can satisfy the next one.
EditorRun fresh(Editor e, float start, std::string text = {}) {
  EditorRun r;
  r.editor = e;
  r.start = start;
  r.text = std::move(text);
  return r;
}

// Runs the one editor chosen in g_run and copies the outcome out at once, since per and f are
// globals of the editors that a further entry may change.
int run_editor() {
  switch (g_run.editor) {
    case Editor::k3:
      g_run.result = input2_2(g_run.start, 10, 5);
      break;
    case Editor::k1:
      g_run.result = input1_2(g_run.start, 10, 5);
      break;
    case Editor::kHalves:
      g_run.result = input1(g_run.start, 16, 5);
      break;
    case Editor::kText: {
      char buf[26] = {};
      std::strcpy(buf, g_run.text.c_str());
      // The limit of 8 places is well inside the 26 bytes of the buffer; typing the eighth
      // character ends the entry.
      g_run.status = input_s(buf, 8, 10, 5, true);
      g_run.text = buf;
      break;
    }
  }
  g_run.per = per;
  g_run.f = f;
  // cursor_x counts from 0, while the editors are called with columns from 1.
  g_run.cursor = pc::machine().text.cursor_x() + 1;
  return 0;
}

// The three-digit field starts at column 10, so the point is at 13 and the tenths at 14. Typing
// overwrites in place: "5" turns 123.45 into 523.45. A point then makes the digits typed so far
// the whole part and shifts the rest behind them: 5.2345.
TEST(Editors, KeySequences) {
  struct Case {
    Editor editor;
    float start;
    const char* keys;
    float value;
    // per tells how the field was left: 0 normally, 1 by Left, 3 by Up, 4 by Down. f is 1 after
    // F2. A cursor of -1 is not checked.
    int per, f, cursor;
  } cases[] = {
      {Editor::k3, 123.45f, "\"5\"", 523.45f, 0, 0, 11},   // on the tens
      {Editor::k3, 123.45f, "\"5.\"", 5.2345f, 0, 0, 14},  // on the tenths
      {Editor::k3, 0, "\"12.\"", 12, 0, 0, 14},
      {Editor::k3, 0, "\"00001\"", 0.01f, 0, 0, -1},  // hundredths end the field
      {Editor::k3, 7, "KP1 KP2", 127, 0, 0, 12},      // keypad digits
      {Editor::k3, 7, "Right Right Right Right Right", 7, 0, 0, -1},
      {Editor::k3, 7, "Left", 7, 1, 0, -1},
      {Editor::k3, 7, "Right Left Left", 7, 1, 0, -1},
      {Editor::k3, 7, "Up", 7, 3, 0, -1},
      {Editor::k3, 7, "Down", 7, 4, 0, -1},
      {Editor::k3, 7, "F2", 7, 0, 1, -1},
      {Editor::k3, 7, "Esc \"n\"", 7, 0, 0, -1},  // not confirmed: a normal end
      {Editor::k3, 7, "Esc \"y\"", -1, 0, 0, -1},
      {Editor::k1, 0.30f, "\".\"", 0.03f, 0, 0, 12},
      {Editor::k1, 0, "\"049\"", 0.49f, 0, 0, -1},
      {Editor::kHalves, 0.5f, "\"-\" \"-\" Enter", 0, 0, 0, -1},
      {Editor::kHalves, 0.5f, "\"+\" \"=\" KP+ Enter", 1, 0, 0, -1},
      {Editor::kHalves, 0.5f, "\"-\" \"+\" Enter", 0.5f, 0, 0, -1},
      {Editor::kHalves, 0.5f, "Right Right Right", 0.5f, 0, 0, -1},
  };
  for (auto& c : cases) {
    g_run = fresh(c.editor, c.start);
    // The added Enter closes fields that the keys leave open, such as after a single digit. Where
    // the keys have already ended the field it goes unused.
    auto r = run_script("altvyb", run_editor, std::string(c.keys) + " Enter");
    EXPECT_EQ(r.status, 0) << c.keys;
    EXPECT_FLOAT_EQ(g_run.result, c.value) << c.keys;
    EXPECT_EQ(g_run.per, c.per) << c.keys;
    EXPECT_EQ(g_run.f, c.f) << c.keys;
    if (c.cursor > 0) {
      EXPECT_EQ(g_run.cursor, c.cursor) << c.keys;
    }
  }
}

// These scripts carry their own ending, because several cases check that a key other than Enter
// leaves the field. With "abcdef", three Rights put the cursor on "d"; Backspace removes "c" and
// all that follows, leaving "ab". Moving right in an empty field fills it with spaces.
TEST(Editors, TextField) {
  struct Case {
    const char* start;
    const char* keys;
    const char* text;
    int status, per;
  } cases[] = {
      {"", "\"ab\" Enter", "ab", 0, 0},
      {"abcdef", "Right Right Right Backspace Enter", "ab", 0, 0},  // cut at the cursor
      {"abc", "Backspace Enter", "a", 0, 0},                        // at the start: after the first
      {"", "Right Right \"x\" Enter", "  x", 0, 0},
      {"", "\"12345678\"", "12345678", 0, 0},  // the last place ends it
      {"ab", "Tab", "ab", 0, 2},
      {"ab", "Left", "ab", 0, 1},
      {"ab", "Up", "ab", 0, 3},
      {"ab", "F1 Home Del Enter", "ab", 0, 0},
      {"ab", "F3 F10 PgUp End PgDn Ins Enter", "ab", 0, 0},
      {"ab", "Esc \"n\" \"X\" Enter", "Xb", 0, 0},
      {"ab", "Esc \"н\"", "", -1, 0},
  };
  for (auto& c : cases) {
    g_run = fresh(Editor::kText, 0, c.start);
    auto r = run_script("altvyb", run_editor, c.keys);
    EXPECT_EQ(r.status, 0) << c.keys;
    EXPECT_EQ(g_run.status, c.status) << c.keys;
    // After a confirmed Esc the status is -1 and the text has no agreed value, so it is compared
    // only after a normal end.
    if (c.status == 0) {
      EXPECT_EQ(g_run.text, c.text) << c.keys;
    }
    EXPECT_EQ(g_run.per, c.per) << c.keys;
  }
}

int g_answer = -1;
// Fills row 1, where the prompt appears, so the test can see whether the cells under it come back.
int run_confirm() {
  pc::machine().text.set_mode(3);
  put_text(1, 1, 0x1E, "kept cells of row 1");
  g_answer = save();
  return 0;
}

// The Cyrillic letter shares its key with Y on the Russian layout, so the answer works in either
// layout. Everything else means no, including Enter and Alt-Y.
TEST(Prompt, YesOnlyFromTheKeyOfYAndН) {
  struct Case {
    const char* key;
    int yes;
  } cases[] = {{"\"Y\"", 1}, {"\"y\"", 1}, {"\"Н\"", 1}, {"\"н\"", 1},
               {"\"N\"", 0}, {"\"n\"", 0}, {"Enter", 0}, {"Alt-Y", 0}};
  for (auto& c : cases) {
    // The snapshot comes before the key, so "asked" shows the prompt and "end" the row after it
    // was taken away.
    auto r = run_script("altvyb", run_confirm, std::string("snap:asked ") + c.key);
    EXPECT_EQ(g_answer, c.yes) << c.key;
    EXPECT_EQ(r.row("asked", 0), " Вы уверены (Y/N) ?") << c.key;
    EXPECT_EQ(r.row("end", 0), "kept cells of row 1") << c.key;
  }
}

// Puts text in row 11 from column 1, partly under a box that begins at column 10, and a help line
// in row 25, so both kinds of restoring can be checked.
int run_message() {
  pc::machine().text.set_mode(3);
  help(helps::estimates());
  put_text(1, 11, 0x1E, "under the box");
  message(10, 10, "Текст"_cp);
  return 0;
}

TEST(Message, FramedWaitsForAKeyAndPutsTheScreenBack) {
  auto r = run_script("altvyb", run_message, "snap:shown Enter");
  EXPECT_EQ(r.row("shown", 9), "         ╒═══════╕");
  // Nine cells of the old text stay visible to the left of the box; the rest must return after the
  // key.
  EXPECT_EQ(r.row("shown", 10), "under the│ Текст │");
  EXPECT_EQ(r.row("shown", 11), "         ╘═══════╛");
  EXPECT_EQ(r.row("shown", 24), "                       Нажмите любую клавишу");
  // The text red on grey, its frame black on grey, row 25 white on green.
  const std::string& attr = r.snap("shown").attr;
  // The attributes are two hex digits a cell, and 161 characters a row with the separator. Row 10,
  // cell 11 is thus at 10 * 161 + 22, and four characters cover two cells.
  EXPECT_EQ(attr.substr(10 * 161 + 2 * 11, 4), "7474");
  EXPECT_EQ(attr.substr(10 * 161 + 2 * 9, 2), "70");
  EXPECT_EQ(attr.substr(24 * 161, 2), "2f");
  EXPECT_EQ(r.row("end", 10), "under the box");
  EXPECT_EQ(r.row("end", 24),
            " F2  Сохранение таблицы     Еnter  Подтверждение ввода     Esc  Возврат в меню");
}

TEST(HelpLine, ControlBytesColourTheKeysAndTakeACell) {
  auto r = run_script("altvyb", run_message, "snap:shown Enter");
  // 160 characters are the 80 cells of row 25 without the separator, so cell n begins at 2 * n.
  const std::string row25 = r.snap("end").attr.substr(24 * 161, 160);
  // Cell 1 is the control byte (blank, grey), "F2 " red, the next control
  // byte and the description black on grey.
  EXPECT_EQ(row25.substr(0, 10), "7074747470");
  EXPECT_EQ(row25.substr(10, 4), "7070");
  EXPECT_EQ(row25.substr(158, 2), "70");
}

// In-process runs of the whole program, with Obj() to look at afterwards.
testing_support::RunResult program(const std::string& script) {
  return run_script("altvyb", altvyb_main, script);
}

// Each path counts its moves from the first item of the bar, opens a pull-down and starts one
// command. They can be joined because the bar stands at its first item again after a command; the
// space at the end keeps the key names apart.
const char* const kCriteria = "Right Enter Down Enter ";
const char* const kVariants = "Right Enter Enter ";
const char* const kAlternatives = "Right Enter Down Down Enter ";
const char* const kGraphs = "Right Right Enter Enter ";
const char* const kPages = "Right Right Enter Down Enter ";
const char* const kReport = "Right Right Enter Down Down Enter ";

// One maximised criterion, worst 10, best 20.
const std::string kOneCriterion =
    std::string(kCriteria) + "\"1\" Enter \"A\" F2 Enter \"010\" Enter \"020\" F2 ";

// The order of the checks matters: alternatives ask for criteria first and for variants only once
// the criteria exist, which is why the second case enters a criterion beforehand.
TEST(Program, MessagesBeforeTheDataAreThere) {
  struct Case {
    std::string keys;
    const char* text;
  } cases[] = {
      {kAlternatives, "│ Неизвестны количество критериев │"},
      {kOneCriterion + kAlternatives, "│ Неизвестно количество вариантов условий │"},
      {kGraphs, "│ Неизвестны критерии │"},
      {kPages, "│ Неизвестны конкурирующие альтернативы │"},
      {kReport, "│ Неизвестны конкурирующие альтернативы │"},
  };
  for (auto& c : cases) {
    // The Enter between the snapshots dismisses the message; the help line of the menu then shows
    // that the program went back to it.
    auto r = program(c.keys + "snap:msg Enter snap:menu");
    EXPECT_EQ(r.row("msg", 10).substr(9), c.text) << c.keys;
    EXPECT_TRUE(r.row("menu", 24).starts_with(" ↑↓→←")) << c.keys;
  }
}

TEST(Program, PullDownsHandLeftAndRightToTheBar) {
  // The bar is a ring: Left from the first pull-down opens the last one, and Right from there
  // opens the first again. Esc closes the pull-down but stays on the bar.
  auto r = program("Enter snap:file Left snap:output Right snap:file2 Esc snap:bar");
  EXPECT_EQ(r.row("file", 3), " │Загрузить данные│");
  EXPECT_EQ(r.row("output", 3).substr(51), "│Графики критериев         │");
  EXPECT_EQ(r.row("file2", 3), " │Загрузить данные│");
  EXPECT_EQ(r.row("bar", 3), "");
}

// The keys fill a field with one digit before the point, so "05" is 0.5 and "049" is 0.49. The
// sums 0.99 and 1.01 are refused. In the last case the second probability is left untouched and
// the first alone makes up the sum.
TEST(Program, ProbabilitiesMustAddUpToOne) {
  struct Case {
    const char* keys;
    bool good;
  } cases[] = {
      {"\"05\" Enter \"05\" F2", true},
      {"\"05\" Enter \"049\" F2", false},
      {"\"05\" Enter \"051\" F2", false},
      {"\"1\" F2", true},
  };
  for (auto& c : cases) {
    auto r = program(std::string(kVariants) + "\"2\" Enter " + c.keys + " snap:after");
    EXPECT_EQ(Obj().flUsl, c.good) << c.keys;
    bool shown =
        r.row("after", 21).find("Сумма вероятностей должна быть равна 1") != std::string::npos;
    EXPECT_EQ(shown, !c.good) << c.keys;
  }
}

// The second visit lowers the count to 2 and then leaves by Esc without saving. The cells beyond
// must be cleared already, so this happens when the count is accepted and not on save.
TEST(Program, FewerVariantsClearTheProbabilitiesBeyond) {
  program(std::string(kVariants) + "\"4\" Enter \"01\" Enter \"02\" Enter \"03\" Enter \"04\" F2 " +
          kVariants + "\"2\" Enter Esc \"y\"");
  EXPECT_EQ(Obj().nUsl, 2);
  EXPECT_FLOAT_EQ(Obj().Pusl[1], 0.2f);
  EXPECT_EQ(Obj().Pusl[2], 0);
  EXPECT_EQ(Obj().Pusl[3], 0);
}

TEST(Program, EscAtTheCountBoxChangesNothingButTheResultsFlag) {
  // The digit is typed but Esc comes before Enter, so the 3 does not reach the model.
  program(std::string(kVariants) + "\"3\" Esc");
  EXPECT_EQ(Obj().nUsl, 1);
}

TEST(Program, ConstraintsAreCheckedOnSave) {
  // The fields are direction, worst and best. Maximising needs worst <= best, minimising the
  // reverse. Each keypad plus flips the direction, so three of them equal one: minimise, with
  // worst 20 and best 10, is accepted. The ordinary plus changes nothing, and 10 to 20 is then
  // right for maximising.
  struct Case {
    const char* constraints;
    bool good;
  } cases[] = {
      {"Enter \"010\" Enter \"010\" F2", true},       // max, worst = best
      {"Enter \"020\" Enter \"010\" F2", false},      // max, worst above best
      {"KP+ Enter \"010\" Enter \"020\" F2", false},  // min, worst below best
      {"KP+ KP+ KP+ Enter \"020\" Enter \"010\" F2", true},
      {"\"+\" Enter \"010\" Enter \"020\" F2", true},  // only the keypad plus switches
  };
  for (auto& c : cases) {
    auto r =
        program(std::string(kCriteria) + "\"1\" Enter \"A\" F2 " + c.constraints + " snap:after");
    EXPECT_EQ(Obj().flKrit, c.good) << c.constraints;
    EXPECT_EQ(r.row("after", 10).find("Некоректны значения") != std::string::npos, !c.good)
        << c.constraints;
  }
}

// With one criterion there is no pair to compare, so F2 on the constraints leads straight back to
// the menu and the weight is set without a preference table.
TEST(Program, OneCriterionSkipsThePreferencesAndWeighsOne) {
  auto r = program(kOneCriterion + "snap:menu");
  EXPECT_EQ(Obj().flKrit, 1);
  EXPECT_EQ(Obj().Wkrit[0], 1);
  EXPECT_EQ(Obj().KritOgr[0][1], 10);
  EXPECT_EQ(Obj().KritOgr[0][2], 20);
  EXPECT_STREQ(Obj().NaimKrit[0], "A");
  EXPECT_TRUE(r.row("menu", 1).starts_with("│      Файл"));
}

TEST(Program, PreferenceCursorAndMirrors) {
  // Three criteria: the cells (0,1), (0,2), (1,2) above the diagonal.
  program(std::string(kCriteria) + "\"3\" Enter F2 F2 " +
          "Right Right Right \"+\" \"+\" Down \"+\" Up Up \"-\" Left \"+\" \"+\" F2 Space");
  const VRK& m = Obj();
  EXPECT_EQ(m.flKrit, 1);
  EXPECT_EQ(m.BinPred[0][1], 0);
  EXPECT_EQ(m.BinPred[0][2], 1);
  EXPECT_EQ(m.BinPred[1][2], 1);
  EXPECT_EQ(m.BinPred[2][0], 0);
  EXPECT_EQ(m.BinPred[2][1], 0);
  // The rows add up to 0 + 1 = 1, 1 + 1 = 2 and 0 + 0 = 0 out of 3, which gives the weights
  // checked here.
  EXPECT_FLOAT_EQ(m.Wkrit[0], 1.0f / 3);
  EXPECT_FLOAT_EQ(m.Wkrit[1], 2.0f / 3);
  EXPECT_FLOAT_EQ(m.Wkrit[2], 0);
}

TEST(Program, EstimateCursorWrapsWithinTheTable) {
  // Two criteria, two alternatives: Left from the first cell goes to the
  // last alternative, Up from the first criterion to the last.
  program(std::string(kCriteria) + "\"2\" Enter F2 F2 F2 Space " + kVariants +
          "\"1\" Enter \"1\" F2 " + kAlternatives + "\"2\" Enter Left Up \"005\" Enter \"007\" F2");
  const VRK& m = Obj();
  EXPECT_EQ(m.flStr, 1);
  // Left and Up together reach criterion 1, alternative 1, which takes the 5. Enter from this last
  // cell wraps to the first, which takes the 7.
  EXPECT_EQ(m.VecO[0][1][1], 5);
  EXPECT_EQ(m.VecO[0][0][0], 7);
}

// A test case with its own directory for files the program writes. The refusal of graphics is
// global state, so it is taken back after each test, or later tests would inherit it.
class InTempDir : public ::testing::Test {
 protected:
  void TearDown() override { graph::refuse_for_tests(graph::Refusal::Driver, 0); }
  fs::path dir = fs::temp_directory_path() / ("altvyb-screens-" + std::to_string(getpid()));
  // Must stay below dir: members are built in the order of declaration, and this one is built from
  // dir.
  testing_support::ScratchDir scratch{dir};
};

TEST_F(InTempDir, ForeignOrMissingFilesAreRefused) {
  // The signature is right and the rest is missing, so recognising the first eight bytes is not
  // enough to accept a file.
  std::ofstream("foreign.dat") << "VRK_FILE but nothing after it";
  struct Case {
    const char* name;
    const char* text;
  } cases[] = {
      {"foreign.dat", "│ Указанный файл не содержит требуемых данных │"},
      {"absent.dat", "│   К файлу доступ закрыт    │"},
  };
  for (auto& c : cases) {
    // Criteria are entered first, so the checks below can show that a refused load leaves the
    // present data alone.
    auto r = program(kOneCriterion + "Enter Enter \"" + c.name + "\" Enter snap:msg");
    EXPECT_EQ(r.row("msg", 10).substr(9), c.text);
    EXPECT_EQ(Obj().flKrit, 1);
    EXPECT_STREQ(Obj().NaimKrit[0], "A");
  }
}

TEST_F(InTempDir, SaveFailureIsReported) {
  // A directory already has the name, so the save cannot put a file there and must not remove the
  // directory either.
  fs::create_directory("taken");
  auto r = program("Enter Down Enter \"taken\" Enter snap:msg");
  EXPECT_EQ(r.row("msg", 10).substr(9), "│   К файлу доступ закрыт   │");
  EXPECT_TRUE(fs::is_directory("taken"));
}

TEST_F(InTempDir, AReadOnlyFileIsRefusedAndAFileWithATrailingCtrlZLoads) {
  // Saved once, then made read-only: the second save is refused and the file kept.
  auto r = program(kOneCriterion + "Enter Down Enter \"ro.dat\" Enter snap:saved");
  ASSERT_TRUE(fs::exists("ro.dat")) << r.err;
  std::ifstream in("ro.dat", std::ios::binary);
  const std::string saved{std::istreambuf_iterator<char>(in), {}};
  fs::permissions("ro.dat", fs::perms::owner_read);
  // Typed in capitals, so the program has to find the existing file under another case before it
  // can refuse to replace it.
  r = program(kOneCriterion + "Enter Down Enter \"RO.DAT\" Enter snap:msg");
  EXPECT_EQ(r.row("msg", 10).substr(9), "│   К файлу доступ закрыт   │");
  std::ifstream again("ro.dat", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(again), {}), saved);
  EXPECT_EQ(fs::status("ro.dat").permissions() & fs::perms::mask, fs::perms::owner_read);

  std::ofstream("z.dat", std::ios::binary) << saved << '\x1a';
  // This run enters no criteria itself, so the flag and the name checked below can only have come
  // from the file.
  r = program("Enter Enter \"z.dat\" Enter snap:loaded");
  EXPECT_EQ(r.row("loaded", 10).find("доступ"), std::string::npos);
  EXPECT_EQ(r.row("loaded", 10).find("требуемых"), std::string::npos);
  EXPECT_EQ(Obj().flKrit, 1);
  EXPECT_STREQ(Obj().NaimKrit[0], "A");
  fs::permissions("ro.dat", fs::perms::owner_all);
}

TEST_F(InTempDir, RefusedGraphicsLeaveTheProgramRunning) {
  graph::refuse_for_tests(graph::Refusal::Driver, graph::kNoDriver);
  auto r = program(kOneCriterion + kGraphs + "snap:msg Enter snap:menu");
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.row("msg", 10).substr(9), "│ Ошибка графики ! не найден драйвер CGA │");
  // The menu is back after the message, so a graphics failure ends the command and not the
  // program.
  EXPECT_TRUE(r.row("menu", 1).starts_with("│      Файл"));
  EXPECT_EQ(Obj().flKrit, 1);
}

// One criterion, one variant, two alternatives.
const std::string kSmallTask = kOneCriterion + kVariants + "\"1\" Enter \"1\" F2 " + kAlternatives +
                               "\"2\" Enter \"015\" Enter \"020\" F2 ";

TEST_F(InTempDir, ReportNameTakesLatinDigitsPointAndUnderscore) {
  program(kSmallTask + kReport + "\"ab_z.TXT\" Enter");
  EXPECT_TRUE(fs::exists("ab_z.TXT"));
  // The Cyrillic letters and the hyphen are ignored one by one, so what is left of this name is
  // "1.txt".
  program(kSmallTask + kReport + "\"Отчёт-1.txt\" Enter");
  EXPECT_TRUE(fs::exists("1.txt"));
  program(kSmallTask + kReport + "\"abc\" Backspace \"d.txt\" Enter");
  EXPECT_TRUE(fs::exists("abd.txt"));
}

TEST_F(InTempDir, ReportEscEndsTheNameAsEnterDoes) {
  program(kSmallTask + kReport + "\"r.txt\" Esc");
  EXPECT_TRUE(fs::exists("r.txt"));
  // No name typed: the file cannot be opened.
  auto r = program(kSmallTask + kReport + "Esc snap:msg");
  EXPECT_TRUE(r.row("msg", 10).substr(9).starts_with("│ Невозможно открыть файл │"));
  // The single entry is r.txt from the first run; the entry without a name created nothing.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(InTempDir, ReportOfOneCriterionWeighsIt) {
  program(kSmallTask + kReport + "\"r.txt\" Enter");
  std::ifstream f("r.txt", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(f)), {});
  EXPECT_NE(text.find("│ 1.0000 │"_cp), std::string::npos);
  // Pages: names, constraints, preferences, one of each variant page, expected utilities.
  const size_t rows = 7 + 7 + 7 + 7 + 9 + 16;
  // A row takes 80 characters and CR LF, 82 bytes, and each of the six pages adds two empty lines
  // of 4 bytes in all: 53 * 82 + 24 = 4370.
  EXPECT_EQ(text.size(), rows * 82 + 6 * 4);
}

// The report of a generated task: m variants, n alternatives, k criteria.
struct ReportRun {
  int m, n, k;
  std::string text;
} g_report;

// Fills a model directly instead of typing it in, which makes large tasks cheap to test. The flags
// must be set by hand because no entry screen has done so.
int run_report() {
  VRK model;
  model.nUsl = static_cast<uint8_t>(g_report.m);
  model.nAlter = static_cast<uint8_t>(g_report.n);
  model.nKrit = static_cast<uint8_t>(g_report.k);
  model.flKrit = model.flUsl = model.flStr = 1;
  // The whole probability goes to the first variant, so the sum is 1 for any number of variants.
  model.Pusl[0] = 1;
  for (int u = 0; u < g_report.m; ++u)
    for (int j = 0; j < g_report.k; ++j) {
      model.KritOgr[j][2] = 20;
      // Estimates rise with the alternative, so with three or nine alternatives the variation is
      // not 0 and the calculation can succeed.
      for (int a = 0; a < g_report.n; ++a) model.VecO[u][j][a] = float(1 + a + j + u);
    }
  g_report.text = ReportText(model);
  return 0;
}

// The first three pages and the estimates take 2k + 5 rows, the utilities two more, and the last
// page 2n + 6 but at least 16. For nine criteria and nine alternatives that is 23, 25 and 24 rows.
TEST(Report, PageHeightsAndTheRowsOfEachPage) {
  struct Case {
    int m, n, k;
    size_t bytes;
  } cases[] = {
      {2, 3, 2, 6838},  // 9, 9, 9, 9, 9, 11, 11, 16 rows
      {1, 3, 1, 7 * 82 * 4 + 9 * 82 + 16 * 82 + 6 * 4},
      {1, 9, 9, (23 * 4 + 25 + 24) * 82 + 6 * 4},
  };
  for (auto& c : cases) {
    g_report = {c.m, c.n, c.k, {}};
    // The script is empty because drawing and reading back the report waits for no key.
    run_script("altvyb", run_report, "");
    EXPECT_EQ(g_report.text.size(), c.bytes) << c.m << c.n << c.k;
    // Every row 80 characters and CR LF; pages apart by two empty lines.
    size_t at = g_report.text.find("\r\n");
    EXPECT_EQ(at, 80u);
  }
  // Nine criteria make the utility page 25 rows: the help line goes with it.
  EXPECT_NE(g_report.text.find("ЖДИТЕ   идет сохранение результатов"_cp), std::string::npos);
}

}  // namespace
}  // namespace altvyb
