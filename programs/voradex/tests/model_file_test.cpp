// The model file: the worked example's bytes laid out by hand, the round
// trip, the files the reader refuses, and the commands a load restores.
#include "voradex/model_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "datasets.h"
#include "rtl/real48.h"
#include "voradex/commands.h"

namespace voradex {
namespace {

namespace fs = std::filesystem;

// The commands of a built model with one factor. 132 and 133 belong here only because there is a
// single factor; with two, a load drops them.
fw::TCommandSet BuiltOneFactorCommands() {
  fw::TCommandSet s;
  for (uint16_t c : {101, 102, 103, 104, 105, 107, 108, 111, 113, 114, 115, 116, 121, 122, 132, 133,
                     134, 141, 142})
    s += c;
  return s;
}

// Overwrites in place, so the buffer keeps its size as long as the bytes end within it.
void Put(std::string& b, size_t at, std::string_view bytes) { b.replace(at, bytes.size(), bytes); }
void PutReal(std::string& b, size_t at, double v) {
  auto r = rtl::Real48::encode(v);
  Put(b, at, std::string_view(reinterpret_cast<const char*>(r.data()), 6));
}

// E1 as the layout gives it, field by field.
std::string WorkedExampleFile(const Model& m) {
  // The blocks follow without gaps: signature to 21, two 16-bit sizes to 25, 50 cell texts of 10
  // bytes to 525, 50 reals of 6 bytes to 825, five means to 855, five value texts to 905, five
  // variances to 935, and a 32-byte command set to 967. What is not written below stays zero.
  std::string b(967, '\0');
  // A length byte of 0x14, which is 20, and then the 20 characters.
  Put(b, 0, "\x14VORADEX.1.0.MDL.DATA");
  // The samples come first, 3, then the factors, 1, both low byte first.
  Put(b, 21, std::string("\x03\x00\x01\x00", 4));
  const char* texts[3][2] = {{"2", "1"}, {"4", "2"}, {"7", "3"}};
  // The first byte is the exponent plus 129 and the last holds the sign and the top bits of the
  // fraction. For 7 = 1.75 * 2^2 that is 0x83 and 0x60; for 3 = 1.5 * 2^1 it is 0x82 and 0x40.
  const char* reals[3][2] = {{"\x82\0\0\0\0\0", "\x81\0\0\0\0\0"},
                             {"\x83\0\0\0\0\0", "\x82\0\0\0\0\0"},
                             {"\x83\0\0\0\0\x60", "\x82\0\0\0\0\x40"}};
  for (int j = 0; j < 3; ++j) {
    for (int c = 0; c < 2; ++c) {
      // Rows are five cells wide whatever the number of factors, so y of the third row is cell 10:
      // its text is at 125 and its real at 585.
      Put(b, 25 + (j * 5 + c) * 10, std::string("\x01") + texts[j][c]);
      Put(b, 525 + (j * 5 + c) * 6, std::string_view(reals[j][c], 6));
    }
  }
  for (int c = 0; c < 2; ++c) {
    PutReal(b, 825 + c * 6, m.ColumnMeans[c]);
    PutReal(b, 905 + c * 6, m.ColumnVariances[c]);
  }
  // Two literals, because a hex escape takes as many digits as follow: "\x014" would be the single
  // byte 0x14.
  Put(b, 855 + 10,
      "\x01"
      "4");  // the X text of the last use
  // The command set starts at 935 with one bit per command, lowest bit first, so command 101 is
  // bit 5 of byte 12, at 947. 101, 102 and 103 give 0xE0 there; 104, 105, 107, 108 and 111 give
  // 0x9B in the next byte.
  Put(b, 947, "\xE0\x9B\x1E\x06\x70\x60");
  return b;
}

Model WorkedExample() {
  Model m;
  EXPECT_TRUE(testdata::Build(testdata::kE1, m).Built);
  m.ParamTexts[1] = "4";
  m.ParamValues[1] = 4;
  return m;
}

TEST(ModelFile, WorkedExampleBytes) {
  Model m = WorkedExample();
  std::string bytes = EncodeModelFile(m, BuiltOneFactorCommands());
  EXPECT_EQ(bytes.size(), kModelFileSize);
  EXPECT_EQ(bytes, WorkedExampleFile(m));
  EXPECT_EQ(static_cast<uint8_t>(bytes[825]), 0x83);  // mean of y, 4.33 = 1.08 * 2^2
}

TEST(ModelFile, TheSeedWrittenElsewhereIsTheSameFile) {
  // tests/fuzz/model/e1.mdl was written by a script of its own from the layout.
  std::ifstream f(std::string(SUITE_SOURCE_DIR) + "/tests/fuzz/model/e1.mdl", std::ios::binary);
  std::string seed((std::istreambuf_iterator<char>(f)), {});
  // Built without the value text that WorkedExample adds, so the seed's value texts are empty. A
  // seed file that is not found reads as an empty string and fails the comparison.
  Model m;
  ASSERT_TRUE(testdata::Build(testdata::kE1, m).Built);
  EXPECT_EQ(EncodeModelFile(m, BuiltOneFactorCommands()), seed);
}

TEST(ModelFile, RoundTrip) {
  for (const auto* set : {&testdata::kE1, &testdata::kC2, &testdata::kD}) {
    SCOPED_TRACE(set->name);
    Model m;
    ASSERT_TRUE(testdata::Build(*set, m).Built);
    // Only the texts are set. The layout has no place for the parsed values, so the -2 expected in
    // ParamValues below must come from reading the text during the load.
    m.ParamTexts = {"12", "1.5", "-2", "", ""};
    // The same set goes with two and four factors as well, since encoding and decoding carry it as
    // given; fitting it to the model is the job of CommandsAfterLoad.
    fw::TCommandSet cmds = BuiltOneFactorCommands();
    std::string bytes = EncodeModelFile(m, cmds);
    auto loaded = DecodeModelFile(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->Built);
    EXPECT_EQ(loaded->SavedCommands, cmds);
    const Model& r = loaded->Record;
    EXPECT_EQ(r.n(), m.n());
    EXPECT_EQ(r.N(), m.N());
    EXPECT_EQ(r.ModelTexts, m.ModelTexts);
    EXPECT_EQ(r.ModelValues, m.ModelValues);
    EXPECT_EQ(r.ColumnMeans, m.ColumnMeans);
    EXPECT_EQ(r.ColumnVariances, m.ColumnVariances);
    EXPECT_EQ(r.ParamTexts, m.ParamTexts);
    EXPECT_EQ(r.ParamValues[2], -2);
    // Coefficients, t values and F are not in the file. They agree because decoding builds the
    // model again from the stored table.
    EXPECT_EQ(r.Coefficients, m.Coefficients);
    EXPECT_EQ(r.TValues, m.TValues);
    EXPECT_EQ(r.F, m.F);
    EXPECT_EQ(EncodeModelFile(r, loaded->SavedCommands), bytes);
  }
}

TEST(ModelFile, RefusedFiles) {
  const std::string good = EncodeModelFile(WorkedExample(), BuiltOneFactorCommands());
  struct Case {
    const char* name;
    std::string bytes;
  };
  auto with = [&](size_t at, std::string_view b) {
    std::string s = good;
    Put(s, at, b);
    return s;
  };
  // Offset 21 holds the samples and 23 the factors. The bad cell text is cell 7, the third column
  // of the second row, which a one-factor model does not use, so unused cells are checked too. The
  // variance turns negative through the sign bit in the last byte of its real.
  const Case cases[] = {
      {"empty", ""},
      {"signature only", good.substr(0, 21)},
      {"one byte short", good.substr(0, 966)},
      {"one byte long", good + '\0'},
      {"length byte not 20", with(0, "\x13")},
      {"another signature", with(8, "2")},
      {"no factors", with(23, std::string("\0\0", 2))},
      {"five factors", with(23, std::string("\x05\0", 2))},
      {"negative factors", with(23, "\xFF\xFF")},
      {"too few samples", with(21, std::string("\x02\0", 2))},
      {"eleven samples", with(21, std::string("\x0B\0", 2))},
      {"a cell text of 10 characters", with(25 + 10 * 7, "\x0A")},
      {"a value text of 200 characters", with(855, "\xC8")},
      {"a negative variance", with(905 + 5, "\x80")},
  };
  auto dir = fs::temp_directory_path() / ("voradex-refused-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(DecodeModelFile(c.bytes));
    auto path = (dir / "BAD.MDL").string();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(path, std::ios::binary) << c.bytes;
    auto r = ReadModelFile(path, fw::TCommandSet{});
    ASSERT_TRUE(std::holds_alternative<Message>(r));
    EXPECT_EQ(std::get<Message>(r), messages::NotModelFile());
  }
  // A file that cannot be read gets a different message from one that is read and refused.
  auto missing = ReadModelFile((dir / "NONE.MDL").string(), fw::TCommandSet{});
  EXPECT_EQ(std::get<Message>(missing), messages::LoadError());
  fs::remove_all(dir);
}

TEST(ModelFile, LoadRestoresOnlyWhatTheModelCanServe) {
  fw::TCommandSet current;
  current += 1;  // a framework command, not the file's business
  current += 141;
  fw::TCommandSet saved = BuiltOneFactorCommands();
  // Command 2 is in the saved set but not in the current one, so it would show up after the load
  // if the file could switch framework commands.
  saved += 2;

  // A built one-factor model: its commands as saved, the framework's as they were.
  auto r = CommandsAfterLoad(current, saved, true, 1);
  EXPECT_TRUE(r.has(1));
  EXPECT_FALSE(r.has(2));
  EXPECT_TRUE(r.has(141));  // outside the model groups: kept from the current set
  for (uint16_t c : {103, 104, 111, 113, 114, 115, 116, 121, 122, 132, 133, 134})
    EXPECT_TRUE(r.has(c)) << c;

  // Several factors: never the search of X.
  r = CommandsAfterLoad(current, saved, true, 2);
  EXPECT_FALSE(r.has(132));
  EXPECT_FALSE(r.has(133));
  EXPECT_TRUE(r.has(134));

  // A table that does not compute loads as created, not built.
  r = CommandsAfterLoad(current, saved, false, 1);
  EXPECT_TRUE(r.has(103));
  EXPECT_TRUE(r.has(111));
  for (uint16_t c : {113, 114, 115, 116, 121, 122, 132, 133, 134}) EXPECT_FALSE(r.has(c)) << c;

  // A model saved before its build loads unbuilt.
  fw::TCommandSet created;
  // This set has the table and build commands but not those of a built model, so the table
  // computing again is not enough to enable them.
  EnableAfterNewModel(created);
  r = CommandsAfterLoad(current, created, true, 1);
  EXPECT_TRUE(r.has(111));
  EXPECT_FALSE(r.has(113));
}

TEST(ModelFile, ATamperedTableLoadsUnbuilt) {
  Model m = WorkedExample();
  std::string bytes = EncodeModelFile(m, BuiltOneFactorCommands());
  // Cells 5 and 10 are y of the second and third rows, and 0x82 is 2, the value the first row
  // already has. The cell texts still say 4 and 7, so the rebuild must be working from the stored
  // reals.
  Put(bytes, 525 + 5 * 6, std::string("\x82\0\0\0\0\0", 6));   // y of row 2 becomes 2
  Put(bytes, 525 + 10 * 6, std::string("\x82\0\0\0\0\0", 6));  // and of row 3: y constant
  auto r = ReadModelFile("", fw::TCommandSet{});
  EXPECT_EQ(std::get<Message>(r), messages::LoadError());
  auto loaded = DecodeModelFile(bytes);
  // The sizes and signature are still valid, so the file is accepted; the failed computation shows
  // only in Built.
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(loaded->Built);
  auto cmds = CommandsAfterLoad({}, loaded->SavedCommands, loaded->Built, 1);
  EXPECT_FALSE(cmds.has(kCmUseModel));
  EXPECT_TRUE(cmds.has(kCmBuildModel));
}

TEST(ModelFile, WriteAndReadOnDisk) {
  auto dir = fs::temp_directory_path() / ("voradex-mdl-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto path = (dir / "E1.MDL").string();
  Model m = WorkedExample();
  // As with SaveReport, a returned message means failure and nothing means the file was written.
  ASSERT_FALSE(WriteModelFile(path, m, BuiltOneFactorCommands()));
  EXPECT_EQ(fs::file_size(path), kModelFileSize);
  auto r = ReadModelFile(path, fw::TCommandSet{});
  ASSERT_TRUE(std::holds_alternative<LoadOutcome>(r));
  EXPECT_EQ(std::get<LoadOutcome>(r).Loaded.Record.Coefficients, m.Coefficients);
  EXPECT_TRUE(std::get<LoadOutcome>(r).Commands.has(kCmOptimizeNotMore));
  // A missing directory and an empty path give the same message, and neither throws.
  EXPECT_EQ(WriteModelFile((dir / "no" / "E1.MDL").string(), m, {}), messages::CreateError());
  EXPECT_EQ(WriteModelFile("", m, {}), messages::CreateError());
  fs::remove_all(dir);
}

// The steps work on one set in the order a session takes them, each building on the last. Starting
// from the full set shows that DisableModelGroups takes away the model's commands and leaves those
// listed first.
TEST(Commands, StatesOfTheModel) {
  fw::TCommandSet s = fw::TCommandSet::all();
  DisableModelGroups(s);
  for (uint16_t c : {101, 102, 105, 107, 108, 141, 142}) EXPECT_TRUE(s.has(c)) << c;
  for (uint16_t c : {103, 104, 111, 113, 114, 115, 116, 121, 122, 132, 133, 134})
    EXPECT_FALSE(s.has(c)) << c;
  EnableAfterNewModel(s);
  for (uint16_t c : {103, 104, 111}) EXPECT_TRUE(s.has(c)) << c;
  EXPECT_FALSE(s.has(113));
  EnableAfterBuild(s, 2);
  for (uint16_t c : {113, 114, 115, 116, 121, 122, 134}) EXPECT_TRUE(s.has(c)) << c;
  EXPECT_FALSE(s.has(132));
  EXPECT_FALSE(s.has(133));
  EnableAfterBuild(s, 1);
  EXPECT_TRUE(s.has(132));
  EXPECT_TRUE(s.has(133));
  // A failed build withdraws the commands that need results but keeps 111, so the table can be
  // corrected and built again.
  DisableAfterFailedBuild(s);
  EXPECT_TRUE(s.has(111));
  EXPECT_FALSE(s.has(116));
  EXPECT_FALSE(s.has(132));
}

}  // namespace
}  // namespace voradex
