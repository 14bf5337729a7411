// The assignment program driven by keys: task files read strictly, matrix
// entry with its refusals, the sense, the reports and the way out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "critical_error.h"
#include "data_file.h"
#include "pc/cp866.h"
#include "testing/script_run.h"

// Drives the assignment program with scripted keys and compares screen snapshots, exit status and
// the files left on disk with fixed expectations. Most program tests go through run_in_dir, which
// prepares a fresh directory, makes it current for the length of the run and hands back the result
// together with the path, so that saved tasks and reports can be read afterwards. The parser and
// the critical-error handler are also called directly. The current directory belongs to the whole
// process, so two runs must not overlap.
int assignment_main();

namespace {

namespace fs = std::filesystem;
using assignment::data_file_format;
using assignment::data_file_parse;

// The sense comes first, then the size, then size times size costs row by row. Formatting a parsed
// task must give back the same bytes, trailing blank included, while reading also accepts line
// ends and other spacing between the numbers.
TEST(DataFile, FormatAndStrictReading) {
  auto t = data_file_parse("-1  2    5.00   1.00   1.00   5.00 ");
  ASSERT_TRUE(t);
  EXPECT_EQ(data_file_format(*t), "-1  2    5.00   1.00   1.00   5.00 ");
  auto m = data_file_parse("1 1\r\n -7.5\r\n");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->opt_mode, 1);
  EXPECT_EQ(m->cost[0][0], -7.5f);
  // The refusals cover a sense other than -1 or 1, a size outside the range, too few or too many
  // costs, and number spellings that a general float parser would let through, such as nan,
  // hexadecimal or an exponent.
  for (const char* bad :
       {"", "-1", "0 1 5", "2 1 5", "-1 0", "-1 11 1", "-1 16 1", "-1 2 1 2 3", "-1 1 nan",
        "-1 1 inf", "-1 1 0x10", "-1 1 1e3", "-1 1 123456", "-1 1 5 6", "-1 1 5,5", "x 1 5"})
    EXPECT_FALSE(data_file_parse(bad)) << '"' << bad << '"';
}

// Runs the program in a fresh directory holding `files`.
struct Session {
  testing_support::RunResult r;
  // Left on disk after the run, because the tests read their results from it.
  fs::path dir;
};

// Files are written byte for byte and directories made before the program starts; the caller's
// current directory is put back once the run returns.
Session run_in_dir(std::string_view script,
                   const std::vector<std::pair<std::string, std::string>>& files = {},
                   const std::vector<std::string>& dirs = {}) {
  // Counts the runs of this process, so that two sessions with the same process id still get
  // different directories.
  static int n = 0;
  Session s;
  s.dir = fs::temp_directory_path() /
          ("assignment-" + std::to_string(getpid()) + "-" + std::to_string(n++));
  // A directory left by an earlier run with the same process id must not
  // leak its files (the printer listing is appended) into this one.
  fs::remove_all(s.dir);
  fs::create_directories(s.dir);
  // The stream is a temporary, destroyed at the end of the statement, so each file is flushed and
  // closed before the program can open it.
  for (auto& [name, bytes] : files) std::ofstream(s.dir / name, std::ios::binary) << bytes;
  for (auto& name : dirs) fs::create_directories(s.dir / name);
  auto old = fs::current_path();
  fs::current_path(s.dir);
  s.r = testing_support::run_script("assignment", assignment_main, script);
  fs::current_path(old);
  return s;
}

// Columns [from, from + n) of a snapshot row, as UTF-8.
std::string cols(const std::string& row, size_t from, size_t n) {
  // In code page 866 one byte is one screen column, whereas a frame character takes three bytes in
  // UTF-8; cutting the UTF-8 text directly would miss the column and could split a character.
  std::string cp = pc::cp866::from_utf8(row);
  // A row may be shorter than the columns asked for. Padding it with blanks keeps substr from
  // throwing and lets expected trailing blanks match.
  cp.resize(std::max(cp.size(), from + n), ' ');
  return pc::cp866::to_utf8(cp.substr(from, n));
}

// The text at column `from` of a snapshot row.
void expect_at(const std::string& row, size_t from, std::string_view text) {
  // The width compared is that of the expected text, so blanks at its end are checked as well; the
  // full row is printed on a mismatch.
  EXPECT_EQ(cols(row, from, pc::cp866::from_utf8(text).size()), text) << row;
}

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keys that enter a new 2 by 2 task with the costs 5 1 / 1 5 and accept it. Tests append their own
// keys, hence the blank at the end.
constexpr const char* kNew2 =
    "Enter Right Enter Enter \"2\" F2 \"5\" Tab \"1\" Tab \"1\" Tab \"5\" F2 ";

