// The estimation and the tables against independent references: scipy and
// statsmodels when they are installed, and always a reference of the test's
// own (centred least squares, and the F and t distributions by the
// incomplete beta function).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "datasets.h"
#include "voradex/checks.h"
#include "voradex/model_use.h"

namespace voradex {
namespace {

// --- scipy and statsmodels -------------------------------------------------

using Figures = std::map<std::string, std::vector<double>>;

// The reference script's output, or nothing when Python or its libraries are missing.
std::optional<std::string> RunReference(const std::string& mode, const std::string& input = "") {
  std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  // The process id in the name keeps test processes that run at the same time from overwriting one
  // another's input.
  auto in = std::filesystem::temp_directory_path() /
            ("voradex-ref-" + std::to_string(::getpid()) + ".txt");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the shell opens it. A named stream could still hold part of the text in its buffer
  // when the script reads.
  std::ofstream(in) << input;
  std::string cmd = python + " " + SUITE_SOURCE_DIR + "/tests/reference/ols_reference.py " + mode +
                    " < " + in.string() + " 2>/dev/null";
  FILE* p = ::popen(cmd.c_str(), "r");
  if (!p) return std::nullopt;
  std::string out;
  char buf[4096];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  // pclose waits for the child to end, so the input file may be removed only after it. The status
  // must also be read before the output is trusted, as a script that stops halfway may have
  // printed some lines.
  int status = ::pclose(p);
  std::filesystem::remove(in);
  if (status != 0) return std::nullopt;
  return out;
}

// A line is a name followed by its numbers, and reading stops at the first word that is not a
// number. A repeated name appends to its vector, and a name without numbers leaves no entry.
Figures Parse(const std::string& text) {
  Figures f;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    for (double v; words >> v;) f[name].push_back(v);
  }
  return f;
}

// --- the test's own references ----------------------------------------------

// Regularised incomplete beta I_x(a, b) by its continued fraction.
double IncompleteBeta(double a, double b, double x) {
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  // The fraction converges fast only below this bound, so a larger x uses the symmetry I_x(a, b) =
  // 1 - I_(1-x)(b, a). The call nests at most once: when x is above (a+1)/(a+b+2), 1 - x is below
  // (b+1)/(a+b+2), the bound for the swapped arguments.
  if (x > (a + 1) / (a + b + 2)) return 1 - IncompleteBeta(b, a, 1 - x);
  // This is x^a (1-x)^b / (a B(a, b)), summed as logarithms so that the gamma functions cannot
  // overflow before they cancel.
  double front = std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) +
                          b * std::log(1 - x)) /
                 a;
  // Lentz's method: c and d carry the ratios of successive numerators and denominators, and f is
  // multiplied by c*d until that factor is 1. For a = b = 1 and x = 0.25, f goes 2, then 2.3333,
  // and the next term is 0, which ends the loop. The result is 0.1875 * 1.3333 = 0.25, as it must
  // be for a uniform distribution.
  double f = 1, c = 1, d = 0;
  for (int i = 0; i <= 400; ++i) {
    int m = i / 2;
    double num = i == 0       ? 1
                 : i % 2 == 0 ? m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m))
                              : -((a + m) * (a + b + m) * x) / ((a + 2 * m) * (a + 2 * m + 1));
    d = 1 + num * d;
    // A zero here would be divided by on the next line, so it is replaced by a tiny number. The
    // same holds for c, which is a divisor in the next pass.
    d = std::fabs(d) < 1e-300 ? 1e-300 : d;
    d = 1 / d;
    c = 1 + num / c;
    c = std::fabs(c) < 1e-300 ? 1e-300 : c;
    f *= c * d;
    if (std::fabs(1 - c * d) < 1e-15) break;
  }
  // The first pass uses the numerator 1 on top of a starting value of 1, so f is one more than the
  // fraction wanted.
  return front * (f - 1);
}

// Probability that an F variable with d1 and d2 degrees of freedom is at most v. With d1 = d2 = 2
// and v = 19 the argument is 38/40 = 0.95, and I_x(1, 1) = x gives 0.95.
double FCdf(double v, int d1, int d2) {
  return IncompleteBeta(d1 / 2.0, d2 / 2.0, d1 * v / (d1 * v + d2));
}
// Probability that |T| is at most t, not the tail outside it, so the 5% critical value is where
// this reaches 0.95.
double TTwoSided(double t, int df) { return 1 - IncompleteBeta(df / 2.0, 0.5, df / (df + t * t)); }

