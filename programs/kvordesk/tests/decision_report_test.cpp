// The decision report against golden texts of the worked task for each
// method (written by tests/golden/report_ref.py from the formulas), and its
// one-condition form.
#include "decision_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "task_fixture.h"

namespace kvordesk {
namespace {

// Compares whole decision reports with stored texts, one per method, then checks selected lines of
// a one-condition task. Both tests enter a task, overwrite some labels in the accepted records,
// solve into a TKvor and build the report from it. Golden files are kept in UTF-8 and converted
// line by line to code page 866, the encoding of the report.
std::vector<std::string> goldenLines(int ocen) {
  std::ifstream f(std::string(SUITE_SOURCE_DIR) + "/tests/golden/report_ocen" +
                  std::to_string(ocen) + ".txt");
  std::vector<std::string> lines;
  for (std::string l; std::getline(f, l);) lines.push_back(pc::cp866::from_utf8(l));
  return lines;
}

std::vector<std::string> reportOf(const test::TaskText& t) {
  test::enter(t, false);
  // The labels go straight into the accepted records, so this must follow enter and precede the
  // report.
  setText(initTextAlt.Txt[1], pc::cp866::from_utf8("Второй"));
  setText(initTextKrit3.Txt[0], pc::cp866::from_utf8("Цена"));
  setText(initTextKrit3.Txt[1], pc::cp866::from_utf8("Вес"));
  TKvor k;
  EXPECT_EQ(solveTask(k), "");
  return decisionReport(k);
}

TEST(DecisionReport, MatchesGoldenTextForEachMethod) {
  for (uint16_t ocen = 0; ocen < 4; ++ocen) {
    test::TaskText t = test::taskB();
    t.ocen = ocen;
    std::vector<std::string> want = goldenLines(ocen), got = reportOf(t);
    // A golden file that cannot be opened yields no lines; stopping here tells that apart from a
    // wrong report.
    ASSERT_FALSE(want.empty());
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i)
      ASSERT_EQ(i < got.size() ? got[i] : "<none>", i < want.size() ? want[i] : "<none>")
          << "method " << ocen << " line " << i + 1;
  }
}

TEST(DecisionReport, OneConditionAndWideLines) {
  test::TaskText t = test::completeTask(1, 2, 9);
  t.values[0][0] = "12345";  // wider than its column
  test::enter(t, false);
  // 127 characters is the longest text a 128-byte field holds beside its zero.
  setText(initTextAlt.Txt[0], std::string(127, 'a'));
  TKvor k;
  ASSERT_EQ(solveTask(k), "");
  std::vector<std::string> r = decisionReport(k);
  auto has = [&](std::string_view s) { return std::find(r.begin(), r.end(), s) != r.end(); };
  auto at = [&](std::string_view s) { return std::find(r.begin(), r.end(), s) - r.begin(); };
  using namespace pc::literals;
  EXPECT_TRUE(has(" A1 - " + std::string(127, 'a')));
  EXPECT_TRUE(has(" U1"));  // no probability
  EXPECT_TRUE(has("Расчет комплексных оценок:"_cp));
  EXPECT_FALSE(has("Расчет комплексных оценок в диапазоне условий:"_cp));
  EXPECT_FALSE(has("Вероятности внешних условий известны:"_cp));
  // The value block's heading is an empty line before the S header of 74 columns.
  auto s = at("        S1      S2      S3      S4      S5      S6      S7      S8      S9");
  // When nothing matches, at returns the size of r, so this must hold before r is indexed around
  // s.
  ASSERT_LT(s, static_cast<long>(r.size()));
  EXPECT_EQ(r[s - 1], "");
  EXPECT_EQ(r[s - 2], "");
  EXPECT_EQ(r[s - 3], "");
  EXPECT_EQ(r[s - 4], "Оценки альтернатив по критериям"_cp);
  EXPECT_EQ(r[s + 2],
            " K2    1.000   2.000   3.000   4.000   5.000   6.000   7.000   8.000   9.000");
  // Columns are 8 wide, but 12345.000 needs 9, so with a blank before it the value takes 10 and is
  // not cut.
  EXPECT_EQ(r[s + 1].substr(0, 4 + 10), " K1  12345.000");
}

}  // namespace
}  // namespace kvordesk
