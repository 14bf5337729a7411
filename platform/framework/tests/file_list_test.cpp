// The file dialog's model: listing, wildcards, names between UTF-8 and code
// page 866, paths, and what confirming a typed name does.
#include "framework/file_list.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "pc/cp866.h"

namespace fs = std::filesystem;
using namespace pc::literals;
using fw::FileChoice;

namespace {

// Exercises the file dialog's model on a small real directory tree and on plain strings. Tree
// builds names that differ in case, script and visibility, and the listing tests compare what
// comes back after shown() turns it into UTF-8. The last test feeds a listing of the same tree to
// interpretInput together with typed text. Wildcard and path checks need no files.
struct Tree {
  fs::path dir;
  Tree() {
    // mkdtemp overwrites the six X characters in place, so it needs this writable string rather
    // than a literal.
    std::string t = (fs::temp_directory_path() / "filelistXXXXXX").string();
    dir = ::mkdtemp(t.data());
    for (const char* f : {"b.dat", "A.DAT", "c.Dat", "notes.txt", ".hidden.dat", "README",
                          "задача.dat", "\xe6\x97\xa5.dat"})
      std::ofstream(dir / f) << "x";
    fs::create_directory(dir / "sub");
    fs::create_directory(dir / "Папка");
    // The link's name matches *.dat but its target does not exist; the listings below expect it to
    // be left out.
    fs::create_symlink("missing", dir / "dangling.dat");
  }
  ~Tree() { fs::remove_all(dir); }
};

// Turns entries into UTF-8 text that can be compared with literals, with a slash marking
// directories, so one vector checks names, kinds and order together.
std::vector<std::string> shown(const std::vector<fw::FileEntry>& es) {
  std::vector<std::string> out;
  for (const auto& e : es) out.push_back(pc::cp866::to_utf8(e.shown) + (e.directory ? "/" : ""));
  return out;
}

TEST(FileList, ListsMatchingFilesThenDirectoriesThenParent) {
  Tree t;
  // The pattern filters files only: sub and Папка match nothing in *.dat and are still expected.
  // File order ignores case, so A.DAT comes before b.dat and c.Dat after it.
  auto es = fw::listDirectory(t.dir.string(), "*.dat");
  EXPECT_EQ(shown(es), (std::vector<std::string>{"?.dat", "A.DAT", "b.dat", "c.Dat", "задача.dat",
                                                 "sub/", "Папка/", "../"}));
  // The name code page 866 cannot show keeps its bytes.
  EXPECT_EQ(es[0].disk, "\xe6\x97\xa5.dat");
  // Ten is seven files, two directories and the parent entry; .hidden.dat and the dangling link
  // are not counted.
  EXPECT_EQ(shown(fw::listDirectory(t.dir.string(), "*.*")).size(), 10u);  // README too
  EXPECT_NE(shown(fw::listDirectory("/", "*.none")).back(), "../");        // none at the root
  // An unreadable directory gives no entries at all, not even the parent.
  EXPECT_TRUE(fw::listDirectory((t.dir / "absent").string(), "*").empty());
}

TEST(FileList, Wildcards) {
  struct Case {
    std::string_view pattern, name;
    bool match;
  } cases[] = {
      {"*.dat", "X.DAT", true}, {"*.dat", "x.data", false}, {"a?c", "abc", true},
      {"a?c", "ac", false},     {"*.*", "README", true},    {"*", "", true},
      {"*a*b", "xaxxb", true},  {"*a*b", "xaxxbc", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fw::wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
  // Case folding has to work on code page 866 bytes, not just on ASCII letters.
  EXPECT_TRUE(fw::wildcard_match("ЗАДАЧА.*"_cp, "задача.dat"_cp));
}

TEST(FileList, NamesAndPaths) {
  EXPECT_EQ(fw::shown_name("задача"), "задача"_cp);
  EXPECT_EQ(fw::host_name("задача"_cp), "задача");
  // The byte 0xFF is not valid UTF-8 and 0x01 is a control character; each becomes one question
  // mark.
  EXPECT_EQ(fw::shown_name("a\xff\x01"), "a??");
  EXPECT_EQ(fw::absolutePath("/home/u", "../x/./y.dat"), "/home/x/y.dat");
  // A path that is already absolute ignores the base, and a parent step at the root stays at the
  // root.
  EXPECT_EQ(fw::absolutePath("/home/u", "/../a"), "/a");
  EXPECT_EQ(fw::absolutePath("/", ".."), "/");
  EXPECT_EQ(fw::dirOf("/a/b"), "/a");
  EXPECT_EQ(fw::dirOf("/a"), "/");
  EXPECT_EQ(fw::shortenPath("/home/user/work/task.dat", 40), "/home/user/work/task.dat");
  // Whole leading directories go first: with 16 columns ".../work/task.dat" is 17 long and does
  // not fit, so only the name stays. With 20 it fits, while adding user would take 22.
  EXPECT_EQ(fw::shortenPath("/home/user/work/task.dat", 16), ".../task.dat");
  EXPECT_EQ(fw::shortenPath("/home/user/work/task.dat", 20), ".../work/task.dat");
  // The file dialog's line: a long last directory is cut, not dropped.
  EXPECT_EQ(fw::shortenPath("/tmp/a_very_long_directory_name_indeed/*.*", 20),
            "...y_name_indeed/*.*");
  EXPECT_EQ(fw::shortenPath("/tmp/work/a_very_long_directory/*.*", 30),
            ".../a_very_long_directory/*.*");
}

TEST(FileList, ConfirmingTheNameLine) {
  Tree t;
  std::string d = t.dir.string();
  // interpretInput gets this listing along with the typed text. In the cases, a bare name gains
  // the wildcard's extension, so "new" becomes new.dat under *.dat but stays "new" under *.*,
  // while a directory name relists and keeps the current wildcard.
  auto es = fw::listDirectory(d, "*.dat");
  struct Case {
    std::string typed;
    std::string_view wildcard;
    FileChoice::Kind kind;
    std::string where;  // dir for Relist, path for Accept
    std::string newWildcard = {};
  } cases[] = {
      {"", "*.dat", FileChoice::Nothing, ""},
      {"*.txt", "*.dat", FileChoice::Relist, d, "*.txt"},
      {"sub/*.c", "*.dat", FileChoice::Relist, d + "/sub", "*.c"},
      {"sub", "*.dat", FileChoice::Relist, d + "/sub", "*.dat"},
      {"..", "*.dat", FileChoice::Relist, t.dir.parent_path().string(), "*.dat"},
      {std::string("Папка/"_cp), "*.dat", FileChoice::Relist, d + "/Папка", "*.dat"},
      {"b.dat", "*.dat", FileChoice::Accept, d + "/b.dat"},
      {"new", "*.dat", FileChoice::Accept, d + "/new.dat"},
      {"new", "*.*", FileChoice::Accept, d + "/new"},
      {"new.txt", "*.dat", FileChoice::Accept, d + "/new.txt"},
      {"?.dat", "*.dat", FileChoice::Relist, d, "?.dat"},
      {std::string("задача.dat"_cp), "*.dat", FileChoice::Accept, d + "/задача.dat"},
      {"/tmp/x.dat", "*.dat", FileChoice::Accept, "/tmp/x.dat"},
  };
  for (const auto& c : cases) {
    FileChoice r = fw::interpretInput(d, c.typed, c.wildcard, es);
    EXPECT_EQ(r.kind, c.kind) << c.typed;
    // The result's path counts only for Accept; for Relist and Nothing the dir field is compared,
    // which must be empty for Nothing.
    EXPECT_EQ(r.kind == FileChoice::Accept ? r.path : r.dir, c.where) << c.typed;
    if (r.kind == FileChoice::Relist) {
      EXPECT_EQ(r.wildcard, c.newWildcard) << c.typed;
    }
  }
}

}  // namespace