// The names follow the statsmodels figures: ess is the explained sum, compared with Qr, and ssr is
// the residual sum, compared with Qe. params[0] is the intercept, and tvalues stays empty unless
// there is one factor.
struct Fit {
  std::vector<double> params, tvalues;
  double ess = 0, ssr = 0, fvalue = 0, rsquared = 0, mse = 0;
};

// Least squares on the deviations from the means, by elimination with
// partial pivoting: another route than the program's raw sums.
Fit CentredLeastSquares(const Model& m) {
  int n = m.n(), N = m.N();
  std::vector<long double> mean(n + 1, 0);
  for (int c = 0; c <= n; ++c) {
    for (int k = 0; k < N; ++k) mean[c] += m.ModelValues[k][c];
    mean[c] /= N;
  }
  std::vector<std::vector<long double>> a(n, std::vector<long double>(n + 1, 0));
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < N; ++k) {
      long double di = m.ModelValues[k][i + 1] - mean[i + 1];
      for (int j = 0; j < n; ++j) a[i][j] += di * (m.ModelValues[k][j + 1] - mean[j + 1]);
      a[i][n] += di * (m.ModelValues[k][0] - mean[0]);
    }
  for (int i = 0; i < n; ++i) {
    int p = i;
    for (int r = i + 1; r < n; ++r)
      if (std::fabs(a[r][i]) > std::fabs(a[p][i])) p = r;
    std::swap(a[i], a[p]);
    // Gauss-Jordan: column i is cleared above the pivot as well as below it, so no back
    // substitution is needed and the solution is a[i][n] / a[i][i].
    for (int r = 0; r < n; ++r) {
      if (r == i) continue;
      long double f = a[r][i] / a[i][i];
      for (int c = i; c <= n; ++c) a[r][c] -= f * a[i][c];
    }
  }
  Fit fit;
  fit.params.assign(n + 1, 0);
  long double a0 = mean[0];
  for (int i = 0; i < n; ++i) {
    fit.params[i + 1] = static_cast<double>(a[i][n] / a[i][i]);
    // The fitted plane passes through the means, so the intercept is the mean of y less the slopes
    // times the factor means.
    a0 -= fit.params[i + 1] * mean[i + 1];
  }
  fit.params[0] = static_cast<double>(a0);
  for (int k = 0; k < N; ++k) {
    long double yhat = fit.params[0];
    for (int i = 1; i <= n; ++i) yhat += fit.params[i] * m.ModelValues[k][i];
    fit.ess += static_cast<double>((yhat - mean[0]) * (yhat - mean[0]));
    fit.ssr += static_cast<double>((yhat - m.ModelValues[k][0]) * (yhat - m.ModelValues[k][0]));
  }
  fit.mse = fit.ssr / (N - n - 1);
  fit.fvalue = (fit.ess / n) / fit.mse;
  fit.rsquared = fit.ess / (fit.ess + fit.ssr);
  if (n == 1) {
    double sxx = 0;
    for (int k = 0; k < N; ++k)
      sxx += (m.ModelValues[k][1] - mean[1]) * (m.ModelValues[k][1] - mean[1]);
    double mx = static_cast<double>(mean[1]);
    // Both statistics are absolute values. For y = 2, 4, 7 at x = 1, 2, 3, sxx is 2 and mse is
    // 1/6, so the slope gives 2.5 / sqrt(1/12) = 8.66 and the intercept 0.667 / sqrt(1/6 * (1/3 +
    // 4/2)) = 1.07.
    fit.tvalues = {std::fabs(fit.params[0]) / std::sqrt(fit.mse * (1.0 / N + mx * mx / sxx)),
                   std::fabs(fit.params[1]) / std::sqrt(fit.mse / sxx)};
  }
  return fit;
}

