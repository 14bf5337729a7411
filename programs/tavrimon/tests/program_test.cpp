// The programs through their screens: messages, resets, the data file and
// the report file as a user meets them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "pc/cp866.h"
#include "testing/scratch_dir.h"
#include "testing/script_run.h"

// Drives both programs whole, from a script of keys to the screens and files they leave behind. A
// script mixes key names, quoted text to type and "snap:" marks; run_script plays it against one
// of the two main functions and returns the named snapshots, which the tests search by row. Files
// go through relative names such as primer.txt, so a test can prepare one before a run and compare
// its exact bytes afterwards. Many scripts start from the shared key sequences kKsTask, kSave and
// kLoadFromStart, so a change in the menus means changing those first.
int tavrimon_main();
int fernat_main();

namespace {
namespace fs = std::filesystem;
using namespace pc::literals;

// Binary mode keeps the "\r\n" line ends, so results compare byte for byte. A file that cannot be
// opened reads as an empty string, the same as an empty file.
std::string Read(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Replaces the content of an existing file. The temporary stream closes at the end of the
// statement, so the bytes are written out before a program starts.
void Write(const std::string& name, std::string_view bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

class Program : public ::testing::Test {
 protected:
  static testing_support::RunResult Tavrimon(const std::string& script) {
    // The added Space is the only difference from Fernat's scripts, which lets kLoadFromStart
    // serve both programs.
    return testing_support::run_script("tavrimon", &tavrimon_main, "Space " + script);
  }
  static testing_support::RunResult Fernat(const std::string& script) {
    return testing_support::run_script("fernat", &fernat_main, script);
  }
  // Row (1-based) of a snapshot contains the text.
  static bool Shows(const testing_support::RunResult& r, const char* snap, int row,
                    const std::string& text) {
    // Snapshot rows count from 0 and the screen rows named in the tests from 1, so row 12 here
    // reads row 11 of the snapshot. The text may stand anywhere in the row.
    return r.row(snap, row - 1).find(text) != std::string::npos;
  }
  // googletest builds a new fixture for each test, so each gets its own directory name; the
  // process id keeps simultaneous runs of the same test apart.
  testing_support::ScratchDir scratch_{
      fs::temp_directory_path() /
      ("tavrimon_" + std::to_string(::getpid()) + "_" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name())};
};

// Two alternatives, two criteria, ranks and a comparison: a complete Kemeny-Snell task.
const std::string kKsTask =
    "Right Enter Down Down Enter Enter Enter \"A1\" Enter \"A2\" Esc "
    "Enter Enter Down Enter Enter \"K1\" Enter \"K2\" Esc "
    "Enter Enter Down Enter Enter Enter Right Enter Right Enter Right Enter Enter Right Enter "
    "Left Enter Esc "
    "Enter Enter Down Enter Enter Right Right Right Enter Esc ";
// From the bar on " Ввод данных " after the task above.
const std::string kSave = "Enter Up Enter Enter ";
// Types no file name: it accepts the one the program offers, primer.txt, so a test writes that
// file before using this.
const std::string kLoadFromStart = "Right Enter Enter Enter ";

// The first line is the method, 0 for Kemeny-Snell (the ELECTRE files below start with 1). Two
// counts, the names, the ranks 1 2 and 2 1 and the 2 x 2 comparison matrix follow, where 0.5 is
// mirrored as -0.5.
const std::string kKsFile =
    "0\r\n  2 \r\n  2 \r\nA1\r\nA2\r\nK1\r\nK2\r\n  1 \r\n  2 \r\n  2 \r\n  1 \r\n"
    "0\r\n0.5\r\n-0.5\r\n0\r\n";

TEST_F(Program, Messages) {
  const struct {
    const char* why;
    std::string script;
    std::string text;
  } cases[] = {
      {"a result before any data", "Right Right Enter Enter snap:m", " Неверно введены данные. "},
      {"ranks before the counts", "Right Enter Down Down Enter Down Down Enter snap:m",
       " Введите количество критериев  и альтернатив ! "},
      {"comparison before the criteria", "Right Enter Down Down Enter Up Enter snap:m",
       " Введите количество критериев ! "},
      {"Esc at the count picker gives two", "Right Enter Down Down Enter Enter Esc snap:m",
       " Количество альтернатив : 2 "},
      {"saving without names", "Right Enter Down Down Enter Enter Enter Esc Enter Up Enter snap:m",
       " Неверно введены данные. "},
      {"loading a missing file", kLoadFromStart + "snap:m", " Невозможно открыть исходный файл"},
      {"the exit asks", "Right Right Right Enter snap:m", " Выйти из программы  (Y/N) "},
  };
  for (const auto& c : cases) {
    auto r = Tavrimon(c.script);
    EXPECT_TRUE(Shows(r, "m", 12, c.text)) << c.why << "\n" << r.snap("m").text;
  }
  // Checked after all the runs, because the refused save without names must not leave a file
  // either.
  EXPECT_FALSE(fs::exists("primer.txt"));
}

// Each pass saves the task, enters it again, tries to load a bad file over it and saves once more.
// A load that had already replaced a count or a name before failing would change the saved bytes.
// The cut at 40 characters falls inside the second rank line, after complete counts and names.
TEST_F(Program, RefusedFilesLeaveTheTaskAsItWas) {
  const struct {
    const char* why;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"empty", "", "Файл пустой!!! "},
      {"count 9", "0\r\n  9 \r\n  2 \r\n", " Невозможно прочитать файл "},
      {"missing lines", kKsFile.substr(0, 40), " Невозможно прочитать файл "},
      {"method 2", "2" + kKsFile.substr(1), " Невозможно прочитать файл "},
  };
  for (const auto& c : cases) {
    // Empties what the previous pass saved, so the next assertion can hold only if this pass
    // really wrote the task.
    Write("primer.txt", "");
    auto r = Tavrimon(kKsTask + kSave);
    ASSERT_EQ(Read("primer.txt"), kKsFile);
    Write("bad.txt", c.bytes);
    // Ten Backspaces erase the ten characters of the offered "primer.txt" before the other name is
    // typed.
    r = Tavrimon(kKsTask +
                 "Enter Up Up Enter Backspace Backspace Backspace Backspace Backspace Backspace "
                 "Backspace Backspace Backspace Backspace \"bad.txt\" Enter snap:m Enter " +
                 kSave);
    EXPECT_TRUE(Shows(r, "m", 12, c.text)) << c.why << "\n" << r.snap("m").text;
    EXPECT_EQ(Read("primer.txt"), kKsFile) << c.why;
  }
}

// The save must find PRIMER.TXT when asked for primer.txt and write into it, not create a second
// file beside it. This can be told apart only where file names are case-sensitive.
TEST_F(Program, SavesReplaceTheCaseVariantAndRefuseAReadOnlyFile) {
  Write("PRIMER.TXT", "old");
  auto r = Tavrimon(kKsTask + kSave);
  EXPECT_EQ(Read("PRIMER.TXT"), kKsFile) << r.snap("end").text;
  EXPECT_FALSE(fs::exists("primer.txt"));
  fs::permissions("PRIMER.TXT", fs::perms::owner_read);
  r = Tavrimon(kKsTask + kSave + "snap:m");
  EXPECT_TRUE(Shows(r, "m", 12, " Невозможно открыть файл . ")) << r.snap("m").text;
  EXPECT_EQ(Read("PRIMER.TXT"), kKsFile);
  fs::permissions("PRIMER.TXT", fs::perms::owner_all);
}

TEST_F(Program, LoadingMovesTheMarkAndReplacesNames) {
  Write("primer.txt", "1\r\n  2 \r\n  2 \r\nX\r\nY\r\nP\r\nQ\r\n2\r\n1\r\n" +
                          std::string(" хор. "_cp) + "\r\n" + std::string("  уд. "_cp) + "\r\n" +
                          "0\r\n1\r\n-1\r\n0\r\n1\r\n2\r\n1\r\n0\r\n");
  auto r = Tavrimon(
      "Right Enter Down Down Enter Enter Enter \"Long old name\" Esc Enter Up Up Enter Enter "
      "Left Enter snap:mark Esc Right Enter Down Down Enter Enter snap:names");
  EXPECT_TRUE(Shows(r, "mark", 3, "│ Кемени-Снелла │")) << r.snap("mark").text;
  EXPECT_TRUE(Shows(r, "mark", 4, "│√Электре       │")) << r.snap("mark").text;
  // This calls row() directly, so 6 counts from 0 and means screen row 7, where the first name
  // stands.
  std::string row = r.row("names", 6);
  EXPECT_NE(row.find(" A1 -  X "), std::string::npos) << row;
  // The loaded name X is shorter than the typed one, so a name overwritten only in part would
  // leave "old" in the row.
  EXPECT_EQ(row.find("old"), std::string::npos) << row;
  // The estimates read in the earlier build's spelling still give a result.
  r = Tavrimon(kLoadFromStart + "Right Enter Enter Space Space Space snap:norm");
  EXPECT_TRUE(Shows(r, "norm", 10, "  0.72│  0.50")) << r.snap("norm").text;
}

// Starts from a complete task, so the prompt for the number of alternatives on row 25 shows that
// the counts went with the method.
TEST_F(Program, ChoosingTheMethodAgainEmptiesTheTask) {
  auto r = Tavrimon(kKsTask + "Left Enter Enter Right Enter Enter Up Up Up Enter snap:m");
  EXPECT_TRUE(Shows(r, "m", 25, "Введите количество альтернатив")) << r.snap("m").text;
}

// Two steps Right from 2 pick four alternatives, one step picks three on the recount. Name n
// stands on screen row 6 + n, so "two" must stay on row 8 and "four" must be gone from row 10.
TEST_F(Program, RecountKeepsTheNamesThatFit) {
  auto r = Tavrimon(
      "Right Enter Down Down Enter Enter Right Right Enter \"one\" Enter \"two\" Enter \"three\" "
      "Enter \"four\" Tab Right Enter snap:m");
  EXPECT_TRUE(Shows(r, "m", 4, ": 3 ")) << r.snap("m").text;
  EXPECT_TRUE(Shows(r, "m", 8, " A2 -  two")) << r.snap("m").text;
  EXPECT_FALSE(Shows(r, "m", 10, "four")) << r.snap("m").text;
}

// Left at the count picker wraps from its first item, 2, to its last, 7; that is how the script
// gets seven alternatives before cutting them to two.
TEST_F(Program, RankPickerOffersOnlyTheCount) {
  // Rank 7 of seven alternatives, then two alternatives: the picker's current item follows.
  auto r = Tavrimon(
      "Right Enter Down Down Enter Enter Left Enter \"a\" Esc Enter Enter Down Enter Enter Esc "
      "Enter Enter Down Enter Enter Left Enter Esc "
      "Enter Enter Up Up Enter Tab Enter Esc Enter Enter Down Down Enter Enter snap:p Enter Esc "
      "Right Enter Enter Space Space snap:ranks");
  EXPECT_TRUE(Shows(r, "p", 6, "  1   2 ")) << r.snap("p").text;
  EXPECT_FALSE(Shows(r, "p", 6, "3")) << r.snap("p").text;
}

TEST_F(Program, ReportRuns) {
  // A file run writes the report; a screen run after it leaves it alone.
  std::string run_to_file = "Right Enter Down Enter Enter ";
  for (int i = 0; i < 14; ++i) run_to_file += "Space ";
  auto r = Tavrimon(kKsTask + run_to_file + "Esc");
  std::string report = Read("report.ks");
  // Pins the length of the whole report, so a change to its layout or wording that alters the byte
  // count has to update this number.
  EXPECT_EQ(report.size(), 7296u);
  std::string screen_run = "Right Enter Enter ";
  for (int i = 0; i < 14; ++i) screen_run += "Space ";
  r = Tavrimon(kKsTask + screen_run + "PgUp snap:p4 Esc");
  EXPECT_EQ(Read("report.ks"), report);
  EXPECT_TRUE(Shows(r, "p4", 4, "Обработка матрицы потерь")) << r.snap("p4").text;
  // A report that cannot be created stops the run before any page.
  fs::remove("report.ks");
  // A directory under the report's name makes creating the file fail.
  fs::create_directory("report.ks");
  r = Tavrimon(kKsTask + "Right Enter Down Enter Enter snap:m");
  EXPECT_TRUE(Shows(r, "m", 12, "Ошибка создания файла отчета.")) << r.snap("m").text;
}

// The first criterion has an estimate of 0 that would become a divisor. The data is checked before
// the report is opened, so the refusal leaves no report.el.
TEST_F(Program, ZeroDivisorRefusedBeforeTheReport) {
  Write("primer.txt",
        "1\r\n  2 \r\n  2 \r\nX\r\nY\r\nP\r\nQ\r\n0\r\n1\r\n3\r\n1\r\n"
        "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n");
  auto r = Tavrimon(kLoadFromStart + "Right Enter Down Enter Enter snap:m");
  EXPECT_TRUE(Shows(r, "m", 12, " Неверно введены данные. ")) << r.snap("m").text;
  EXPECT_FALSE(fs::exists("report.el"));
}

TEST_F(Program, EarlierBuildRefusesYesNoFiles) {
  Write("primer.txt", "1\r\n  2 \r\n  2 \r\nX\r\nY\r\nP\r\nQ\r\n2\r\n1\r\n" +
                          std::string(" да "_cp) + "\r\n" + std::string(" нет "_cp) + "\r\n" +
                          "0\r\n0\r\n0\r\n0\r\n1\r\n2\r\n1\r\n2\r\n");
  auto r = Fernat(kLoadFromStart + "snap:m");
  EXPECT_TRUE(Shows(r, "m", 12, " Невозможно прочитать файл ")) << r.snap("m").text;
  // The same bytes the other program refused load here, and the yes and no estimates appear as
  // 0.67 and 0.33.
  r = Tavrimon(kLoadFromStart + "Right Enter Enter Space Space Space snap:norm");
  EXPECT_TRUE(Shows(r, "norm", 10, "  0.67│  0.33")) << r.snap("norm").text;
}

// PgUp from the finished run enters the pages at 4, and two more reach 2, the concordance table;
// two PgDn return to 4, the result. The thresholds and the set shown there must be the same before
// and after.
TEST_F(Program, BrowsingElectreKeepsTheThresholds) {
  // Two numeric Max criteria of equal weight, values 2 and 1 on both.
  Write("primer.txt",
        "1\r\n  2 \r\n  2 \r\nX\r\nY\r\nP\r\nQ\r\n2\r\n1\r\n2\r\n1\r\n"
        "0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n1\r\n1\r\n");
  auto r = Tavrimon(kLoadFromStart +
                    "Right Enter Enter Space Space Space Esc Space Space Space Space \"0.5\" Enter "
                    "Space Space \"0.5\" Enter Space snap:set Space PgUp PgUp PgUp snap:conc PgDn "
                    "PgDn snap:again");
  for (const char* snap : {"set", "again"}) {
    EXPECT_TRUE(Shows(r, snap, 5, "C*=0.50,D*=0.50")) << r.snap(snap).text;
    EXPECT_TRUE(Shows(r, snap, 7, "  A1 - X")) << r.snap(snap).text;
    EXPECT_FALSE(Shows(r, snap, 8, "A2")) << r.snap(snap).text;
  }
  // A1 is better on both criteria, so it collects both weights: 0.5 + 0.5 = 1.
  EXPECT_TRUE(Shows(r, "conc", 8, "║A1 │▓▓▓▓▓│1.000║")) << r.snap("conc").text;
  EXPECT_FALSE(Shows(r, "conc", 5, "C*")) << r.snap("conc").text;
  EXPECT_TRUE(Shows(r, "conc", 25, "PgUp,PgDn")) << r.snap("conc").text;
}

TEST_F(Program, ThresholdsAreTheTypedNumbers) {
  // The task above. The later build asks again for a value outside 0..1 and
  // for a text that is no number; the earlier one takes any number as typed.
  Write("primer.txt",
        "1\r\n  2 \r\n  2 \r\nX\r\nY\r\nP\r\nQ\r\n2\r\n1\r\n2\r\n1\r\n"
        "0\r\n0\r\n0\r\n0\r\n1\r\n1\r\n1\r\n1\r\n");
  const std::string to_c = kLoadFromStart + "Right Enter Enter Space Space Space ";
  // 1.5 and -1 are out of range and "x" is no number, so C* comes from the fourth entry, with its
  // leading blank accepted. "5e-1" gives D* = 0.5.
  const std::string later = to_c +
                            "Esc Space Space Space Space \"1.5\" Enter \"-1\" Enter \"x\" Enter "
                            "\" 0.5\" Enter Space Space \"5e-1\" Enter Space snap:set";
  auto r = Tavrimon(later);
  EXPECT_TRUE(Shows(r, "set", 5, "C*=0.50,D*=0.50")) << r.snap("set").text;
  // Here -1 is taken at once as C*. Only "x" is asked again, and "1e1" then gives D* = 10.
  const std::string earlier = to_c +
                              "Space Space Space Space \"-1\" Enter Space Space \"x\" Enter "
                              "\"1e1\" Enter Space snap:set";
  r = Fernat(earlier);
  EXPECT_TRUE(Shows(r, "set", 5, "C*=-1.00,D*=10.00")) << r.snap("set").text;
  EXPECT_TRUE(Shows(r, "set", 7, "  A1 - X")) << r.snap("set").text;
}

}  // namespace
