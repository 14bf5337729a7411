// The program's own backward pass and forward plan: the grid walks that the
// chart screens draw from, kept free of drawing so tests run them directly.
// Each walk calls `on_point` for every point it computes (the screens plot
// there and drain the keyboard); the callbacks may be empty.
#pragma once

#include <functional>

#include "task.h"

namespace kortex {

using PointFn = std::function<void(double z, double f, double x)>;

// Year 5: ControlTable[5] and BellmanTable[5] on the grid j·Z/400.
void TabulateYear5(Lab& lab, const PointFn& on_point);

// The number of curves start + j·step (repeated addition) not above zmax,
// and the largest of them; 0 when the count would pass kMaxCurves.
int CountCurves(double start, double step, double zmax, double& zc,
                const std::function<void(int)>& on_count = {});

// The first local maximum of StepIncome(z, ·) from x = 0 in steps of Z/400,
// not beyond x_limit; `best` starts at `best0`. Before each step `on_value`
// sees the last value and the best so far.
double ScalingPass(const Lab& lab, double z, double x_limit, double best0,
                   const std::function<void(double shown, double best)>& on_value = {});

// One curve: x from 0 in steps of Z/400 while x <= x_limit; stops for good
// where the income turns negative beyond Z/100. Returns the first x of the
// largest value; on_point(x, f, first) for each drawn point.
struct CurveMax {
  double x = 0, f = -9e36;
};
CurveMax TraceCurve(const Lab& lab, double z, double x_limit,
                    const std::function<void(double x, double f, bool first)>& on_point = {});

// BellmanTable[k] on the grid j·zmax/400 from ControlTable[k] (year = k).
void TabulateBellman(Lab& lab, int k, double zmax, const PointFn& on_point = {});

// The program's forward plan from the year-1 control and ControlTable[2..5].
void ComputePlan(Lab& lab);

// The whole program's solution for the current task and coefficient rules
// (the correct ones: A = a + b, B = p1, C = p2, D = p3, E = p4, K = k1,
// L = k2) with the given starts and steps of years 4, 3, 2. Fills every
// table and CompPlan. For tests and checks.
struct StepChoice {
  double start, step;
};
void SolveWithCorrectCoefficients(Lab& lab, const StepChoice (&years)[3]);

}  // namespace kortex