// Data sets of two decimals from a fixed generator, with some noise about a plane.
std::vector<testdata::DataSet> GeneratedSets(std::vector<std::vector<std::string>>& storage) {
  std::vector<testdata::DataSet> sets;
  uint32_t s = 12345;
  // The low bits of a generator modulo 2^32 repeat after short periods, so they are shifted out.
  // The unsigned arithmetic wraps by definition, which gives the same data on every platform.
  auto next = [&] { return (s = s * 1103515245u + 12345u) >> 8; };
  for (int n = 1; n <= kMaxFactors; ++n) {
    // With n + 2 rows one residual degree of freedom is left, the least for which the mean square
    // and F exist.
    for (int N = n + 2; N <= kMaxSamples; N += 2) {
      testdata::DataSet d{"generated", {}};
      for (int k = 0; k < N; ++k) {
        std::vector<double> x(n + 1);
        double y = 3.0 + (next() % 200) / 100.0;
        // Factors run from -5.00 to 14.99 and the slopes alternate between 1.5 and -0.75. The
        // noise of up to 1.99 in y keeps the points off an exact plane.
        for (int i = 1; i <= n; ++i) {
          x[i] = (next() % 2000) / 100.0 - 5;
          y += (i % 2 ? 1.5 : -0.75) * x[i];
        }
        x[0] = y;
        std::vector<std::string> row;
        for (double v : x) {
          char buf[32];
          std::snprintf(buf, sizeof buf, "%.2f", v);
          row.push_back(buf);
        }
        storage.push_back(row);
      }
      sets.push_back(d);
    }
  }
  // Rows point into `storage`, which no longer moves.
  size_t at = 0;
  // These loops must repeat the bounds and steps of the ones above, since `index` and `at` find
  // the set and its rows purely by order.
  int index = 0;
  for (int n = 1; n <= kMaxFactors; ++n)
    for (int N = n + 2; N <= kMaxSamples; N += 2, ++index)
      for (int k = 0; k < N; ++k, ++at) {
        std::vector<const char*> row;
        for (const auto& v : storage[at]) row.push_back(v.c_str());
        sets[index].rows.push_back(row);
      }
  return sets;
}

std::vector<testdata::DataSet> AllSets(std::vector<std::vector<std::string>>& storage) {
  auto sets = GeneratedSets(storage);
  for (const auto* d :
       {&testdata::kE1, &testdata::kB, &testdata::kE, &testdata::kC2, &testdata::kD})
    sets.push_back(*d);
  return sets;
}

// The tolerance is relative above 1 and absolute below it, so an expected value near zero does not
// demand an impossible match. At 1e-7, an F of 5596.72 may differ by about 0.00056.
void ExpectClose(double actual, double expected, double rel, const char* what) {
  EXPECT_NEAR(actual, expected, rel * std::max(1.0, std::fabs(expected))) << what;
}

// --- tests -----------------------------------------------------------------

TEST(Reference, TablesAreTheRoundedQuantiles) {
  for (int df2 = 1; df2 <= kTableDegrees; ++df2)
    for (int df1 = 1; df1 <= kTableDegrees; ++df1) {
      // The entries are whole numbers for df2 = 1 and have two decimals otherwise, so `half` is
      // half a unit of the last place. The distribution must cross 0.95 within that distance of
      // the entry. The 1e-12 lets the exact tie at 199.5 pass in spite of rounding.
      double v = FTableValue(df1, df2), half = df2 == 1 ? 0.5 : 0.005;
      // F(2, 1) is 199.5 exactly, stored as 200.
      EXPECT_LE(FCdf(v - half, df1, df2), 0.95 + 1e-12) << df1 << "," << df2;
      EXPECT_GT(FCdf(v + half, df1, df2), 0.95) << df1 << "," << df2;
    }
  for (int df = 1; df <= kTableDegrees; ++df) {
    EXPECT_LT(TTwoSided(TTableValue(df) - 0.0005, df), 0.95) << df;
    EXPECT_GT(TTwoSided(TTableValue(df) + 0.0005, df), 0.95) << df;
  }
  auto out = RunReference("tables");
  // The skip leaves the test at this point, after the checks against the test's own distributions
  // have already run.
  if (!out) GTEST_SKIP() << "scipy is not installed; the test's own distributions were used";
  auto lines = std::istringstream(*out);
  int checked = 0;
  for (std::string kind; lines >> kind;) {
    if (kind == "F") {
      int df1, df2;
      double q;
      lines >> df1 >> df2 >> q;
      EXPECT_NEAR(FTableValue(df1, df2), q, (df2 == 1 ? 0.5 : 0.005) + 1e-9) << df1 << "," << df2;
    } else {
      int df;
      double q;
      lines >> df >> q;
      EXPECT_NEAR(TTableValue(df), q, 0.0005) << df;
    }
    ++checked;
  }
  // Counting the lines makes empty or cut-off output fail: 64 F entries and 8 t entries must have
  // been compared.
  EXPECT_EQ(checked, 8 * 8 + 8);
}

