// The DOS view of a temporary directory as drive C:, the file dialog's name
// expansion and listing, and the change-directory tree.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "gw/dir_tree.h"
#include "gw/file_name.h"
#include "pc/cp866.h"
#include "pc/dos_view.h"

namespace {

using namespace gw;
using namespace pc::dos;
using namespace pc::literals;
namespace fs = std::filesystem;

// Each test gets its own small tree, seen as drive C: with C:\A\B as the current directory. The
// current directory and DosRoot belong to the whole process, so both are put back afterwards.
class DosFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/gwdosXXXXXX";
    root_ = ::mkdtemp(tmpl);
    old_ = fs::current_path();
    DosRoot = root_;
    fs::create_directories(root_ + "/a/b/x");
    fs::create_directories(root_ + "/a/b/y");
    fs::create_directories(root_ + "/data");
    // The names cover the cases of the listing: mixed case, another extension, a leading dot, and
    // a base name of ten characters where DOS allows eight.
    for (const char* f :
         {"a/b/one.mdl", "a/b/Two.MDL", "a/b/note.txt", "a/b/.hidden", "a/b/longername.mdl"})
      std::ofstream(root_ + "/" + f) << "x";
    fs::current_path(root_ + "/a/b");
  }
  void TearDown() override {
    // Leave the temporary tree before it is removed, or the process would stand in a deleted
    // directory.
    fs::current_path(old_);
    DosRoot = "/";
    fs::remove_all(root_);
  }
  std::string root_;
  fs::path old_;
};

TEST_F(DosFiles, PathRoutines) {
  EXPECT_EQ(GetCurDir(), "C:\\A\\B\\");
  // Relative names start from C:\A\B, so two steps up and "data" give C:\DATA. A bare "c:" means
  // the current directory of the drive, with its closing backslash.
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"x", "C:\\A\\B\\X"},
               {"..\\..\\data", "C:\\DATA"},
               {"\\data\\f.mdl", "C:\\DATA\\F.MDL"},
               {"c:", "C:\\A\\B\\"},
               {"C:\\", "C:\\"},
               {"d:f", "D:\\F"}};
  for (const Case& c : cases) EXPECT_EQ(FExpand(c.in), c.out) << c.in;
  std::string d, n, e;
  FSplit("C:\\A\\ONE.MDL", d, n, e);
  // The directory keeps its last backslash and the extension its dot, so the three parts joined
  // give the path again.
  EXPECT_EQ(d + "|" + n + "|" + e, "C:\\A\\|ONE|.MDL");
  EXPECT_TRUE(PathValid("x"));
  EXPECT_TRUE(PathValid("C:\\"));
  EXPECT_FALSE(PathValid("nowhere"));
  EXPECT_FALSE(PathValid("D:\\"));
  EXPECT_TRUE(IsDir("X"));
  EXPECT_FALSE(IsDir("one.mdl"));
  // A name may carry a directory only if that exists: "x" does, "q" does not. The other refusals
  // come from a space, a plus and brackets in the name.
  struct Name {
    const char* name;
    bool ok;
  } names[] = {{"model.mdl", true}, {"x\\model.mdl", true}, {"my model.mdl", false},
               {"a+b.mdl", false},  {"q\\f.mdl", false},    {"a[1].mdl", false}};
  for (const Name& c : names) EXPECT_EQ(ValidFileName(c.name), c.ok) << c.name;
  EXPECT_TRUE(ChDir("x"));
  EXPECT_EQ(GetCurDir(), "C:\\A\\B\\X\\");
  // A failed change must leave the current directory where the last good one put it.
  EXPECT_FALSE(ChDir("C:\\NOWHERE"));
  EXPECT_EQ(GetCurDir(), "C:\\A\\B\\X\\");
}

