// The new-model sizes, the grammar of a data cell, the grid's validation and
// the report file the save dialog writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "datasets.h"
#include "voradex/report_file.h"

namespace voradex {
namespace {

namespace fs = std::filesystem;

// The first failing check decides the message: unusable numbers, then the factors, then the
// samples. 0 samples with 5 factors is therefore incomplete, and 11 with 5 complains of the
// factors although the samples are out of range too. The least number of samples depends on the
// factors: 3 pass with one factor but not with two.
TEST(NewModel, SizesAreCheckedInTheDialogsOrder) {
  struct Case {
    const char* samples;
    const char* factors;
    std::optional<Message> message;  // nothing: accepted
  };
  const Case cases[] = {
      {"3", "1", std::nullopt},
      {"6", "4", std::nullopt},
      {"10", "4", std::nullopt},
      {"", "1", messages::SizesIncomplete()},
      {"3", "", messages::SizesIncomplete()},
      {"3", "0", messages::SizesIncomplete()},
      {"x", "1", messages::SizesIncomplete()},
      {"5", "-1", messages::SizesIncomplete()},
      {"-3", "1", messages::SizesIncomplete()},
      {"0", "5", messages::SizesIncomplete()},
      {"6", "5", messages::TooManyFactors()},
      {"11", "5", messages::TooManyFactors()},
      {"3", "2", messages::SamplesOutOfRange()},
      {"11", "1", messages::SamplesOutOfRange()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.samples) + " samples, " + c.factors + " factors");
    auto r = CheckModelSizes(c.samples, c.factors);
    if (c.message) {
      ASSERT_TRUE(std::holds_alternative<Message>(r));
      EXPECT_EQ(std::get<Message>(r), *c.message);
    } else {
      ASSERT_TRUE(std::holds_alternative<ModelSizes>(r));
      // atoi is enough here, because a text that was accepted is a plain number.
      EXPECT_EQ(std::get<ModelSizes>(r).Samples, std::atoi(c.samples));
      EXPECT_EQ(std::get<ModelSizes>(r).Factors, std::atoi(c.factors));
    }
  }
  EXPECT_EQ(messages::SamplesOutOfRange().Lines, 3);
  EXPECT_EQ(messages::SamplesOutOfRange().Kind, kInformation);
  EXPECT_EQ(messages::SizesIncomplete().Kind, kError);
}

TEST(NewModel, ResetClearsTheTableAndTheValueTexts) {
  Model m;
  ASSERT_TRUE(testdata::Build(testdata::kE1, m).Built);
  m.ParamTexts[0] = "20";
  double a1 = m.Coefficients[1];
  // The factors come first in ModelSizes and the samples second, the reverse of the arguments of
  // CheckModelSizes.
  ResetModel(m, {2, 5});
  EXPECT_EQ(m.n(), 2);
  EXPECT_EQ(m.N(), 5);
  const TextTable empty;
  EXPECT_EQ(m.ModelTexts, empty);
  EXPECT_EQ(m.ModelValues, Table<double>{});
  EXPECT_EQ(m.ParamTexts[0], "");
  EXPECT_EQ(m.Coefficients[1], a1);  // until the next build
}

TEST(DataGrid, CellGrammar) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // A cell takes a sign, digits and one decimal point, but no exponent or decimal comma. Nine
  // characters pass and ten are refused; a cell in the model file likewise has room for nine after
  // its length byte.
  const Case cases[] = {
      {"1.5", 1.5},
      {"-2", -2.0},
      {"+3", 3.0},
      {"0", 0.0},
      {"123456789", 123456789.0},
      {"1e2", std::nullopt},
      {"1E2", std::nullopt},
      {"", std::nullopt},
      {"1,5", std::nullopt},
      {"abc", std::nullopt},
      {"1.2.3", std::nullopt},
      {"-", std::nullopt},
      {"1234567890", std::nullopt},
  };
  // The comparison is exact. That works because these values fit the 40 significant bits of a
  // 6-byte real unrounded; 123456789 needs 27.
  for (const auto& c : cases) EXPECT_EQ(ParseCell(c.text), c.value) << '"' << c.text << '"';
  // Numbers are kept as 6-byte reals: 0.1 reads back as the stored value.
  EXPECT_EQ(*ParseCell("0.1"), 0.10000000000002274);
}

