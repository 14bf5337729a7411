// The program's own backward pass and forward plan (see solver.h).
#include "solver.h"

#include <cmath>

namespace kortex {

// Solves the task backwards from year 5 to year 1, then lays out the plan forwards. The passes
// store the best x against z in the control tables and the income reached in the bellman tables,
// and can report their progress through optional callbacks. SolveWithCorrectCoefficients runs the
// whole chain. ComputePlan has to come last, since it needs comp_x1 and looks up the years after
// it by interpolation.
void TabulateYear5(Lab& lab, const PointFn& on_point) {
  Real Z = lab.task.Z;
  Real h = Z / 400.0;
  if (!lab.control[5].allocated()) lab.control[5].allocate(lab.heap, kYear5Capacity);
  PairTable& ctl = lab.control[5];
  PairTable& bel = lab.bellman[5];
  int i = 0;
  for (Real z = h; z <= Z && i < kYear5Capacity; z += h) {
    ++i;
    Real f = TerminalIncome(lab, z);
    Real x = StudentX5(lab, z);
    bel.z(i) = z.v(), bel.v(i) = f.v();
    ctl.z(i) = z.v(), ctl.v(i) = x.v();
    if (on_point) on_point(z.v(), f.v(), x.v());
  }
  ctl.count = bel.count = i;
  lab.zmax_of_step[5] = Z.v();
  lab.subscripts = "5";
}

// start = 10, step = 5 and zmax = 22 give curves at 10, 15 and 20, so n = 3 and zc = 20. The start
// counts even when it lies above zmax.
int CountCurves(double start, double step, double zmax, double& zc,
                const std::function<void(int)>& on_count) {
  int n = 1;
  Real c = start;
  for (;;) {
    if (on_count) on_count(n);
    Real next = c + step;
    if (!(Real(zmax) >= next)) break;
    // Too many curves, or a step too small to change c, gives 0 and leaves zc untouched.
    if (n == kMaxCurves || next == c) return 0;
    ++n;
    c = next;
  }
  zc = c.v();
  return n;
}

double ScalingPass(const Lab& lab, double z, double x_limit, double best0,
                   const std::function<void(double, double)>& on_value) {
  Real best = best0, shown = 0.0;
  Real dx = Real(lab.task.Z) / 400.0;
  for (Real x = 0.0; x <= x_limit; x += dx) {
    if (on_value) on_value(shown.v(), best.v());
    shown = StepIncome(lab, z, x);
    if (shown > best)
      best = shown;
    else
      break;
  }
  return best.v();
}

CurveMax TraceCurve(const Lab& lab, double z, double x_limit,
                    const std::function<void(double, double, bool)>& on_point) {
  Real Z = lab.task.Z;
  Real dx = Z / 400.0, stop_beyond = Z / 100.0;
  CurveMax best;
  bool first = true;
  for (Real x = 0.0; x <= x_limit; x += dx) {
    Real f = StepIncome(lab, z, x);
    // Negative income at small x is passed over: with Z = 100 it ends the curve only beyond x = 1.
    if (f < 0.0 && x > stop_beyond) break;
    if (on_point) on_point(x.v(), f.v(), first);
    first = false;
    if (f.v() > best.f) best = {x.v(), f.v()};
  }
  return best;
}

void TabulateBellman(Lab& lab, int k, double zmax, const PointFn& on_point) {
  // InterpolateTable takes no year of its own, so this has to be set before the loop.
  lab.year = k;
  Real h = Real(zmax) / 400.0;
  PairTable& bel = lab.bellman[k];
  int i = 0;
  for (Real z = h; z <= zmax && i < kBellmanCapacity; z += h) {
    ++i;
    Real x = InterpolateTable(lab, z);
    Real f = StepIncome(lab, z, x);
    bel.z(i) = z.v(), bel.v(i) = f.v();
    if (on_point) on_point(z.v(), f.v(), x.v());
  }
  bel.count = i;
}

void ComputePlan(Lab& lab) {
  const TaskData& t = lab.task;
  Plan& p = lab.comp;
  p.z[0] = t.Z;
  p.x[1] = lab.comp_x1;
  for (int i = 1; i <= 4; ++i) {
    // With k1 = 0.5, k2 = 0.4, z = 100 and x = 60 this is 0.4 * 40 + 0.5 * 60 = 46.
    p.z[i] = (Real(t.k2) * (Real(p.z[i - 1]) - p.x[i]) + Real(t.k1) * p.x[i]).v();
    lab.year = i + 1;
    p.x[i + 1] = InterpolateTable(lab, p.z[i]).v();
  }
  p.y[1] = (Real(t.Z) - p.x[1]).v();
  for (int i = 2; i <= 5; ++i) p.y[i] = (Real(p.z[i - 1]) - p.x[i]).v();
}

void SolveWithCorrectCoefficients(Lab& lab, const StepChoice (&years)[3]) {
  const TaskData& t = lab.task;
  lab.AllocCurveTables();
  // Setting the derivative of f(x) + g(z - x) to zero gives x = (p3 * z - ln C) / (p1 + p3), where
  // C is the third value. TabulateYear5 needs these for StudentX5.
  lab.x5 = {1 / (t.p1 + t.p3), t.p3, t.p3 / t.p1 * std::exp(t.p1 * t.p2 - t.p3 * t.p4), true};
  TabulateYear5(lab, {});
  lab.coef = {t.a + t.b, t.p1, t.p2, t.p3, t.p4, t.k1, t.k2};
  for (int k = 4; k >= 2; --k) {
    lab.year = k;
    // The sums left after k - 1 years with everything in one workshop: Z = 100, k = 4, k1 = 0.5
    // and k2 = 0.4 give 12.5 and 6.4. The swap below covers k1 < k2.
    double zmax = PowerN(t.k1, k - 1).v() * t.Z, zmin = PowerN(t.k2, k - 1).v() * t.Z;
    if (zmax < zmin) std::swap(zmax, zmin);
    lab.zmax_of_step[k] = zmax;
    const StepChoice& s = years[4 - k];
    double zc = 0;
    int n = CountCurves(s.start, s.step, zmax, zc);
    PairTable& ctl = lab.control[k];
    ctl.allocate(lab.heap, n);
    ctl.count = n;
    Real z = s.start;
    for (int c = 1; c <= n; ++c, z += s.step) {
      CurveMax m = TraceCurve(lab, z.v(), t.Z);
      ctl.z(c) = z.v(), ctl.v(c) = m.x;
    }
    TabulateBellman(lab, k, zmax);
  }
  lab.year = 1;
  // Year 1 has the single starting sum Z, so one curve and a table of one entry are enough.
  CurveMax m = TraceCurve(lab, t.Z, (Real(t.Z) - Real(t.Z) / 400.0).v());
  lab.comp_x1 = m.x;
  lab.control[1].allocate(lab.heap, 1);
  lab.control[1].count = 1;
  lab.control[1].z(1) = t.Z, lab.control[1].v(1) = m.x;
  ComputePlan(lab);
}

}  // namespace kortex
