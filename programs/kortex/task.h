// The laboratory's numbers: the task, the coefficients the student enters,
// the per-year tables of controls, Bellman values and picks, the plans, and
// the three income formulas with the table interpolation they rest on.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lab_heap.h"
#include "real.h"

namespace kortex {

struct TaskData {
  double Z = 0, k1 = 0, k2 = 0, a = 0, p1 = 0, p2 = 0, b = 0, p3 = 0, p4 = 0;
};

struct X5Formula {
  double A = 0, B = 0, C = 0;
  bool StepForm = false;
};

struct StepCoefficients {
  double A = 0, B = 0, C = 0, D = 0, E = 0, K = 0, L = 0;
};

// Pairs (z_i, v_i), i from 1; the entries live on the laboratory heap at
// 6 bytes a real.
class PairTable {
 public:
  void allocate(LabHeap& heap, int capacity);
  void free(LabHeap& heap);
  void drop() { *this = PairTable{}; }  // after the heap went back to its mark
  bool allocated() const { return !z_.empty(); }
  int capacity() const { return static_cast<int>(z_.size()) - 1; }

  double& z(int i) { return z_.at(static_cast<size_t>(i)); }
  double& v(int i) { return v_.at(static_cast<size_t>(i)); }
  double z(int i) const { return z_.at(static_cast<size_t>(i)); }
  double v(int i) const { return v_.at(static_cast<size_t>(i)); }
  int count = 0;

 private:
  std::vector<double> z_, v_;
};

struct Plan {
  std::array<double, 6> x{}, y{};  // 1 … 5
  std::array<double, 5> z{};       // 0 … 4
};

inline constexpr int kBellmanCapacity = 410;
inline constexpr int kYear5Capacity = 402;
// One table block holds at most this many entries.
inline constexpr int kMaxCurves = 10922;

struct Lab {
  TaskData task;
  X5Formula x5;
  StepCoefficients coef;
  int year = 5;
  std::array<PairTable, 6> control, bellman;  // 1 … 5
  std::array<PairTable, 5> pick;              // 1 … 4
  std::array<double, 6> zmax_of_step{};       // 2 … 5
  std::string subscripts;                     // "5", "4,5", …
  Plan comp, stud;
  double comp_x1 = 0;
  LabHeap heap;

  void AllocCurveTables();
  void FreeCurveTables();
  // Releases every table and clears the counts and plans (end of a run).
  void FreeAll();
  // Forgets every table after the heap has gone back to its mark.
  void DropAll();
};

Real StudentX5(const Lab& lab, Real z);
Real TerminalIncome(const Lab& lab, Real z);
Real StepIncome(const Lab& lab, Real z, Real x);
Real InterpolateTable(const Lab& lab, Real z);
Real Interpolate(const PairTable& t, Real z);
Real PowerN(Real x, int n);

}  // namespace kortex