TEST(Reference, EstimationAgreesWithCentredLeastSquares) {
  // Declared outside the loop because the rows of the generated sets point into it.
  std::vector<std::vector<std::string>> storage;
  for (const auto& d : AllSets(storage)) {
    Model m;
    SCOPED_TRACE(std::to_string(d.rows[0].size() - 1) + " factors, " +
                 std::to_string(d.rows.size()) + " rows: " + d.rows[0][0]);
    ASSERT_TRUE(testdata::Build(d, m).Built);
    Fit fit = CentredLeastSquares(m);
    for (int i = 0; i <= m.n(); ++i) ExpectClose(m.Coefficients[i], fit.params[i], 1e-9, "A");
    ExpectClose(m.Qr, fit.ess, 1e-9, "Qr");
    // Qe, and F and Se2 which are computed from it, get a looser bound than the coefficients, Qr
    // and R2.
    ExpectClose(m.Qe, fit.ssr, 1e-7, "Qe");
    ExpectClose(m.F, fit.fvalue, 1e-7, "F");
    ExpectClose(m.R2, fit.rsquared, 1e-9, "R2");
    ExpectClose(m.Se2, fit.mse, 1e-7, "Se2");
    if (m.n() == 1) {
      ExpectClose(m.TValues[0], fit.tvalues[0], 1e-7, "T0");
      ExpectClose(m.TValues[1], fit.tvalues[1], 1e-7, "T1");
      // The build test works from the moments as stored in 6-byte reals,
      // which a correlation close to 1 magnifies.
      ExpectClose(m.StatR, fit.tvalues[1], 1e-5, "StatR");
    } else {
      ExpectClose(m.StatR, fit.fvalue, 1e-5, "StatR");
    }
  }
}

// All sets go to the script in one run, which starts Python once. A set is its factor and row
// counts, its rows, and then the points and the t value for the confidence band.
TEST(Reference, EstimationAgreesWithStatsmodels) {
  std::vector<std::vector<std::string>> storage;
  auto sets = AllSets(storage);
  std::ostringstream in;
  for (const auto& d : sets) {
    in << d.rows[0].size() - 1 << " " << d.rows.size() << "\n";
    for (const auto& row : d.rows) {
      // The original decimal text is passed on, so neither side sees values rounded by the other.
      for (auto* v : row) in << v << " ";
      in << "\n";
    }
    // A row holds y and n factors, so rows less cells is N - n - 1. Three rows of two cells leave
    // 1. The program's own table value is sent so that the band comparison does not depend on the
    // rounding of the quantile.
    int df = static_cast<int>(d.rows.size() - d.rows[0].size());
    in << "band 4 8 -3\nt " << TTableValue(df) << "\nend\n";
  }
  auto out = RunReference("ols", in.str());
  if (!out) GTEST_SKIP() << "statsmodels is not installed; see the centred least squares";
  // The output of each set begins with "set i".
  std::vector<Figures> figures;
  std::istringstream lines(*out);
  for (std::string line; std::getline(lines, line);) {
    // A new entry starts at each "set" line, and text before the first one is ignored. Later lines
    // add their names to the last entry.
    if (line.rfind("set ", 0) == 0)
      figures.emplace_back();
    else if (!figures.empty())
      figures.back().merge(Parse(line));
  }
  // The figures are matched to the sets by position, so a missing block would compare the wrong
  // data.
  ASSERT_EQ(figures.size(), sets.size());
  for (size_t s = 0; s < sets.size(); ++s) {
    Model m;
    ASSERT_TRUE(testdata::Build(sets[s], m).Built);
    Figures& f = figures[s];
    SCOPED_TRACE(std::to_string(m.n()) + " factors, " + std::to_string(m.N()) +
                 " rows: " + sets[s].rows[0][0]);
    for (int i = 0; i <= m.n(); ++i) ExpectClose(m.Coefficients[i], f["params"][i], 1e-9, "A");
    ExpectClose(m.Qr, f["ess"][0], 1e-9, "Qr");
    ExpectClose(m.Qe, f["ssr"][0], 1e-7, "Qe");
    ExpectClose(m.F, f["fvalue"][0], 1e-7, "F");
    ExpectClose(m.R2, f["rsquared"][0], 1e-9, "R2");
    ExpectClose(m.Se2, f["mse_resid"][0], 1e-7, "Se2");
    if (m.n() == 1) {
      // The one-factor statistics are Student's; with more factors the
      // program uses the one-factor standard error for every coefficient.
      ExpectClose(m.TValues[0], f["tvalues"][0], 1e-7, "T0");
      ExpectClose(m.TValues[1], f["tvalues"][1], 1e-7, "T1");
      // These must stay equal, in value and order, to the points in the "band" line written above.
      const double xs[] = {4, 8, -3};
      for (int i = 0; i < 3; ++i) {
        double delta = 0;
        ASSERT_TRUE(BandHalfWidth(m, xs[i], delta));
        ExpectClose(delta, f["band"][i], 1e-7, "band");
      }
    }
  }
}

}  // namespace
}  // namespace voradex
