// The data file: its byte layout, the round trip, refusal of every kind of
// bad file with the model untouched, and saving through a temporary.
#include "data_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

namespace altvyb {
namespace {

namespace fs = std::filesystem;

// Tests the data file in two layers: the encoder and decoder on byte vectors, then saving and
// loading on disk. real_at and put_real handle a stored float as four little-endian bytes at a
// given offset, so the layout is checked without help from the encoder. Sample supplies a valid
// model, which the tests encode, inspect or spoil, and decode again. The disk tests work in a
// temporary current directory set up and removed by their fixture, so they can use bare file
// names.
float real_at(const std::vector<uint8_t>& b, size_t off) {
  uint32_t u = b[off] | b[off + 1] << 8 | b[off + 2] << 16 | uint32_t(b[off + 3]) << 24;
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}

// The inverse of real_at. It overwrites bytes in place, so the vector must already reach off + 4.
void put_real(std::vector<uint8_t>& b, size_t off, float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  for (int i = 0; i < 4; ++i) b[off + i] = static_cast<uint8_t>(u >> (8 * i));
}

// Values sit in first and last cells of the arrays, so a wrong stride or offset shows up. The
// model must stay valid for DecodeFile: the two preferences of 0.5 add up to 1, as mirrored cells
// have to.
VRK Sample() {
  VRK m;
  m.nUsl = 2;
  m.nAlter = 3;
  m.nKrit = 2;
  m.flKrit = m.flUsl = 1;
  m.Pusl[0] = 0.25f;
  m.Pusl[1] = 0.75f;
  m.BinPred[0][1] = 0.5f;
  m.BinPred[1][0] = 0.5f;
  // Outside the two variants, two criteria and three alternatives in use: the file carries whole
  // arrays, whatever the counts say.
  m.VecO[4][8][8] = 999.99f;
  m.VecO[1][0][2] = 12.5f;
  m.KritOgr[1][0] = 1;
  m.KritOgr[1][1] = 50;
  m.KritOgr[8][2] = 7;
  std::strcpy(m.NaimKrit[0], "Cost");
  // 25 characters and the closing zero fill the 26 bytes of a name exactly.
  std::strcpy(m.NaimKrit[8], "1234567890123456789012345");
  std::strcpy(m.EdIzm[1], "kg");
  m.Wkrit[0] = m.Wkrit[1] = 0.5f;
  return m;
}

TEST(DataFile, LayoutAfterStart) {
  std::vector<uint8_t> b = EncodeFile(VRK{});
  ASSERT_EQ(b.size(), kFileSize);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 8), "VRK_FILE");
  EXPECT_EQ((std::vector<uint8_t>(b.begin() + 8, b.begin() + 14)),
            (std::vector<uint8_t>{1, 1, 1, 0, 0, 0}));
  // Preferences at 34: 0 above the diagonal, 1 below.
  EXPECT_EQ(real_at(b, 34 + 4 * (0 * 9 + 1)), 0);
  EXPECT_EQ(real_at(b, 34 + 4 * (1 * 9 + 0)), 1);
  EXPECT_EQ(real_at(b, 34 + 4 * (8 * 9 + 7)), 1);
}

