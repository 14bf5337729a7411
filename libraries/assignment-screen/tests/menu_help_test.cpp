// The menu bar and pull-downs on a four-entry bar, and context help: the
// index of a help file and the help window the help key opens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "help.h"
#include "keyboard.h"
#include "menu_bar.h"
#include "pc/cp866.h"
#include "screen_run.h"

namespace {

using namespace wlib;
using namespace pc::literals;
using wlib_test::run;

// Tests context help and the menu bar by playing key scripts and comparing named snapshots of the
// screen. The help tests write generated help files to a temporary directory, load them, and look
// at the index or at the window F1 opens. The menu test drives one four-entry bar whose items
// share a single action; it logs each choice and sets the sense that the Options pull-down marks.
std::string temp_file(const std::string& name, const std::string& content) {
  // The process id in the directory name keeps test processes running at the same time out of each
  // other's files.
  auto dir = std::filesystem::temp_directory_path() / ("wlib-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  auto path = (dir / name).string();
  // The temporary stream closes at the end of the statement, so the content is on disk before the
  // path is returned. Binary mode keeps the line ends as the caller chose them.
  std::ofstream(path, std::ios::binary) << content;
  return path;
}

// Builds a help file: a preamble, then the sections, the first with four text lines and the others
// with one. With the end mark, another section follows it that the index has to leave out.
std::string sections(int count, const char* eol, bool end_mark) {
  std::string s = "preamble line" + std::string(eol);
  for (int i = 1; i <= count; ++i) {
    char name[32];
    // The name is padded to eight characters, the form in which help_section and help_set_context
    // use it.
    std::snprintf(name, sizeof name, "<s%02d     >", i);
    s += name + std::string(eol);
    int lines = i == 1 ? 4 : 1;
    for (int k = 0; k < lines; ++k) s += "text of section " + std::to_string(i) + eol;
  }
  if (end_mark) s += std::string("<end>") + eol + "<after   >" + eol + "x" + eol;
  return s;
}

TEST(Help, IndexOfAHelpFile) {
  run([] {
    help_load(temp_file("thirty.hlp", sections(30, "\n", true)));
    // The file has 30 sections, but the index stops at 25.
    ASSERT_EQ(help_section_count(), 25);
    EXPECT_EQ(help_section(0).name, "s01     ");
    // Four text lines plus three more: the row with the [ESC] hint and the two frame rows.
    EXPECT_EQ(help_section(0).lines, 7);
    EXPECT_EQ(help_section(0).width, 20);  // 17 characters, the line end and 2
    EXPECT_EQ(help_section(24).name, "s25     ");
    help_set_context("s26     ", 0, 0);
    // A context that is not found gives the section count, one past the last index.
    EXPECT_EQ(help_current_section(), 25);  // not indexed: none
    help_load(temp_file("crlf.hlp", sections(3, "\r\n", false)));
    ASSERT_EQ(help_section_count(), 3);  // the end of the file closes the index
    // The width is the same as with a bare line feed, so the carriage return adds nothing.
    EXPECT_EQ(help_section(0).width, 20);
    EXPECT_EQ(help_section(2).lines, 4);
    help_set_context("s02     ", 5, 6);
    EXPECT_EQ(help_current_section(), 1);
    // The suffix makes a name that was not written; loading it leaves an empty index instead of
    // the previous one.
    help_load(temp_file("none.hlp", "") + ".missing");
    EXPECT_EQ(help_section_count(), 0);
    EXPECT_EQ(help_key, key::kF1);
  });
}

TEST(Help, KeyOpensTheContextsSectionOnce) {
  static std::string file = temp_file("four.hlp", sections(2, "\r\n", true));
  auto r = run(
      [] {
        // run() sets help_key to 0, so until a file is loaded F1 comes back like any other key.
        EXPECT_EQ(get_key(), key::kF1);  // before the help file is loaded
        help_load(file);
        help_set_context("s01     ", 30, 10);
        // This one call takes F1, shows the help, goes through F1, "q" and Esc inside it, and
        // returns only with the "a" typed afterwards.
        EXPECT_EQ(get_key(), 'a');  // F1 was taken by the help window
        help_set_context("zzz     ", 30, 10);
        EXPECT_EQ(get_key(), 'b');  // no section: F1 does nothing
      },
      "F1 F1 snap:help F1 \"q\" Esc snap:closed \"a\" F1 \"b\"");
  // The window's corner is at the context position, column 30 and row 10, and its seven rows end
  // at row 16.
  EXPECT_EQ(r.row("help", 10), std::string(30, ' ') + "┌──────────────────┐");
  EXPECT_EQ(r.row("help", 11), std::string(30, ' ') + "│text of section 1 │");
  EXPECT_EQ(r.row("help", 15), std::string(30, ' ') + "│[ESC] to return   │");
  EXPECT_EQ(r.row("help", 16), std::string(30, ' ') + "└──────────────────┘");
  EXPECT_EQ(r.row("closed", 10), "");
  EXPECT_GE(r.tones.size(), 4u);  // F1 and "q" inside the help window ring
}

int sense = -1;
std::string log;
void act(MenuBarEntry*, int menu, int item) {
  log += std::to_string(menu) + "." + std::to_string(item) + " ";
  if (menu == 3) sense = item == 1 ? -1 : 1;
}
// Each bar entry points at this same table, so it needs at least as many actions as the longest
// pull-down has items.
constexpr MenuAction kActs[] = {act, act, act, act, act};
int flags[8];
const char* const kFile[] = {" Load ", " Save ", " Quit ", nullptr};
const char* const kData[] = {"  New      ", "  Edit     ", nullptr};
const char* const kOpts[] = {"  Min  ", "  Max  ", nullptr};
const char* const kRep[] = {" Display ", " Demo    ", nullptr};
MenuBarEntry bar[] = {{"  File  ", flags, kFile, kActs},
                      {"  Data  ", flags, kData, kActs},
                      {" Options ", flags, kOpts, kActs},
                      {" Report ", flags, kRep, kActs},
                      {nullptr, nullptr, nullptr, nullptr}};

testing_support::RunResult run_bar(std::string_view script) {
  // The log and the sense are globals, cleared here so that each run starts from the same state.
  log.clear();
  sense = -1;
  return run(
      [] {
        option_sense = &sense;
        menu_bar_run(" Bar ", bar);
      },
      script);
}

// Columns [from, from + n) of a snapshot row, as UTF-8.
std::string cols(const std::string& row, size_t from, size_t n) {
  // In code page 866 one byte is one column, while a frame character takes three bytes in UTF-8;
  // cutting has to happen in between.
  std::string cp = pc::cp866::from_utf8(row);
  // Padding up to from + n keeps substr inside the string when the row is shorter, as an empty row
  // is.
  cp.resize(std::max(cp.size(), from + n), ' ');
  return pc::cp866::to_utf8(cp.substr(from, n));
}

TEST(MenuBar, BarAndPullDowns) {
  auto r = run_bar(
      "snap:bar Esc Right snap:data Enter snap:pull Esc snap:back Left Left Down Right "
      "snap:first Down Enter snap:again Esc Left Left Down Down Enter snap:max");
  EXPECT_EQ(r.row("bar", 0),
            "┌──────────────────────────────────── Bar ─────────────────────────────────────┐");
  EXPECT_EQ(r.row("bar", 1),
            "│   File                  Data                 Options               Report    │");
  // A snapshot row of attributes takes 161 characters: two hex digits for each of 80 cells and a
  // separator. This reads row 1 from column 2: eight highlighted cells of "  File  " and one plain
  // cell after it.
  EXPECT_EQ(r.snap("bar").attr.substr(161 + 2 * 2, 18), "202020202020202070");
  EXPECT_EQ(r.row("bar", 24),
            " File    │ загрузка, сохранение, просмотр, смена директория, выход в DOS");
  EXPECT_EQ(r.row("data", 24), " Data    │ ввод новых и редактирование текущих данных");
  // The pull-down's top frame lies on the bar's bottom line, and its T-shaped corners join the
  // two.
  EXPECT_EQ(cols(r.row("pull", 2), 23, 15), "─┬───────────┬─");
  EXPECT_EQ(cols(r.row("pull", 3), 24, 13), "│  New      │");
  EXPECT_EQ(r.row("pull", 24), " New        │  ввод новой задачи");
  EXPECT_EQ(r.row("back", 24), " Data    │ ввод новых и редактирование текущих данных");
  EXPECT_EQ(r.row("back", 3), "");
  // Left twice from Data wraps to Report; Right in its pull-down opens File's.
  EXPECT_EQ(cols(r.row("first", 3), 2, 8), "│ Load │");
  EXPECT_EQ(r.row("again", 24),
            " Save       │  сохранение введенных данных");  // reopened on item 2
  EXPECT_EQ(cols(r.row("again", 4), 2, 8), "│ Save │");
  EXPECT_EQ(r.snap("again").attr.substr(161 * 4 + 6, 12), "202020202020");
  // Down and Enter in File's pull-down chose item 2. After Esc, Left twice goes from File over
  // Report to Options, where the same keys chose Max.
  EXPECT_EQ(log, "1.2 3.2 ");
  EXPECT_EQ(cols(r.row("max", 3), 46, 9), "│  Min  │");
  // The action set sense to 1 before the pull-down was drawn again, which puts the mark on Max.
  EXPECT_EQ(cols(r.row("max", 4), 46, 9), "│■ Max  │");
}

}  // namespace
