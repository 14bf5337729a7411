// linsolve's run: count, coefficients and right-hand sides in, the solution
// of the elimination routine out, then the wait for Enter.
#include "linsolve/linsolve.h"

#include "elimination.h"
#include "linsolve/texts.h"
#include "rtl/line_console.h"

namespace linsolve {

int run() {
  rtl::LineConsole con;
  numeric::EquationSystem sys;
  con.clear_screen();
  int n = con.input_whole(texts::kCountPrompt, 1, numeric::kMaxSize, texts::kBadCount);
  for (int i = 1; i <= n; ++i) {
    con.line(texts::kCoefficientsOf, i, texts::kOfEquation);
    for (int j = 1; j <= n; ++j) sys.A[i][j] = con.input();
  }
  con.line(texts::kRightSides);
  for (int i = 1; i <= n; ++i) sys.B[i] = con.input();

  switch (numeric::eliminate(sys, n).status) {
    case numeric::SolveStatus::kSolved:
      for (int i = 1; i <= n; ++i)
        con.print("X", i, "=").print_using("####.####", sys.X[i]).end_line();
      break;
    case numeric::SolveStatus::kZeroPivot:
      con.line(texts::kZeroPivot);
      break;
    case numeric::SolveStatus::kOverflow:
      con.line(texts::kOverflow);
      break;
  }
  con.wait_enter(texts::kEndPrompt);
  return 0;
}

}  // namespace linsolve