// The offsets follow from the array sizes: five probabilities from 14 end at 34, 9 x 9 preferences
// at 358, five tables of 324 bytes at 1978, 9 x 3 constraints at 2086, nine names of 26 bytes at
// 2320 and nine units of 9 bytes at 2401, where the weights begin.
TEST(DataFile, EveryFieldAtItsOffset) {
  std::vector<uint8_t> b = EncodeFile(Sample());
  ASSERT_EQ(b.size(), kFileSize);
  EXPECT_EQ(b[8], 2);
  EXPECT_EQ(b[9], 3);
  EXPECT_EQ(b[10], 2);
  EXPECT_EQ(b[11], 1);  // flKrit
  EXPECT_EQ(b[12], 1);  // flUsl
  EXPECT_EQ(b[13], 0);  // flStr
  EXPECT_EQ(real_at(b, 14 + 4), 0.75f);
  EXPECT_EQ(real_at(b, 34 + 4 * 1), 0.5f);
  EXPECT_EQ(real_at(b, 358 + 324 * 1 + 4 * (0 * 9 + 2)), 12.5f);
  EXPECT_EQ(real_at(b, 1654 + 4 * 80), 999.99f);
  EXPECT_EQ(real_at(b, 1978 + 4 * (1 * 3 + 0)), 1);
  EXPECT_EQ(real_at(b, 1978 + 4 * (1 * 3 + 1)), 50);
  EXPECT_EQ(real_at(b, 1978 + 4 * (8 * 3 + 2)), 7);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[2086])), "Cost");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[2086 + 26 * 8])),
            "1234567890123456789012345");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[2320 + 9])), "kg");
  EXPECT_EQ(real_at(b, 2401 + 4), 0.5f);
}

TEST(DataFile, RoundTripTakesInputsAndClearsTheResultsFlag) {
  VRK got;
  got.flRasch = 1;
  got.Qpol[0][0] = 3;  // results are not in the file and stay
  ASSERT_TRUE(DecodeFile(EncodeFile(Sample()), got));
  // Comparing the encoded forms compares all stored fields at once, without listing them.
  EXPECT_EQ(EncodeFile(got), EncodeFile(Sample()));
  EXPECT_EQ(got.flRasch, 0);
  EXPECT_EQ(got.Qpol[0][0], 3);
}

TEST(DataFile, BadFilesAreRefusedAndChangeNothing) {
  using Bytes = std::vector<uint8_t>;
  // Each entry damages one thing in an otherwise valid file, so a refusal can be put down to that
  // one rule.
  struct Case {
    const char* what;
    std::function<void(Bytes&)> spoil;
  } cases[] = {
      {"short", [](Bytes& b) { b.resize(kFileSize - 1); }},
      {"longer", [](Bytes& b) { b.push_back(0); }},
      {"empty", [](Bytes& b) { b.clear(); }},
      {"signature", [](Bytes& b) { b[7] = 'e'; }},
      {"no condition variants", [](Bytes& b) { b[8] = 0; }},
      {"six condition variants", [](Bytes& b) { b[8] = 6; }},
      {"ten alternatives", [](Bytes& b) { b[9] = 10; }},
      {"no criteria", [](Bytes& b) { b[10] = 0; }},
      {"flag 2", [](Bytes& b) { b[13] = 2; }},
      {"NaN probability", [](Bytes& b) { put_real(b, 14, std::nanf("")); }},
      {"negative probability", [](Bytes& b) { put_real(b, 18, -0.5f); }},
      {"preference not mirrored", [](Bytes& b) { put_real(b, 34 + 4 * 18, 0.5f); }},
      {"preference 0.3",
       [](Bytes& b) {
         // Both mirrored cells change, (0,2) and (2,0), so they still add up to 1. What remains to
         // be refused is the value 0.3 itself.
         put_real(b, 34 + 4 * 2, 0.3f);
         put_real(b, 34 + 4 * 18, 0.7f);
       }},
      {"diagonal", [](Bytes& b) { put_real(b, 34 + 4 * 10, 1); }},
      {"infinite estimate", [](Bytes& b) { put_real(b, 1654 + 4 * 3, INFINITY); }},
      {"estimate beyond the editor", [](Bytes& b) { put_real(b, 358, 5000); }},
      {"direction 2", [](Bytes& b) { put_real(b, 1978, 2); }},
      {"negative worst", [](Bytes& b) { put_real(b, 1978 + 4, -1); }},
      {"name without its end", [](Bytes& b) { std::memset(&b[2086 + 26], 'A', 26); }},
      {"unit without its end", [](Bytes& b) { std::memset(&b[2320], 'k', 9); }},
      {"weight above 1", [](Bytes& b) { put_real(b, 2401 + 32, 1.5f); }},
  };
  const Bytes good = EncodeFile(Sample());
  for (auto& c : cases) {
    Bytes b = good;
    c.spoil(b);
    VRK m;
    // The flag is not part of the encoded bytes, so it needs its own check below to show that a
    // refused file leaves it alone.
    m.flRasch = 1;
    const Bytes before = EncodeFile(m);
    EXPECT_FALSE(DecodeFile(b, m)) << c.what;
    EXPECT_EQ(EncodeFile(m), before) << c.what;
    EXPECT_EQ(m.flRasch, 1) << c.what;
  }
}