TEST_F(DosFiles, ExpandingTheTypedName) {
  // Whatever the typed name lacks comes from the wildcard: "m*" gains .MDL, while ".dat" keeps its
  // extension and gains the star as its name. Spaces around the name are dropped.
  struct Case {
    const char* typed;
    const char* want;
  } cases[] = {
      {"model", "C:\\A\\B\\MODEL.MDL"},  // the wildcard's extension
      {"", "C:\\A\\B\\"},                // the directory itself
      {"*.txt", "C:\\A\\B\\*.TXT"},
      {"m*", "C:\\A\\B\\M*.MDL"},
      {".dat", "C:\\A\\B\\*.DAT"},
      {"  x  ", "C:\\A\\B\\X"},  // a directory keeps no extension
      {"c:\\data\\f", "C:\\DATA\\F.MDL"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ExpandFileName(c.typed, "C:\\A\\B\\", "*.MDL"), c.want) << c.typed;
  // A star is not copied as the extension of a plain name; only the dot remains.
  EXPECT_EQ(ExpandFileName("f", "C:\\A\\B\\", "*.*"), "C:\\A\\B\\F.");
}

TEST_F(DosFiles, DirectoryListing) {
  // The pattern picks files only: X, Y and ".." are listed although they do not match *.MDL.
  DirectoryRead r = ReadDirectoryEntries("*.MDL");
  std::string names;
  for (const TSearchRec& e : r.entries) names += e.name + ((e.attr & faDirectory) ? "/ " : " ");
  // Lower-case files, upper-case directories, ".." last; long names are not DOS names.
  EXPECT_EQ(names, "one.mdl two.mdl X/ Y/ ../ ");
  EXPECT_FALSE(r.tooMany);
  // More than two entries match here, so the list is cut at the limit and the flag tells the
  // caller.
  DirectoryRead cut = ReadDirectoryEntries("*.*", 2);
  EXPECT_TRUE(cut.tooMany);
  EXPECT_EQ(cut.entries.size(), 2u);
  fs::current_path(root_);
  DirectoryRead top = ReadDirectoryEntries("*.*");
  ASSERT_FALSE(top.entries.empty());
  EXPECT_NE(top.entries.back().name, "..");  // none at the drive root
  // The high word is the date, 0x0021: year 0 counted from 1980, month 1 (bits 5 to 8) and day 1.
  DosDateTime t = UnpackTime(0x00210000);
  EXPECT_EQ(t.year * 10000 + t.month * 100 + t.day, 19800101);
}

TEST_F(DosFiles, DirectoryTree) {
  // Six entries: the "Drives" line, one for each of C:\, A and B on the path, then the two
  // subdirectories. The current one is B, at index 3.
  DirTree t = BuildDirTree("C:\\A\\B", {"X", "Y"});
  ASSERT_EQ(t.entries.size(), 6u);
  EXPECT_EQ(t.entries[0].displayText, "Drives");
  EXPECT_EQ(t.entries[1].displayText, "└─┬C:\\"_cp);
  EXPECT_EQ(t.entries[2].displayText, "  └─┬A"_cp);
  EXPECT_EQ(t.entries[3].displayText, "    └─┬B"_cp);
  EXPECT_EQ(t.entries[4].displayText, "      └┬─X"_cp);
  EXPECT_EQ(t.entries[5].displayText, "       └─Y"_cp);
  EXPECT_EQ(t.entries[3].directory, "C:\\A\\B");
  EXPECT_EQ(t.entries[5].directory, "C:\\A\\B\\Y");
  EXPECT_EQ(t.cur, 3);
  // No subdirectories: the path line of the directory closes the tree.
  DirTree leaf = BuildDirTree("C:\\A", {});
  EXPECT_EQ(leaf.entries.back().displayText, "  └──A"_cp);
  DirTree one = BuildDirTree("C:\\", {"Q"});
  EXPECT_EQ(one.entries.back().displayText, "  └──Q"_cp);
  EXPECT_EQ(one.entries.back().directory, "C:\\Q");
  // The drives start at index 1, so C, the third letter, is both the last entry and the current
  // one.
  DirTree drives = BuildDriveTree({'A', 'B', 'C'}, 'C');
  ASSERT_EQ(drives.entries.size(), 4u);
  EXPECT_EQ(drives.entries[1].displayText, "└┬─A"_cp);
  EXPECT_EQ(drives.entries[2].displayText, " ├─B"_cp);
  EXPECT_EQ(drives.entries[3].displayText, " └─C"_cp);
  EXPECT_EQ(drives.entries[3].directory, "C:\\");
  EXPECT_EQ(drives.cur, 3);
  // From the disk.
  DirTree disk = ReadDirTree("C:\\A\\B");
  EXPECT_EQ(disk.entries.size(), 6u);
  EXPECT_EQ(disk.entries[4].directory, "C:\\A\\B\\X");
}

}  // namespace