TEST(Program, DimensionRefusalsThenEmptyAndNegativeCells) {
  // Sizes 0, 11 and an empty field are refused before 3 is accepted. Four Tabs from the first cell
  // of the 3 by 3 grid then reach the fifth, the middle of the second row, which is the row
  // checked below.
  auto s = run_in_dir(
      "Enter Right Enter Enter \"0\" F2 snap:zero Esc \"11\" snap:eleven Esc Del Del F2 snap:blank "
      "Esc "
      "\"3\" F2 Tab Tab Tab Tab \"-5\" Tab \"1.5\" F2 snap:source");
  expect_at(s.r.row("zero", 22), 50, "│Недопустимое состояние │");
  expect_at(s.r.row("eleven", 22), 50, "│Недопустимое состояние │");
  expect_at(s.r.row("blank", 22), 50, "│Недопустимое состояние │");
  // An empty cell gives 0, "-5", then "15" (the point cannot be typed); the
  // source window lies under the bar, its second row of cells on row 4.
  expect_at(s.r.row("source", 4), 0, "││    0  │   -5  │   15");
}

TEST(Program, EscInANewGridKeepsTheTask) {
  // A second grid of size 3 is begun and left with Esc; the window must still show the second row
  // of the 2 by 2 task, 1 and 5.
  auto s = run_in_dir(std::string(kNew2) +
                      "Enter \"3\" F2 \"9\" Esc snap:kept Down Down Enter snap:view");
  expect_at(s.r.row("kept", 4), 0, "││    1  │    5  │ │");
  expect_at(s.r.row("view", 0), 0, "┌ Исходные данные ─┐");
}

TEST(Program, AnUnreadableHelpFileLeavesTheHelpEmpty) {
  // tcprogs.hlp is a directory here: the program runs, F1 shows nothing.
  auto s = run_in_dir("Enter F1 snap:bar", {}, {"tcprogs.hlp"});
  // A script that runs out of keys while the program is still open is expected to end with status
  // 3; the scripts that leave by Alt-X expect 0.
  EXPECT_EQ(s.r.status, 3) << s.r.err;
  EXPECT_EQ(s.r.row("bar", 10).find("┌"), std::string::npos);  // no help window at (30, 10)
}

TEST(Program, LongDirectoryNamesAreCutToTheirColumn) {
  auto s = run_in_dir("Enter Enter Down Down Down Enter Enter snap:dirs", {},
                      {"averyveryverylongname", "b"});
  // Each name has a field of 15 columns, starting at 13, 28 and 43. The 21-letter name is cut to
  // 13 letters between two blanks, which leaves no room for the closing backslash the short names
  // show.
  expect_at(s.r.row("dirs", 5), 13, " ..\\           ");
  expect_at(s.r.row("dirs", 5), 28, " averyveryvery ");
  expect_at(s.r.row("dirs", 5), 43, " b\\            ");
}

TEST(Program, TheDirectoryDialogListsTheTaskFilesBelowItsDirectories) {
  auto s = run_in_dir("Enter Enter Down Down Down Enter Enter snap:dirs",
                      {{"ONE.DQR", "1  2    4.00   3.00   2.00   1.00 "}}, {"sub"});
  expect_at(s.r.row("dirs", 18), 13, " one.dqr      ");
}

TEST(Program, EditStartsWithTheCostsAndAsksOnEsc) {
  // The answer "n" must lead back to the grid, since the script needs a second Esc and a "y" to
  // get out.
  auto s = run_in_dir(std::string(kNew2) +
                      "Down Enter snap:edit \"7\" Esc snap:ask \"n\" Esc \"y\" snap:back");
  expect_at(s.r.row("edit", 3), 1, "││    5  │    1  │ │");
  expect_at(s.r.row("ask", 11), 10, "║   Выйти без сохранения(y/n)?    ║");
  expect_at(s.r.row("back", 4), 0, "││    1  │    5  │ │");
}

