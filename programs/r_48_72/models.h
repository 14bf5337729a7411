// The steady-state characteristics of the seven queueing models, free of
// screens and files. Sums and powers are formed in extended precision and
// kept there until the results are stored as single-precision values.
#pragma once

#include <vector>

namespace smo {

struct Inputs {
  float XLAM = 0;  // arrival intensity
  float XMU = 0;   // service intensity of one channel
  int M = 1;       // channels
  int N = 1;       // places in the queue
  float EPS = 0;   // variation of the service time
  float VAR = 0;   // variation of the interval between arrivals
};

struct Results {
  float RO = 0, ALFA = 0, P0 = 0, POTK = 0, Q = 0, S = 0, K = 0, W = 0, T = 0, XLAM = 0, GAM = 0;
};

// The classes of the priority models, class 1 first.
struct Classes {
  std::vector<float> lam, mu, eps;
};

struct ClassResults {
  std::vector<float> Mas_ro, Mas_w, Mas_t, Mas_k, Mas_s, Mas_q, Mas_gam;
};

struct PriorityResults {
  Results total;
  ClassResults cls;
};

// Arithmetic of the models.
long double step(long double x, int n);   // x to the power n, 1 for n = 0
long double fact(int n);                  // n!, 1 for n of 1 or less
long double sum_1(long double x, int n);  // x^i / i! for i = 0 .. n - 1
long double sum_2(long double x, int n);  // the same for i = 0 .. n

Results mod_1(const Inputs& in);          // M/M/m, unlimited queue
Results mod_2(const Inputs& in);          // M/M/m, at most N in the queue
Results mod_3(const Inputs& in);          // M/M/m with losses
Results mod_4(const Inputs& in);          // G/G/1, unlimited queue
Results mod_5(const Inputs& in);          // G/G/m, unlimited queue
PriorityResults mod_6(const Classes& c);  // relative priorities
PriorityResults mod_7(const Classes& c);  // absolute priorities

// Every figure is a finite number (the arithmetic did not overflow).
bool finite(const Results& r);
bool finite(const PriorityResults& r);

}  // namespace smo
