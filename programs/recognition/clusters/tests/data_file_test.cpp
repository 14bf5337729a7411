// The data file: numbers across lines, separators, exponents, the end mark,
// short and bad files, values out of range, and finding the typed name.
#include "data_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "pc/cp866.h"

namespace clusters {
namespace {

using Status = DataFileResult::Status;
using namespace pc::literals;

DataFileResult Read(const std::string& text, int n, int N) {
  std::istringstream in(text);
  return ReadDataValues(in, n, N);
}

std::vector<double> Values(const DataFileResult& r, int n, int N) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < N; ++j) v.push_back(r.X[i][j]);
  return v;
}

TEST(DataFile, TextsTable) {
  struct Case {
    std::string text;
    int n, N;
    Status status;
    int count, position;
    std::vector<double> values;
  };
  const std::string long_number = std::string(63, '0') + "7";
  const Case cases[] = {
      {"1 2\n3 4", 2, 2, Status::kRead, 4, 0, {1, 2, 3, 4}},
      {"-1.5e1 +2.25E-1 .5 6.", 2, 2, Status::kRead, 4, 0, {-15, 0.225, 0.5, 6}},
      {"1 2 3 4 5 x", 2, 2, Status::kRead, 4, 0, {1, 2, 3, 4}},  // the rest is not read
      {"1 2 3", 2, 2, Status::kRead, 3, 0, {1, 2, 3, 0}},        // short: zero-filled
      {"", 2, 2, Status::kRead, 0, 0, {0, 0, 0, 0}},
      {"1 2\x1a 3 4", 2, 2, Status::kRead, 2, 0, {1, 2, 0, 0}},
      {"1\x01\x1f"
       "2\v3\f4",
       2,
       2,
       Status::kRead,
       4,
       0,
       {1, 2, 3, 4}},
      {long_number + " 1 1 1", 2, 2, Status::kRead, 4, 0, {7, 1, 1, 1}},
      {"1e-40 -1.7014e38 1.7014e38 0", 2, 2, Status::kRead, 4, 0, {0, -1.7014e38, 1.7014e38, 0}},
      {"1 2 x 4", 2, 2, Status::kNotNumber, 0, 3, {0, 0, 0, 0}},
      {"1 2 3,5 4", 2, 2, Status::kNotNumber, 0, 3, {0, 0, 0, 0}},
      {"1 - 3 4", 2, 2, Status::kNotNumber, 0, 2, {0, 0, 0, 0}},
      {"1 1e 3 4", 2, 2, Status::kNotNumber, 0, 2, {0, 0, 0, 0}},
      {"1.2.3", 2, 2, Status::kNotNumber, 0, 1, {0, 0, 0, 0}},
      {"1 \x8f 3", 2, 2, Status::kNotNumber, 0, 2, {0, 0, 0, 0}},
      {long_number + "0 1 1 1", 2, 2, Status::kNotNumber, 0, 1, {0, 0, 0, 0}},
      {"1 2 3 1.8e38", 2, 2, Status::kOutOfRange, 0, 4, {0, 0, 0, 0}},
      {"-2e38", 2, 2, Status::kOutOfRange, 0, 1, {0, 0, 0, 0}},
      {"1 1e400", 2, 2, Status::kOutOfRange, 0, 2, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DataFileResult r = Read(c.text, c.n, c.N);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.count, c.count);
    EXPECT_EQ(r.position, c.position);
    EXPECT_EQ(Values(r, c.n, c.N), c.values);
  }
}

TEST(DataFile, FixturesReadTheSameWhateverTheLayout) {
  const std::string dir = SUITE_SOURCE_DIR "/tests/data/";
  struct Case {
    const char* file;
    Status status;
    int count, position;
  };
  for (const Case& c :
       {Case{"spectrum4.txt", Status::kRead, 8, 0}, Case{"spread.txt", Status::kRead, 8, 0},
        Case{"short.txt", Status::kRead, 3, 0}, Case{"bad.txt", Status::kNotNumber, 0, 3}}) {
    SCOPED_TRACE(c.file);
    std::optional<std::string> bytes = ReadDataFile(dir + c.file);
    ASSERT_TRUE(bytes);
    std::istringstream in(*bytes);
    DataFileResult r = ReadDataValues(in, 4, 2);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.count, c.count);
    EXPECT_EQ(r.position, c.position);
    if (c.count == 8) {
      EXPECT_EQ(Values(r, 4, 2), std::vector<double>({0, 0, 1, 0, 10, 0, 11, 0}));
    }
  }
}

TEST(DataFile, FindsTheTypedNameOrNothing) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("clusters-find-" + std::to_string(::getpid()));
  fs::create_directories(dir / "sub");
  std::ofstream(dir / "DATA.TXT") << "1";
  std::ofstream(dir / "данные.txt") << "2";
  const std::string d = dir.string() + "/";
  EXPECT_EQ(ReadDataFile(d + "DATA.TXT"), "1");
  EXPECT_EQ(ReadDataFile(d + "data.txt"), "1");
  EXPECT_EQ(ReadDataFile(std::string(d) + std::string("ДАННЫЕ.TXT"_cp)), "2");
  EXPECT_FALSE(ReadDataFile(""));
  EXPECT_FALSE(ReadDataFile(d + "sub"));
  EXPECT_FALSE(ReadDataFile(d));
  EXPECT_FALSE(ReadDataFile(d + "missing.txt"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace clusters