TEST(Program, MaximiseMarksTheOptionAndTheTotal) {
  auto s =
      run_in_dir(std::string(kNew2) +
                 "Esc Right Enter Down Enter Enter snap:options Esc Right Enter Enter snap:max");
  expect_at(s.r.row("options", 4), 46, "│■ Max  │");
  // The diagonal gives 5 + 5 = 10 and the other pairing 1 + 1 = 2, so a total of 10 shows that the
  // sense really changed.
  expect_at(s.r.row("max", 9), 4, "│ Maximum = 10     │");
}

TEST(Program, SavedTaskLoadsAndBadFilesAreRefused) {
  // The list is sorted and shown in lower case, so the first Enter takes bad.dqr, whose size 12 is
  // refused, and Right moves on to good.dqr.
  auto s = run_in_dir(
      "Enter Enter Enter snap:list Enter snap:bad Enter Enter Right Enter Esc snap:loaded",
      {{"GOOD.DQR", "1  2    4.00   3.00   2.00   1.00 "}, {"bad.dqr", "-1 12 1"}});
  expect_at(s.r.row("list", 6), 13, " bad.dqr ");
  expect_at(s.r.row("list", 6), 28, " good.dqr ");
  expect_at(s.r.row("bad", 22), 50, "│Неверный файл данных│");
  expect_at(s.r.row("loaded", 4), 0, "││    2  │    1  │ │");
}

TEST(Program, SavingUnderAnExistingNameInAnotherCaseReplacesThatFile) {
  auto s = run_in_dir(std::string(kNew2) +
                          "Esc Left Enter Down Enter \"two\" F2 Up Enter snap:list Enter "
                          "Right Enter Esc snap:loaded",
                      {{"two.dqr", "1  2    4.00   3.00   2.00   1.00 "}});
  EXPECT_EQ(s.r.status, 3) << s.r.err;
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(s.dir)) names.push_back(e.path().filename());
  // Exactly one entry may remain: neither a second spelling of the name nor a temporary from the
  // save.
  EXPECT_EQ(names, std::vector<std::string>{"two.dqr"});
  // The old file held sense 1 and the costs 4 3 2 1, so these bytes can only come from the new
  // save.
  EXPECT_EQ(read(s.dir / "two.dqr"), "-1  2    5.00   1.00   1.00   5.00 ");
  expect_at(s.r.row("list", 6), 10, "│   two.dqr    ");
  expect_at(s.r.row("list", 6), 25, "    ");  // listed once
  expect_at(s.r.row("loaded", 4), 0, "││    1  │    5  │ │");
}

TEST(Program, CyrillicNamesAreSavedAndTheDialogsShowDosPaths) {
  // The directory is shown as DOS names it, in code page 866; a Cyrillic
  // name is a file name and replaces its case variant.
  auto s = run_in_dir(std::string(kNew2) +
                          "Esc Left Enter Down Enter snap:save \"ЗАД\" F2 Up Enter snap:list "
                          "Esc Down Down Down Enter Enter Right Enter snap:sub",
                      {{"зад.dqr", "1  2    4.00   3.00   2.00   1.00 "}}, {"папка"});
  EXPECT_EQ(s.r.status, 3) << s.r.err;
  std::vector<std::string> names;
  // The prepared subdirectory is an entry too and has to be left out of the comparison.
  for (const auto& e : fs::directory_iterator(s.dir))
    if (e.is_regular_file()) names.push_back(e.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"зад.dqr"});
  EXPECT_EQ(read(s.dir / "зад.dqr"), "-1  2    5.00   1.00   1.00   5.00 ");
  // Builds the DOS form of the path: the leading slash is dropped, the others become backslashes
  // and letters are raised, so /tmp/a-1 becomes C:\TMP\A-1.
  std::string dir = s.dir.string().substr(1);
  for (char& c : dir) c = c == '/' ? '\\' : static_cast<char>(std::toupper(c));
  dir = "C:\\" + dir;
  EXPECT_NE(s.r.row("save", 6).find("│" + dir + "\\        .dqr  │"), std::string::npos)
      << s.r.row("save", 6);
  EXPECT_NE(s.r.row("list", 5).find(dir + "\\*.dqr"), std::string::npos) << s.r.row("list", 5);
  expect_at(s.r.row("list", 6), 10, "│   зад.dqr    ");
  EXPECT_NE(s.r.row("sub", 4).find(dir + "\\папка─"), std::string::npos) << s.r.row("sub", 4);
}

