// The report lines against the worked example and the data sets: the build
// report, the check windows, and the use and optimisation results.
#include <gtest/gtest.h>

#include <cmath>

#include "datasets.h"
#include "screen_text.h"
#include "voradex/build_report.h"
#include "voradex/check_reports.h"
#include "voradex/model_use.h"
#include "voradex/use_reports.h"

namespace voradex {
namespace {

using testdata::Build;
using testdata::Screen;

// EXPECT is used because ASSERT can return only from a void function. After a failed build the
// test therefore goes on with the model as it was left, and the data set's name tells which one it
// was.
Model Built(const testdata::DataSet& d) {
  Model m;
  EXPECT_TRUE(Build(d, m).Built) << d.name;
  return m;
}

TEST(BuildReport, WorkedExample) {
  Report r = ReportBuildResults(Built(testdata::kE1));
  EXPECT_EQ(r.Title, Screen("Результаты построения модели"));
  EXPECT_EQ(r.Width, 600);
  EXPECT_EQ(r.Height, 300);
  // The equation sets the sign apart ("- 0.67") while the coefficient list keeps it attached
  // ("-0.67"). R is 0.99, yet the verdict is doubtful: three rows leave one degree of freedom, for
  // which the table value is 12.71.
  EXPECT_EQ(r.Lines, Screen({
                         "Заданные статистические данные модели:",
                         "",
                         "       y       x1 ",
                         "   ┌─    ─┐┌─    ─┐",
                         "N1 │ 2.00 ││ 1.00 │",
                         "N2 │ 4.00 ││ 2.00 │",
                         "N3 │ 7.00 ││ 3.00 │",
                         "   └─    ─┘└─    ─┘",
                         "",
                         "Результаты проверки линейной зависимости:",
                         "",
                         "Коэффициент корреляции: R = 0.99",
                         "Проверка по критерию Стьюдента: T = 8.66 < Tтабл = 12.71",
                         "Вывод: возможно зависимость отсутствует или нелинейна.",
                         "",
                         "Полученная система уравнений для определения коэффициентов модели:",
                         "",
                         " 3.00·A0 +  6.00·A1 = 13.00",
                         " 6.00·A0 + 14.00·A1 = 31.00",
                         "",
                         "Вычисленные значения коэффициентов модели:",
                         "",
                         "A0 = -0.67  A1 = 2.50  ",
                         "",
                         "Полученное уравнение модели:",
                         "",
                         "Y = - 0.67 + 2.50·X1",
                     }));
}

TEST(BuildReport, SeveralFactors) {
  Model c2 = Built(testdata::kC2);
  auto table = ReportDataTable(c2);
  EXPECT_EQ(table[0], Screen("       y        x1   x2  "));
  EXPECT_EQ(table[2], Screen("N1 │  3.10 ││ 1.00  2.00 │"));
  EXPECT_EQ(ReportNormalEquations(c2), Screen({"  6.00·A0 + 21.00·A1 + 21.00·A2 =  42.30",
                                               " 21.00·A0 + 91.00·A1 + 88.00·A2 = 176.60",
                                               " 21.00·A0 + 88.00·A1 + 91.00·A2 = 176.70"}));
  // Six data rows push the text three lines down from the worked example, where the criterion
  // stands at index 12 and the verdict at 13.
  auto lines = ReportBuildResults(c2).Lines;
  EXPECT_EQ(lines[15], Screen("Проверка по критерию Фишера: F = 144.46 > Fтабл = 9.55"));
  EXPECT_EQ(lines[16], Screen("Вывод: есть линейная зависимость."));

  Model d = Built(testdata::kD);
  table = ReportDataTable(d);
  // The tenth label takes the blank of the others, so the line stays in place.
  EXPECT_EQ(table[11], Screen("N10│ 31.20 ││ 10.00  8.00  7.00  3.00 │"));
  // The bracket must start at the same position for N9 and N10, or the columns of the last row
  // would be shifted.
  EXPECT_EQ(table[10].find(Screen("│")), table[11].find(Screen("│")));
  EXPECT_EQ(ReportEquation(d), Screen("Y = 9.82 + 1.24·X1 + 0.66·X2 + 0.59·X3 - 0.33·X4"));
  // The worked example has 27 lines. This set has seven more data rows and three more equations,
  // which makes 37.
  EXPECT_EQ(ReportBuildResults(d).Lines.size(), 37u);
}

TEST(BuildReport, AZeroInterceptIsWrittenWithABlank) {
  Model m;
  // The model is filled by hand, since only the factor count and the coefficients are needed to
  // write these two lines.
  m.FactorCount = 2;
  m.Coefficients = {0.0, -1.5, 2.0};
  EXPECT_EQ(ReportEquation(m), Screen("Y = 0.00 - 1.50·X1 + 2.00·X2"));
  EXPECT_EQ(ReportCoefficients(m), "A0 = 0.00  A1 = -1.50  A2 = 2.00  ");
}

TEST(CheckReports, WorkedExample) {
  Model m = Built(testdata::kE1);
  // F = 75.00 stays below the table value of 161.00, so the verdict is doubtful although R² is
  // 0.99. The verdict follows the comparison with the table and not the size of R².
  Report adequacy = CheckAdequacy(m);
  EXPECT_EQ(adequacy.Title, Screen("Адекватность модели по критерию Фишера"));
  EXPECT_EQ(adequacy.Width, 500);
  EXPECT_EQ(adequacy.Height, 150);
  EXPECT_EQ(adequacy.Lines, Screen({"", "Проверка модели на адекватность по критерию Фишера:", "",
                                    "Qr = 12.50  Qe = 0.17  F = 75.00 < Fтабл = 161.00", "",
                                    "Вывод: возможно модель недостаточно точная."}));
  Report coefficients = CheckCoefficients(m);
  EXPECT_EQ(coefficients.Height, 1 * 26 + 146);
  // A coefficient takes three lines: the statistic, the verdict and a blank. After the three
  // heading lines, Ak therefore starts at index 3 + 3k when A0 is listed.
  EXPECT_EQ(
      coefficients.Lines,
      Screen({"", "Проверка значимости коэффициентов модели:", "", "Ta0 = 1.07 < Tкр = 12.71",
              "Коэффициент A0 не существенно отличается от нуля.", "", "Ta1 = 8.66 < Tкр = 12.71",
              "Коэффициент A1 не существенно отличается от нуля.", ""}));
  EXPECT_EQ(CheckDetermination(m).Lines,
            Screen({"", "Расчет коэффициента детерминации модели:", "", "R² = 0.99"}));
  Report elasticity = ShowElasticity(m);
  EXPECT_EQ(elasticity.Title, Screen("Коэффициенты эластичности модели"));
  EXPECT_EQ(elasticity.Lines,
            Screen({"", "Расчет коэффициентов эластичности модели:", "", "Э1 = 1.15  "}));
}

TEST(CheckReports, VerdictsAndWidths) {
  Model b = Built(testdata::kB);
  EXPECT_EQ(CheckAdequacy(b).Lines[3],
            Screen("Qr = 155.11  Qe = 0.11  F = 5596.72 > Fтабл = 7.71"));
  EXPECT_EQ(CheckAdequacy(b).Lines[5], Screen("Вывод: модель является адекватной."));
  auto lines = CheckCoefficients(b).Lines;
  EXPECT_EQ(lines[3], Screen("Ta0 = 13.42 > Tкр = 2.78"));
  EXPECT_EQ(lines[4], Screen("Коэффициент A0 существенно отличается от нуля."));
  EXPECT_EQ(lines[6], Screen("Ta1 = 74.81 > Tкр = 2.78"));

  // With several factors A0 has no line, but its statistic still sets the width.
  Model d = Built(testdata::kD);
  lines = CheckCoefficients(d).Lines;
  // Four factors give 3 + 4 * 3 lines because A0 is left out. Ak now starts at index 3k, so the
  // line of A4 is at 12.
  ASSERT_EQ(lines.size(), 3u + 4 * 3);
  EXPECT_EQ(lines[3], Screen("Ta1 = 5.75 > Tкр = 2.57"));
  EXPECT_EQ(lines[4], Screen("Коэффициент A1 существенно отличается от нуля."));
  EXPECT_EQ(lines[12], Screen("Ta4 = 0.80 < Tкр = 2.57"));
  EXPECT_EQ(ShowElasticity(d).Lines[3], Screen("Э1 = 0.32  Э2 = 0.18  Э3 = 0.10  Э4 = -0.05  "));

  // A statistic equal to its table value is significant and adequate.
  Model eq = b;
  eq.F = eq.Ftab;
  // This has to be the exact table value for four degrees of freedom. The printed 2.78 would be
  // larger and would test "greater" instead of "equal".
  eq.TValues[1] = 2.776;
  EXPECT_EQ(CheckAdequacy(eq).Lines[3], Screen("Qr = 155.11  Qe = 0.11  F = 7.71 = Fтабл = 7.71"));
  EXPECT_EQ(CheckAdequacy(eq).Lines[5], Screen("Вывод: модель является адекватной."));
  EXPECT_EQ(CheckCoefficients(eq).Lines[7],
            Screen("Коэффициент A1 существенно отличается от нуля."));
}

// A message in place of a report is recorded as a failure here, and the empty report returned then
// keeps std::get from throwing.
Report AsReport(const std::variant<Report, Message>& r) {
  EXPECT_TRUE(std::holds_alternative<Report>(r));
  return std::holds_alternative<Report>(r) ? std::get<Report>(r) : Report{};
}

TEST(UseReports, ValueAndEstimate) {
  Model b = Built(testdata::kB);
  // x is text, as StoreParams expects it. A nullptr means that the report in question is not
  // compared for that x.
  struct Case {
    const char* x;
    const char* use;
    const char* estimate;
  };
  // The result comes from the unrounded coefficients: 2.08 + 2.977143 * 4 = 13.9886 prints as
  // 13.99, while the rounded factors shown in the line would give 14.00. The half-width grows from
  // 0.20 at x = 4 to 0.53 at x = 8, further from the mean of x.
  const Case cases[] = {
      {"4", "Y = 2.08 + 2.98·4.00 = 13.99", "Y ≈ 13.99 +/- 0.20, с вероятностью 95%"},
      {"-2", "Y = 2.08 - 2.98·2.00 = -3.87", nullptr},
      {"8", nullptr, "Y ≈ 25.90 +/- 0.53, с вероятностью 95%"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    std::string x = c.x;
    // The flag true stores values of X and false stores Y0. The value is kept in the model, where
    // UseModel and EstimateYByX read it, so this call has to come first.
    ASSERT_FALSE(StoreParams(b, true, {&x, 1}));
    if (c.use) {
      Report use = AsReport(UseModel(b));
      EXPECT_EQ(use.Title, Screen("Результат использования модели"));
      EXPECT_EQ(use.Lines, Screen({"", "Результат использования модели:", "", c.use}));
    }
    if (c.estimate) {
      Report est = AsReport(EstimateYByX(b));
      EXPECT_EQ(est.Width, 400);
      EXPECT_EQ(est.Lines, Screen({"", "Значение Y при заданном X:", "", c.estimate}));
    }
  }
  double delta = 0;
  ASSERT_TRUE(BandHalfWidth(b, 4, delta));
  // This is the band of the fitted line, not of a single new observation: 2.776 times the standard
  // error of the fitted value at x = 4. It prints as the 0.20 above.
  EXPECT_NEAR(delta, 0.196586, 1e-6);

  Model d = Built(testdata::kD);
  std::vector<std::string> xs = {"1", "2", "3", "4"};
  ASSERT_FALSE(StoreParams(d, true, xs));
  EXPECT_EQ(AsReport(UseModel(d)).Lines[3],
            Screen("Y = 9.82 + 1.24·1.00 + 0.66·2.00 + 0.59·3.00 - 0.33·4.00 = 12.81"));
  // With several factors the estimate has no +/- part and no probability, and the heading speaks
  // of X in the plural.
  EXPECT_EQ(AsReport(EstimateYByX(d)).Lines,
            Screen({"", "Значение Y при заданных X:", "", "Y ≈ 12.81"}));
}

TEST(UseReports, NegativeProductsShowAbsoluteValues) {
  Model m;
  m.FactorCount = 1;
  m.Coefficients = {1, -2};
  // The product is -6, and its sign becomes the operator while both numbers are printed without
  // one. Printing the signs as well would read "- -2.00".
  m.ParamValues[1] = 3;
  EXPECT_EQ(AsReport(UseModel(m)).Lines[3], Screen("Y = 1.00 - 2.00·3.00 = -5.00"));
}

TEST(UseReports, OptimisationAsTheBisectionFindsIt) {
  struct Case {
    const testdata::DataSet* set;
    const char* y0;
    bool notMore;
    const char* x;  // nullptr: the search fails
  };
  // The line of kB alone reaches 20 at x = 6.02. "Not less" needs a larger x, 7.52, so that the
  // lower side of the band is above 20 too, and "not more" a smaller one, 4.51. The data of kE
  // scatter much more (F is 17.82 against 5596.72), and its wide band makes "not less than 20"
  // fail.
  const Case cases[] = {
      {&testdata::kB, "20", false, "7.52"},  {&testdata::kB, "20", true, "4.51"},
      {&testdata::kB, "30", false, "11.72"}, {&testdata::kB, "30", true, "7.03"},
      {&testdata::kB, "10", false, "3.33"},  {&testdata::kB, "10", true, "2.00"},
      {&testdata::kB, "0", false, nullptr},  {&testdata::kB, "-5", true, nullptr},
      {&testdata::kE, "20", false, nullptr}, {&testdata::kE, "20", true, "5.76"},
      {&testdata::kE, "12", false, "5.52"},  {&testdata::kE, "12", true, "2.64"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.set->name) + " " + c.y0 + (c.notMore ? " not more" : " not less"));
    Model m = Built(*c.set);
    std::string y0 = c.y0;
    ASSERT_FALSE(StoreParams(m, false, {&y0, 1}));
    auto r = OptimizeXByY(m, c.notMore);
    if (!c.x) {
      // A failed search must give exactly this message, and there are then no report lines to
      // compare.
      EXPECT_EQ(std::get<Message>(r), messages::SearchFailed());
      continue;
    }
    Report rep = AsReport(r);
    EXPECT_EQ(rep.Height, 130);
    EXPECT_EQ(rep.Lines, Screen({"",
                                 std::string("Чтобы Y принял значение не ") +
                                     (c.notMore ? "более " : "менее ") + Fixed2(std::stod(c.y0)),
                                 "с вероятностью 95% требуется:", "", std::string("X ≈ ") + c.x}));
  }
}

TEST(UseReports, SearchFaultsGiveAFailedSearch) {
  Model m = Built(testdata::kB);
  double x = 0;
  // A zero slope, and a model whose x1 has no variance (a file can hold one).
  Model flat = m;
  flat.Coefficients[1] = 0;
  EXPECT_FALSE(SearchX(flat, 20, false, x));
  Model novar = m;
  novar.ColumnVariances[1] = 0;
  EXPECT_FALSE(SearchX(novar, 20, false, x));
  // EstimateYByX takes x from the model, unlike SearchX, which is given its target directly. With
  // no variance in x1 the band has no finite width at x = 4.
  novar.ParamValues[1] = 4;
  EXPECT_EQ(std::get<Message>(EstimateYByX(novar)), messages::ResultOutOfRange());

  // A root at a negative X: the halves of x0 are ordered before the bisection.
  Model neg = Built(
      {"neg",
       {{"12.1", "1"}, {"13.9", "2"}, {"16.2", "3"}, {"17.8", "4"}, {"20.1", "5"}, {"21.9", "6"}}});
  ASSERT_TRUE(SearchX(neg, 5, false, x));
  EXPECT_LT(x, 0);
  // The bound at the x found, and not the fitted line itself, has to be near the target, here
  // within 0.5 of 5.
  EXPECT_LT(std::fabs(PredictionBound(neg, x, false) - 5), 0.05 * 5 * 2);
}

TEST(UseReports, ResultsThatAreNoNumbersGiveAMessage) {
  Model m = Built(testdata::kD);
  // The largest double is about 1.8e308. The first two products, 1.24e308 and 0.66e308, already
  // add up to more, so the sum becomes infinite although the inputs are finite numbers.
  m.ParamValues = {0, 1e308, 1e308, 1e308, 1e308};
  EXPECT_EQ(std::get<Message>(UseModel(m)), messages::ResultOutOfRange());
  EXPECT_EQ(std::get<Message>(EstimateYByX(m)), messages::ResultOutOfRange());
}

TEST(UseReports, ValueTextsAreCheckedBeforeTheyAreKept) {
  Model m = Built(testdata::kB);
  m.ParamTexts[1] = "4";
  // Refused are an empty text, an exponent in either case, a letter, a decimal comma and a text of
  // ten characters.
  for (const char* bad : {"", "2e1", "2E1", "x", "1,5", "1234567890"}) {
    std::string t = bad;
    EXPECT_EQ(StoreParams(m, true, {&t, 1}), messages::BadParams()) << bad;
    // The earlier text must survive a refusal, so the check has to come before anything is written
    // to the model.
    EXPECT_EQ(m.ParamTexts[1], "4");
  }
  std::string y = "12.5";
  EXPECT_FALSE(StoreParams(m, false, {&y, 1}));
  // Slot 0 of both arrays belongs to Y0 and the values of X start at 1. Text and number are stored
  // together, so a later report and a later calculation agree.
  EXPECT_EQ(m.ParamTexts[0], "12.5");
  EXPECT_EQ(m.ParamValues[0], 12.5);
}

}  // namespace
}  // namespace voradex
