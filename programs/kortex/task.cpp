// The income formulas, the tables and their interpolation (see task.h).
#include "task.h"

namespace kortex {

// Keeps the tables and evaluates the income formulas on them in checked Real arithmetic.
// StepIncome adds the year's own income to the next year's Bellman value, found by Interpolate, so
// the table of year + 1 must be filled first. Table storage is charged to the laboratory heap as
// two blocks of 6 bytes per real, the first given back if the second is refused.
void PairTable::allocate(LabHeap& heap, int capacity) {
  size_t bytes = static_cast<size_t>(capacity) * 6;
  heap.take(bytes);
  try {
    heap.take(bytes);
  } catch (...) {
    heap.give_back(bytes);
    throw;
  }
  z_.assign(static_cast<size_t>(capacity) + 1, 0.0);
  v_.assign(static_cast<size_t>(capacity) + 1, 0.0);
  count = 0;
}

void PairTable::free(LabHeap& heap) {
  if (allocated()) heap.give_back(static_cast<size_t>(capacity()) * 12);
  drop();
}

void Lab::AllocCurveTables() {
  for (int k = 1; k <= 5; ++k) bellman[k].allocate(heap, kBellmanCapacity);
}

void Lab::FreeCurveTables() {
  for (int k = 1; k <= 5; ++k) bellman[k].free(heap);
}

void Lab::FreeAll() {
  FreeCurveTables();
  for (auto& t : control) t.free(heap);
  for (auto& t : pick) t.free(heap);
  comp = stud = Plan{};
  comp_x1 = 0;
}

void Lab::DropAll() {
  for (auto& t : bellman) t.drop();
  for (auto& t : control) t.drop();
  for (auto& t : pick) t.drop();
}

Real StudentX5(const Lab& lab, Real z) {
  const X5Formula& f = lab.x5;
  Real lnc = Ln(f.C);
  if (f.StepForm && lnc / f.B >= z) return 0.0;
  return Real(f.A) * (Real(f.B) * z - lnc);
}

Real TerminalIncome(const Lab& lab, Real z) {
  const TaskData& t = lab.task;
  Real x = StudentX5(lab, z);
  return (Real(t.a) + t.b) - (Exp(-Real(t.p3) * ((z - x) + t.p4)) + Exp(-Real(t.p1) * (x + t.p2)));
}

Real StepIncome(const Lab& lab, Real z, Real x) {
  const StepCoefficients& c = lab.coef;
  Real u1 = -Real(c.B) * (x + c.C);
  Real u2 = -Real(c.D) * ((z - x) + c.E);
  Real next = Real(c.K) * x + Real(c.L) * (z - x);
  return (Real(c.A) - (Exp(u2) + Exp(u1))) + Interpolate(lab.bellman.at(lab.year + 1), next);
}

Real InterpolateTable(const Lab& lab, Real z) { return Interpolate(lab.control.at(lab.year), z); }

Real Interpolate(const PairTable& t, Real z) {
  int n = t.count;
  // Assumes even spacing from 0, and n above 0. For (10, 100), (12, 144), (14, 196) and z = 11, h
  // is 4.67 and i = 2, so the segment from 12 to 14 gives 144 - 26 = 118.
  Real h = Real(t.z(n)) / Real(n);
  int32_t i = Trunc(z / h);
  // An index outside 0 … n - 1 takes the last segment, which is extended in a straight line.
  if (i < 0 || i > n - 1) i = n - 1;
  Real zl = i == 0 ? 0.0 : t.z(i), vl = i == 0 ? 0.0 : t.v(i);
  Real zr = t.z(i + 1), vr = t.v(i + 1);
  return (vr - vl) * (z - zl) / (zr - zl) + vl;
}

Real PowerN(Real x, int n) {
  Real r = x;
  for (int i = 1; i < n; ++i) r = r * x;
  return r;
}

}  // namespace kortex
