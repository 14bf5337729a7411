// The workbench's editor windows run headless: open, edit, clipboard, undo,
// find, replace with its prompt, closing and saving; the decision report's
// window; saving and loading the task file through the file dialogs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "pc/cp866.h"
#include "task_fixture.h"
#include "testing/script_run.h"

int kvordesk_main();

namespace {

namespace fs = std::filesystem;
using testing_support::run_script;

// A scratch directory that is the current one while a test runs.
struct InTempDir {
  fs::path dir, old;
  InTempDir() : old(fs::current_path()) {
    std::string t = (fs::temp_directory_path() / "kvedXXXXXX").string();
    dir = ::mkdtemp(t.data());
    fs::current_path(dir);
  }
  ~InTempDir() {
    fs::current_path(old);
    fs::remove_all(dir);
  }
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream f(dir / name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

bool has(const testing_support::RunResult& r, const char* snap, int row, const std::string& s) {
  return r.row(snap, row).find(s) != std::string::npos;
}

// Anywhere on the screen: a message box wraps a long path as it needs.
bool shows(const testing_support::RunResult& r, const char* snap, const std::string& s) {
  for (int row = 0; row < 25; ++row)
    if (has(r, snap, row, s)) return true;
  return false;
}

TEST(Editor, OpenEditCopyPasteUndo) {
  InTempDir t;
  t.write("a.txt", "Hello world\r\nsecond line\r\n");
  auto r =
      run_script("kvordesk", kvordesk_main,
                 "Enter F3 snap:dialog \"a.txt\" Enter snap:opened End \"!\" Shift-Home Ctrl-Ins "
                 "Alt-E \"б\" snap:clip F6 Ctrl-End Shift-Ins snap:pasted "
                 "Alt-E Enter snap:undone");
  EXPECT_TRUE(has(r, "dialog", 8, "a.txt")) << r.err;
  EXPECT_TRUE(has(r, "dialog", 20, t.dir.string() + "/*.*"));
  EXPECT_TRUE(has(r, "opened", 1, t.dir.string() + "/a.txt"));
  EXPECT_TRUE(has(r, "opened", 1, "1"));  // window number 1
  EXPECT_TRUE(has(r, "clip", 1, "Буфер обмена"));
  EXPECT_TRUE(has(r, "clip", 2, "║Hello world!  "));
  EXPECT_TRUE(has(r, "pasted", 4, "║Hello world!  "));
  EXPECT_TRUE(has(r, "pasted", 23, "3:13"));  // the indicator
  EXPECT_FALSE(has(r, "undone", 4, "Hello"));
  EXPECT_TRUE(has(r, "undone", 2, "║Hello world!  "));
}

TEST(Editor, FindAbsentTextAndReplacePromptAwayFromTheCursor) {
  InTempDir t;
  std::string text;
  for (int i = 1; i <= 30; ++i) text += "line " + std::to_string(i) + " cat\r\n";
  t.write("c.txt", text);
  auto r = run_script(
      "kvordesk", kvordesk_main,
      "Enter F3 \"c.txt\" Enter Alt-E \"н\" snap:find \"zzz\" Enter snap:notfound Enter "
      // prompt on replace (bit 2), replace all (bit 3)
      "Alt-E \"з\" \"cat\" Tab \"dog\" Tab Down Down Space Down Space snap:replace Enter "
      "snap:prompt1 \"Д\" snap:prompt2 Esc snap:cancelled");
  EXPECT_TRUE(has(r, "find", 6, "Поиск")) << r.err;
  EXPECT_TRUE(has(r, "find", 11, "Различать регистр"));
  EXPECT_TRUE(has(r, "notfound", 10, "Строка для поиска не найдена."));
  EXPECT_TRUE(has(r, "replace", 4, "Заменить"));
  // The first match is on screen row 2: the box goes to the bottom.
  EXPECT_TRUE(has(r, "prompt1", 17, "Заменить?")) << r.row("prompt1", 17);
  EXPECT_FALSE(has(r, "prompt1", 5, "Заменить?"));
  EXPECT_TRUE(has(r, "prompt2", 2, "line 1 dog"));
  EXPECT_TRUE(has(r, "cancelled", 3, "line 2 cat"));
}

TEST(Editor, ClosingAModifiedWindowAsksAndCancelKeepsIt) {
  InTempDir t;
  t.write("a.txt", "abc\r\n");
  auto r = run_script("kvordesk", kvordesk_main,
                      "Enter F3 \"a.txt\" Enter \"x\" Alt-F3 snap:named Esc snap:kept "
                      "Alt-F \"н\" \"y\" Alt-F3 snap:untitled \"Н\" snap:gone "
                      "Alt-F3 \"Д\" snap:saved");
  EXPECT_TRUE(has(r, "named", 10, "a.txt был изменен.")) << r.err;
  EXPECT_TRUE(has(r, "named", 11, "Сохранить изменения?"));
  EXPECT_TRUE(has(r, "kept", 2, "xabc"));
  EXPECT_TRUE(has(r, "untitled", 10, "Сохранить файл без имени?"));
  EXPECT_TRUE(has(r, "gone", 1, "a.txt"));  // No discarded the untitled text
  EXPECT_EQ(t.read("a.txt"), "xabc\r\n");   // Yes saved, keeping the line ends
}

TEST(Editor, NextAndPreviousWindowLeaveAModifiedTextAlone) {
  auto r = run_script("kvordesk", kvordesk_main,
                      "Enter Alt-F \"н\" \"one\" Alt-F \"н\" \"two\" F6 snap:next "
                      "Shift-F6 snap:prev Alt-F3 snap:close");
  EXPECT_TRUE(has(r, "next", 1, "1")) << r.err;  // window 1 in front, no question asked
  EXPECT_TRUE(has(r, "next", 2, "one"));
  EXPECT_FALSE(has(r, "next", 10, "Сохранить файл без имени?"));
  EXPECT_TRUE(has(r, "prev", 2, "two"));
  EXPECT_FALSE(has(r, "prev", 10, "Сохранить файл без имени?"));
  EXPECT_TRUE(has(r, "close", 10, "Сохранить файл без имени?"));  // still modified
}

TEST(Editor, SaveAsThroughTheFileDialog) {
  InTempDir t;
  auto r =
      run_script("kvordesk", kvordesk_main,
                 "Enter Alt-F \"н\" \"one\" Enter \"two\" Alt-F \"х\" snap:saveas \"b.txt\" Enter "
                 "snap:saved");
  EXPECT_TRUE(has(r, "saveas", 2, "Сохранить файл как")) << r.err;
  EXPECT_EQ(t.read("b.txt"), "one\r\ntwo");  // a new text ends its lines with CR LF
  EXPECT_TRUE(has(r, "saved", 1, t.dir.string() + "/b.txt"));
}

TEST(Editor, SavesKeepToTheFileRules) {
  InTempDir t;
  // A read-only file is refused and kept, whoever runs the program.
  t.write("ro.txt", "keep\r\n");
  fs::permissions(t.dir / "ro.txt", fs::perms::owner_read);
  auto r = run_script("kvordesk", kvordesk_main,
                      "Enter F3 \"ro.txt\" Enter \"x\" F2 snap:refused Enter");
  EXPECT_TRUE(shows(r, "refused", "Ошибка создания файла")) << r.err;
  EXPECT_EQ(t.read("ro.txt"), "keep\r\n");
  EXPECT_EQ(fs::status(t.dir / "ro.txt").permissions() & fs::perms::mask, fs::perms::owner_read);

  // A second hard link sees the saved text too.
  t.write("a.txt", "old\r\n");
  fs::create_hard_link(t.dir / "a.txt", t.dir / "b.txt");
  r = run_script("kvordesk", kvordesk_main, "Enter F3 \"a.txt\" Enter \"new \" F2 snap:saved");
  EXPECT_EQ(t.read("a.txt"), "new old\r\n") << r.err;
  EXPECT_EQ(t.read("b.txt"), "new old\r\n");

  // A name typed in another case opens the file there.
  t.write("t.txt", "lower\r\n");
  r = run_script("kvordesk", kvordesk_main, "Enter F3 \"T.TXT\" Enter snap:opened");
  EXPECT_TRUE(has(r, "opened", 1, t.dir.string() + "/t.txt")) << r.err;
  EXPECT_TRUE(has(r, "opened", 2, "lower"));
}

TEST(Editor, WritableFileInAClosedDirectoryIsSaved) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes any directory";
  InTempDir t;
  fs::create_directory(t.dir / "closed");
  std::ofstream(t.dir / "closed" / "c.txt", std::ios::binary) << "old\r\n";
  fs::permissions(t.dir / "closed", fs::perms::owner_read | fs::perms::owner_exec);
  auto r = run_script("kvordesk", kvordesk_main,
                      "Enter F3 \"closed/c.txt\" Enter \"new \" F2 snap:saved");
  fs::permissions(t.dir / "closed", fs::perms::owner_all);
  EXPECT_EQ(t.read("closed/c.txt"), "new old\r\n") << r.err;
}

TEST(Editor, SaveAsAsksBeforeReplacingAndAFailureKeepsTheName) {
  InTempDir t;
  t.write("t.txt", "mine\r\n");
  t.write("other.txt", "theirs\r\n");
  // No: the dialog comes back; Cancel there leaves both files.
  auto r = run_script("kvordesk", kvordesk_main,
                      "Enter F3 \"t.txt\" Enter Alt-F \"х\" \"other.txt\" Enter snap:asked "
                      "\"Н\" snap:again Esc snap:kept");
  EXPECT_TRUE(shows(r, "asked", "Заменить?")) << r.err << r.snap("asked").text;
  EXPECT_TRUE(has(r, "again", 2, "Сохранить файл как"));
  EXPECT_EQ(t.read("other.txt"), "theirs\r\n");
  EXPECT_TRUE(has(r, "kept", 1, t.dir.string() + "/t.txt"));
  // Yes replaces it, and the window takes the name.
  r = run_script("kvordesk", kvordesk_main,
                 "Enter F3 \"t.txt\" Enter Alt-F \"х\" \"OTHER.TXT\" Enter \"Д\" snap:replaced");
  EXPECT_EQ(t.read("other.txt"), "mine\r\n") << r.err;
  EXPECT_FALSE(fs::exists(t.dir / "OTHER.TXT"));
  EXPECT_TRUE(has(r, "replaced", 1, t.dir.string() + "/other.txt"));
  // Into a missing directory: the message, then the window keeps its name
  // and its changes, so the exit question names the old file.
  r = run_script("kvordesk", kvordesk_main,
                 "Enter F3 \"t.txt\" Enter \"x\" Alt-F \"х\" \"nowhere/u.txt\" Enter "
                 "snap:failed Enter snap:after Alt-X snap:quit");
  EXPECT_TRUE(shows(r, "failed", "Ошибка создания файла")) << r.err;
  EXPECT_TRUE(has(r, "after", 1, t.dir.string() + "/t.txt"));
  EXPECT_TRUE(shows(r, "quit", "t.txt был изменен."));
}

TEST(Editor, TaskFileLoadsReportsAndSavesTheSameBytes) {
  InTempDir t;
  std::ifstream seed(std::string(SUITE_SOURCE_DIR) + "/tests/fuzz/task_file/taskb.dat",
                     std::ios::binary);
  std::stringstream b;
  b << seed.rdbuf();
  const std::string taskB = b.str();
  ASSERT_EQ(taskB.size(), 1020u);
  t.write("taskb.dat", taskB);
  t.write("bad.dat", std::string(100, '\x05'));
  auto r = run_script("kvordesk", kvordesk_main,
                      "Enter Alt-W \"р\" snap:disabled Alt-W \"з\" snap:open \"bad.dat\" Enter "
                      "snap:bad Enter Alt-W \"р\" snap:stilldisabled "
                      "Alt-W \"з\" \"taskb.dat\" Enter Alt-W \"р\" snap:report "
                      "Alt-W \"с\" snap:save \"saved\" Enter snap:saved");
  EXPECT_TRUE(has(r, "open", 2, "Открыть файл")) << r.err;
  EXPECT_TRUE(has(r, "open", 9, "taskb.dat"));
  EXPECT_TRUE(has(r, "bad", 10, "Ошибка чтения файла"));
  EXPECT_TRUE(has(r, "bad", 11, t.dir.string() + "/bad.dat."));
  EXPECT_FALSE(has(r, "stilldisabled", 1, "Без имени"));  // a refused file enables nothing
  EXPECT_TRUE(has(r, "report", 1, "Без имени"));
  EXPECT_TRUE(has(r, "report", 21, "Альтернатива A1 (Zrat = 0.928)"));
  EXPECT_TRUE(has(r, "save", 2, "Сохранить файл"));
  EXPECT_EQ(t.read("saved.dat"), taskB);  // "*.dat" gave the name its extension
}

}  // namespace