TEST(DataGrid, AWrongCellLeavesTheModelUnchanged) {
  Model m;
  ASSERT_TRUE(testdata::Build(testdata::kE1, m).Built);
  const Model before = m;
  // Rows and columns count from 0 and column 0 is y: an empty y in the first sample, an exponent
  // in the third x, a decimal comma in the second x. The same model serves the three rounds, so a
  // change left by one would also show in the next.
  for (auto [row, col, text] : {std::tuple{0, 0, ""}, {2, 1, "1e2"}, {1, 1, "2,0"}}) {
    TextTable grid = testdata::Grid(testdata::kE1);
    grid[row][col] = text;
    auto r = BuildFromTable(m, grid);
    EXPECT_FALSE(r.Built);
    EXPECT_EQ(r.Failure, messages::BadCells());
    EXPECT_FALSE(r.TableReplaced);
    EXPECT_EQ(m.ModelTexts, before.ModelTexts);
    EXPECT_EQ(m.Coefficients, before.Coefficients);
  }
  // Hidden columns and rows beyond the sizes are not read.
  TextTable grid = testdata::Grid(testdata::kE1);
  // E1 has one factor and three samples, so only columns 0 and 1 of rows 0 to 2 are in use; both
  // junk cells lie outside.
  grid[0][2] = "junk";
  grid[5][0] = "junk";
  EXPECT_TRUE(BuildFromTable(m, grid).Built);
}

// Unlike a wrong cell, a failure in the computation comes after the new table has been stored.
// TableReplaced tells the two apart, and a caller must not take Built == false to mean that the
// model is as it was.
TEST(DataGrid, ARefusedBuildHasReplacedTheTable) {
  Model m;
  ASSERT_TRUE(testdata::Build(testdata::kE1, m).Built);
  TextTable grid = testdata::Grid(testdata::kE1);
  grid[2][0] = "6";  // y = 2, 4, 6: exactly linear
  auto r = BuildFromTable(m, grid);
  EXPECT_FALSE(r.Built);
  EXPECT_TRUE(r.TableReplaced);
  EXPECT_EQ(m.ModelTexts[2][0], "6");
  EXPECT_EQ(m.ModelValues[2][0], 6);
}

// Binary mode keeps the CR LF pairs as they are on disk. A file that cannot be opened reads as an
// empty string.
std::string Slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST(ReportFile, CreateReplacesAndAppendAdds) {
  auto dir = fs::temp_directory_path() / ("voradex-report-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto path = (dir / "REPORT.TXT").string();
  const std::vector<std::string> lines = {"", "A0 = 1.00", "\xFA\xFD"};
  // Each line ends in CR LF, the last one included, and the empty first line is just that pair.
  // Bytes above 0x7F pass through unchanged.
  const std::string text = "\r\nA0 = 1.00\r\n\xFA\xFD\r\n";
  EXPECT_EQ(ReportFileText(lines), text);

  // Append needs a file that is already there; it reports an open error and does not create one.
  EXPECT_EQ(SaveReport(path, lines, ReportSaveMode::Append), messages::ReportOpenError());
  EXPECT_FALSE(fs::exists(path));
  std::ofstream(path) << "old";
  // SaveReport returns a message on failure and nothing on success, hence ASSERT_FALSE for a good
  // save.
  ASSERT_FALSE(SaveReport(path, lines, ReportSaveMode::Create));
  EXPECT_EQ(Slurp(path), text);
  ASSERT_FALSE(SaveReport(path, lines, ReportSaveMode::Append));
  EXPECT_EQ(Slurp(path), text + text);
  // Create makes the file but not a missing directory on the way to it.
  EXPECT_EQ(SaveReport((dir / "no" / "R.TXT").string(), lines, ReportSaveMode::Create),
            messages::ReportOpenError());
  EXPECT_EQ(SaveReport("", lines, ReportSaveMode::Create), messages::ReportOpenError());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace voradex
