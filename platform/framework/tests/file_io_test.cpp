// Whole-file reading and replacing through a temporary.
#include "framework/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;
using fw::SaveResult;

namespace {

// Checks whole-file saving and loading against real files in a fresh temporary directory that each
// test owns. The first test follows one file through a save, a mode change and a save through a
// link; the second provokes failures and then proves the old bytes survived. TempDir's destructor
// clears up even when an ASSERT leaves the test early.
struct TempDir {
  fs::path dir;
  TempDir() {
    std::string t = (fs::temp_directory_path() / "fileioXXXXXX").string();
    dir = ::mkdtemp(t.data());
  }
  ~TempDir() {
    std::error_code ec;
    // Removing entries needs write permission on the directory, which a test may have taken away.
    // The error_code forms keep the destructor from throwing.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir, ec);
  }
};

TEST(FileIo, SaveReplacesKeepingModeAndLinks) {
  TempDir t;
  std::string path = (t.dir / "a.txt").string();
  // The explicit length 5 keeps the bytes after the embedded NUL.
  std::string bytes("a\0\xff\r\n", 5);
  ASSERT_EQ(fw::writeFileReplacing(path, bytes), SaveResult::Ok);
  std::string back;
  ASSERT_TRUE(fw::readFile(path, back));
  EXPECT_EQ(back, bytes);

  ::chmod(path.c_str(), 0640);
  // The relative target resolves from the link's own directory, so it names the file at path.
  fs::create_symlink("a.txt", t.dir / "link");
  ASSERT_EQ(fw::writeFileReplacing((t.dir / "link").string(), "new"), SaveResult::Ok);
  EXPECT_TRUE(fs::is_symlink(t.dir / "link"));
  ASSERT_TRUE(fw::readFile(path, back));
  EXPECT_EQ(back, "new");
  struct stat st {};
  ::stat(path.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // No temporary is left beside the file.
  EXPECT_EQ(std::distance(fs::directory_iterator(t.dir), fs::directory_iterator()), 2);
}

TEST(FileIo, FailuresLeaveTheOldFile) {
  TempDir t;
  std::string path = (t.dir / "keep.txt").string();
  ASSERT_EQ(fw::writeFileReplacing(path, "old"), SaveResult::Ok);
  std::string back;
  EXPECT_FALSE(fw::readFile((t.dir / "missing").string(), back));
  EXPECT_FALSE(fw::readFile(t.dir.string(), back));
  EXPECT_EQ(fw::writeFileReplacing((t.dir / "no" / "x").string(), "x"),
            SaveResult::CreateError);
  EXPECT_EQ(fw::writeFileReplacing(t.dir.string(), "x"), SaveResult::CreateError);
  if (::geteuid() != 0) {  // root writes anywhere
    // The directory loses write permission, not the file: keep.txt could still be written in
    // place, but no new entry can be made beside it.
    fs::permissions(t.dir, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(fw::writeFileReplacing(path, "new"), SaveResult::CreateError);
    fs::permissions(t.dir, fs::perms::owner_write, fs::perm_options::add);
  }
  ASSERT_TRUE(fw::readFile(path, back));
  EXPECT_EQ(back, "old");
}

}  // namespace