TEST(Program, DemoWithoutTheDemonstrationProgramGoesOn) {
  // The demo is chosen once before the task is solved and once after; both times the keys that
  // follow need the menu to be still working.
  auto s = run_in_dir(std::string(kNew2) +
                      "Esc Right Right Enter Down Down Down Enter snap:demo_unsolved Up Up Up "
                      "Enter Enter Enter Down Down Down Enter snap:demo_solved");
  EXPECT_EQ(s.r.status, 3);
  EXPECT_EQ(s.r.row("demo_solved", 24), " Demo       │  демонстрация работы алгоритма");
  // The task handed to the demonstration is left in the directory, with DOS line ends and six
  // decimals.
  EXPECT_EQ(read(s.dir / "vpq.rep"),
            "-1 2\r\n 5.000000 1.000000\r\n 1.000000 5.000000\r\n60 0 1 1 0 2 62");
}

TEST(Program, DemoThatCannotBeStartedHereGoesOn) {
  // A DOS program of that name: found, marked executable, yet not startable.
  const std::string script = std::string(kNew2) +
                             "Esc Right Right Enter Enter Enter Enter Down Down Down Enter "
                             "snap:demo";
  // This test sets up its own directory because run_in_dir cannot mark a file as executable.
  auto old = fs::current_path();
  auto dir = fs::temp_directory_path() / ("assignment-dos-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "vpk.exe", std::ios::binary) << "MZ\x90\x00\x03\x00\x00\x00";
  fs::permissions(dir / "vpk.exe", fs::perms::owner_all);
  fs::current_path(dir);
  auto r = testing_support::run_script("assignment", assignment_main, script);
  // The directory has to stop being the current one before it is removed.
  fs::current_path(old);
  fs::remove_all(dir);
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.row("demo", 24), " Demo       │  демонстрация работы алгоритма");
}

TEST(Program, AltXInAFormRestoresTheScreen) {
  auto s = run_in_dir("Enter Right Enter Enter \"1\" Alt-X");
  EXPECT_EQ(s.r.status, 0);
  // The script takes no snapshot called "end"; the runner supplies it, and blank first and last
  // rows show that the screen was given back.
  EXPECT_EQ(s.r.row("end", 0), "");
  EXPECT_EQ(s.r.row("end", 24), "");
}

TEST(Program, PrinterListingGoesToTheSink) {
  auto s = run_in_dir(std::string(kNew2) +
                      "Esc Right Right Enter Down Down Enter \"x\" Esc Enter Space Enter "
                      "Enter Esc Alt-X");
  EXPECT_EQ(s.r.status, 0);
  std::string listing = read(s.dir / "prn.txt");
  // The cheapest pairing takes row 1 with column 2 and row 2 with column 1, at a cost of 1 + 1 =
  // 2.
  EXPECT_NE(listing.find("(1, 2)-(2, 1)\r\n"), std::string::npos);
  EXPECT_EQ(listing, read(fs::path(SUITE_SOURCE_DIR) / "tests/scripts/report/report.doc"));
}

}  // namespace

namespace {

TEST(CriticalError, RepeatedDriveNotReadyIsAbortedSilently) {
  // Static storage lets the lambda below fill the vector without a capture; it is cleared because
  // it would outlive a repeated run of the test.
  static std::vector<assignment::CriticalAnswer> answers;
  answers.clear();
  auto r = testing_support::run_script(
      "assignment",
      [] {
        using assignment::critical_error_handler;
        answers.push_back(critical_error_handler(10, 'C'));
        answers.push_back(critical_error_handler(2, 'A'));
        answers.push_back(critical_error_handler(2, 'A'));  // right after an Abort: no message
        // The silence covers one call only: this one asks again, and Enter answers Retry. The "x"
        // in the script is no valid answer to the first message and is passed over.
        answers.push_back(critical_error_handler(2, 'A'));
        return 0;
      },
      "snap:fault \"x\" \"r\" snap:not_ready Esc snap:again Enter");
  using A = assignment::CriticalAnswer;
  EXPECT_EQ(answers, (std::vector<A>{A::kRetry, A::kAbort, A::kAbort, A::kRetry}));
  EXPECT_NE(r.row("fault", 22).find("│Error: write fault on drive C. A)bort, R)etry:│"),
            std::string::npos);
  EXPECT_NE(r.row("not_ready", 22).find("│Error: drive not ready on drive A. A)bort, R)etry:│"),
            std::string::npos);
}

}  // namespace