// Gives each test an empty working directory; the process id in its name keeps runs at the same
// time apart.
class DataFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("altvyb-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    old = fs::current_path();
    fs::current_path(dir);
  }
  void TearDown() override {
    // The old directory is restored before the temporary one is removed, so the process is not
    // left in a deleted directory.
    fs::current_path(old);
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }
  static std::vector<uint8_t> read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  fs::path dir, old;
};

TEST_F(DataFileOnDisk, SavedFileLoadsUnderAnyCaseOfItsName) {
  ASSERT_EQ(SaveFile("TASK.DAT", Sample()), FileStatus::kOk);
  EXPECT_EQ(read("TASK.DAT"), EncodeFile(Sample()));
  // Saving the same name again replaces it whole, with no temporary left.
  ASSERT_EQ(SaveFile("TASK.DAT", Sample()), FileStatus::kOk);
  // One directory entry means that the second save left the target file and nothing beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
  VRK m;
  ASSERT_EQ(LoadFile("task.dat", m), FileStatus::kOk);
  EXPECT_EQ(EncodeFile(m), EncodeFile(Sample()));
}

// An absent file, an empty name, a missing directory and a directory in the file's place all count
// as no access; kNotData is kept for a file that opens but has the wrong content.
TEST_F(DataFileOnDisk, FailuresAreReported) {
  VRK m;
  EXPECT_EQ(LoadFile("absent.dat", m), FileStatus::kNoAccess);
  EXPECT_EQ(LoadFile("", m), FileStatus::kNoAccess);
  std::ofstream("foreign.dat") << "not a data file";
  EXPECT_EQ(LoadFile("foreign.dat", m), FileStatus::kNotData);
  EXPECT_EQ(SaveFile("", m), FileStatus::kNoAccess);
  EXPECT_EQ(SaveFile("no-such-dir/x.dat", m), FileStatus::kNoAccess);
  fs::create_directory("sub");
  EXPECT_EQ(SaveFile("sub", m), FileStatus::kNoAccess);
  EXPECT_TRUE(fs::is_directory("sub"));
}

TEST_F(DataFileOnDisk, AReadOnlyFileIsRefusedAndKept) {
  ASSERT_EQ(SaveFile("keep.dat", Sample()), FileStatus::kOk);
  fs::permissions("keep.dat", fs::perms::owner_read | fs::perms::group_read);
  // Refused whoever runs the program, as DOS refused it.
  EXPECT_EQ(SaveFile("KEEP.DAT", VRK{}), FileStatus::kNoAccess);
  EXPECT_EQ(read("keep.dat"), EncodeFile(Sample()));
  EXPECT_EQ(fs::status("keep.dat").permissions() & fs::perms::mask,
            fs::perms::owner_read | fs::perms::group_read);
  fs::permissions("keep.dat", fs::perms::owner_write, fs::perm_options::add);
}

// DecodeFile refuses a vector one byte too long, as the table of bad files shows, while LoadFile
// has to accept such a file. The tolerance therefore belongs to the reading from disk and not to
// the decoder.
TEST_F(DataFileOnDisk, WhatFollowsTheRecordIsNotRead) {
  std::vector<uint8_t> bytes = EncodeFile(Sample());
  bytes.push_back(0x1A);  // an editor's Ctrl-Z
  std::ofstream("ctrlz.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  VRK m;
  ASSERT_EQ(LoadFile("CTRLZ.DAT", m), FileStatus::kOk);
  EXPECT_EQ(EncodeFile(m), EncodeFile(Sample()));
}

}  // namespace
}  // namespace altvyb
