// prodfit's run: the data in, then screen by screen the logarithms, the
// normal equations, the coefficients and the model values with pauses.
#include "prodfit/prodfit.h"

#include "prodfit/power_fit.h"
#include "prodfit/texts.h"
#include "rtl/line_console.h"

namespace prodfit {
namespace {

// A factor or output value: its logarithm is taken, so it must be positive.
float input_positive(rtl::LineConsole& con) {
  for (;;) {
    float v = con.input();
    // Written as v > 0 so that a NaN, for which the comparison is false, is asked for again as
    // well.
    if (v > 0) return v;
    con.line(texts::kNotPositive);
  }
}

}  // namespace

int run() {
  rtl::LineConsole con;
  PowerFit fit;
  numeric::EquationSystem sys;
  con.clear_screen();
  fit.N = con.input_whole(texts::kCountPrompt, 1, kMaxObservations, texts::kBadCount);
  // m + 1 coefficients need as many observations at least.
  for (;;) {
    // Nine factors and the constant term make 10 unknowns, just what EquationSystem holds.
    fit.m = con.input_whole(texts::kFactorsPrompt, 0, kMaxFactors, texts::kBadFactors);
    // Three observations allow at most two factors, and a single one allows none. Only the factor
    // count is asked again, as N stays fixed.
    if (fit.m + 1 <= fit.N) break;
    con.line(texts::kTooFewData);
  }
  const int N = fit.N, s = fit.m + 1;
  fit.set_constant_term();
  for (int i = 1; i <= fit.m; ++i) {
    con.line(texts::kEnterX, i);
    // Stored twice because the logarithms will overwrite g, while the model values need the raw r.
    // Index 1 belongs to the constant term, so factor i goes to i + 1.
    for (int k = 1; k <= N; ++k) fit.g[i + 1][k] = fit.r[i + 1][k] = input_positive(con);
  }
  con.line(texts::kEnterY);
  for (int k = 1; k <= N; ++k) fit.h[k] = fit.y[k] = input_positive(con);
  con.wait_enter(texts::kContinuePrompt);
  con.clear_screen();

  fit.take_logarithms();
  for (int c = 2; c <= s; ++c) {
    con.line(texts::kLnX, c - 1);
    for (int k = 1; k <= N; ++k) con.print_using("##.##", fit.g[c][k]).end_line();
    con.wait_enter(texts::kContinuePrompt);
  }
  con.line(texts::kLnY);
  for (int k = 1; k <= N; ++k) con.print_using("##.##", fit.h[k]).end_line();
  con.wait_enter(texts::kContinuePrompt);
  con.clear_screen();

  // The system has to be printed before it is solved, because eliminate overwrites A and B.
  fit.normal_equations(sys);
  con.end_line();
  con.line(texts::kSystemTitle);
  con.end_line();
  for (int c = 1; c <= s; ++c) {
    for (int d = 1; d <= s; ++d) con.print_using("#####.###", sys.A[c][d]);
    con.print_using("#####.###", sys.B[c]).end_line();
  }
  con.wait_enter(texts::kContinuePrompt);

  auto solved = numeric::eliminate(sys, s).status;
  if (solved != numeric::SolveStatus::kSolved) {
    con.line(solved == numeric::SolveStatus::kZeroPivot ? texts::kZeroPivot : texts::kOverflow);
    con.wait_enter(texts::kExitPrompt);
    // A system that cannot be solved still ends with status 0; the notice alone tells the user.
    return 0;
  }

  con.clear_screen();
  con.line(texts::kLinearTitle);
  // X counts from 1 but the labels from 0, so X[1] is shown as a0.
  for (int c = 1; c <= s; ++c)
    con.print("a", c - 1, "=").print_using("#####.###", sys.X[c]).end_line();
  con.wait_enter(texts::kContinuePrompt);

  // Finite coefficients are not enough: a0 = 100 would make a about 2.7e43, beyond a float. The
  // check comes before a is printed.
  if (!fit.model_values(sys)) {
    con.end_line();
    con.line(texts::kModelOverflow);
    con.wait_enter(texts::kExitPrompt);
    return 0;
  }
  con.end_line();
  con.line(texts::kPowerTitle);
  con.print("a=").print_using("#####.###", fit.a).end_line();
  // The exponents are the linear coefficients unchanged; only the constant differs between the two
  // forms, a being e to the a0.
  for (int c = 2; c <= s; ++c)
    con.print("b", c - 1, "=").print_using("#####.###", sys.X[c]).end_line();
  con.wait_enter(texts::kContinuePrompt);
  con.clear_screen();

  con.line(texts::kModelTitle);
  for (int k = 1; k <= N; ++k)
    con.print("ykr(", k, ")=").print_using("#####.###", fit.f[k]).end_line();
  con.print(texts::kErrorSum).print_using("###.###", fit.E).end_line();
  con.wait_enter(texts::kExitPrompt);
  return 0;
}

}  // namespace prodfit
