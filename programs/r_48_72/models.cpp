// The model formulas. The data-entry checks keep every divisor away from 0
// and every load where its model needs it; overflow is left to `finite`.
#include "models.h"

#include <cmath>

namespace smo {

using LD = long double;

// A zero or negative `n` leaves the product empty and gives 1.
LD step(LD x, int n) {
  LD r = 1;
  for (int i = 0; i < n; ++i) r *= x;
  return r;
}

// Recurses to a depth of `n`, which the entry screens hold to 1000. The formulas use `term_sum`
// instead.
LD fact(int n) { return n <= 1 ? 1.0L : n * fact(n - 1); }

namespace {

// x^i / i! for i = 0 .. last, each term from the one before, so that neither
// the power nor the factorial has to fit on its own.
LD term_sum(LD x, int last, LD* last_term = nullptr) {
  // For x = 2 and last = 3 the terms are 1, 2, 2, 1.3333 and the sum is 6.3333. A negative `last`
  // gives a sum and a last term of 0.
  LD term = 1, sum = 0;
  for (int i = 0; i <= last; ++i) {
    if (i > 0) term = term * x / i;
    sum += term;
  }
  if (last_term) *last_term = last < 0 ? 0 : term;
  return sum;
}

// x^m / m!
LD term(LD x, int m) {
  LD t = 0;
  term_sum(x, m, &t);
  return t;
}

// Rounds once, when a result is stored. A figure too large for float becomes infinity in IEEE
// arithmetic, which `finite` then rejects.
float f(LD v) { return static_cast<float>(v); }

}  // namespace

LD sum_1(LD x, int n) { return term_sum(x, n - 1); }
LD sum_2(LD x, int n) { return term_sum(x, n); }

// Needs a load below 1 and a nonzero lambda, both ensured by `Check::kUnlimited`. With lambda 3,
// mu 2, m 2: ro = 0.75, a = 1.5, am = 1.125, p0 = 1 / (2.5 + 4.5) = 0.1429, q = 1.9286, and K =
// 3.4286 equals lambda times T.
Results mod_1(const Inputs& in) {
  Results r;
  const int m = in.M;
  const LD lam = in.XLAM, mu = in.XMU;
  const LD ro = lam / (m * mu), a = m * ro;
  const LD am = term(a, m);  // (m ro)^m / m!
  const LD p0 = 1 / (sum_1(a, m) + am / (1 - ro));
  const LD q = am * ro * p0 / ((1 - ro) * (1 - ro));
  r.RO = r.ALFA = f(ro);
  r.P0 = f(p0);
  r.Q = f(q);
  r.S = f(a);
  r.K = f(q + a);
  r.W = f(q / lam);
  r.T = f(1 / mu + q / lam);
  r.GAM = f(lam);
  return r;
}

// The load may exceed 1 but must not equal it, as 1 - ro is a divisor. With lambda 1, mu 2, m 1, N
// 1: ro = 0.5, am1 = 0.25, p0 = 1 / 1.75 = 0.5714 and potk = 0.1429.
Results mod_2(const Inputs& in) {
  Results r;
  const int m = in.M, n = in.N;
  const LD lam = in.XLAM, mu = in.XMU;
  const LD ro = lam / (m * mu), a = m * ro;
  const LD am1 = term(a, m) * a / m;  // (m ro)^(m+1) / (m! m)
  const LD ron = step(ro, n);
  const LD p0 = 1 / (sum_2(a, m) + am1 * (1 - ron) / (1 - ro));
  const LD potk = term(a, m) * ron * p0;  // (m ro)^(m+N) / (m! m^N) P0
  // The fraction is the closed form of the sum of k ro^(k-1) for k = 1 .. N; `am1 * p0` is the
  // probability of exactly one waiting request.
  const LD q = (1 - (n + 1) * ron + n * ron * ro) / ((1 - ro) * (1 - ro)) * am1 * p0;
  const LD alfa = (1 - potk) * ro;
  r.RO = f(ro);
  r.P0 = f(p0);
  r.POTK = f(potk);
  r.Q = f(q);
  r.ALFA = f(alfa);
  r.S = f(m * alfa);
  r.K = f(q + m * alfa);
  r.W = f(q / lam);
  r.T = f(1 / mu + q / lam);
  r.GAM = f((1 - potk) * lam);
  return r;
}

Results mod_3(const Inputs& in) {
  Results r;
  const int m = in.M;
  const LD lam = in.XLAM, mu = in.XMU;
  const LD ro = lam / (m * mu), a = m * ro;
  LD am = 0;
  // One pass gives both the sum and its last term, whose ratio is the loss probability: a = 1, m =
  // 2 gives 0.5 / 2.5 = 0.2.
  const LD p0 = 1 / term_sum(a, m, &am);
  const LD potk = am * p0;
  const LD alfa = (1 - potk) * ro;
  r.RO = f(ro);
  r.P0 = f(p0);
  r.POTK = f(potk);
  r.ALFA = f(alfa);
  r.Q = 0;
  r.S = r.K = f(m * alfa);
  r.W = 0;
  r.T = f(1 / mu);
  r.GAM = f((1 - potk) * lam);
  return r;
}

// Ignores M. With both variations 1 the queue reduces to ro^2 / (1 - ro), the M/M/1 value: 0.5 for
// a load of 0.5.
Results mod_4(const Inputs& in) {
  Results r;
  const LD lam = in.XLAM, mu = in.XMU, eps = in.EPS, var = in.VAR;
  const LD ro = lam / mu;
  const LD q = (var * var + eps * eps) * ro * ro / ((1 - ro) * 2.0L);
  r.RO = r.ALFA = f(ro);
  r.P0 = f(1 - ro);
  r.POTK = 0;
  r.Q = f(q);
  r.S = f(ro);
  r.K = f(q + ro);
  r.W = f(q / lam);
  r.T = f(1 / mu + q / lam);
  r.GAM = f(lam);
  return r;
}

Results mod_5(const Inputs& in) {
  Results r;
  const int m = in.M;
  const LD lam = in.XLAM, mu = in.XMU, eps = in.EPS, var = in.VAR;
  const LD ro = lam / (m * mu);
  const LD q = (ro * ro * eps * eps / m + var * var) / ((1 - ro) * 2.0L);
  r.RO = r.ALFA = f(ro);
  r.P0 = f(1 - ro);
  r.POTK = 0;
  r.Q = f(q);
  r.S = f(m * ro);
  r.K = f(q + m * ro);
  r.W = f(q / lam);
  r.T = f(1 / mu + q / lam);
  r.GAM = f(lam);
  return r;
}

namespace {

// The class sums and per-class times shared by both priority models, given
// the waiting time of each class.
PriorityResults finish(const Classes& c, const std::vector<LD>& ro, const std::vector<LD>& w) {
  // `ro` and `w` must have one element per class. The mean waiting time is weighted by lambda /
  // xlam, so the total intensity is summed in a loop of its own first. Numbers present follow from
  // lambda times time, and the queue is that figure less the load.
  PriorityResults p;
  const size_t n = c.lam.size();
  ClassResults& k = p.cls;
  k.Mas_ro.assign(n, 0);
  k.Mas_w.assign(n, 0);
  k.Mas_t.assign(n, 0);
  k.Mas_k.assign(n, 0);
  k.Mas_s.assign(n, 0);
  k.Mas_q.assign(n, 0);
  k.Mas_gam.assign(n, 0);
  LD xlam = 0, ro_sum = 0, w_sum = 0, t_sum = 0, k_sum = 0, q_sum = 0;
  for (size_t i = 0; i < n; ++i) {
    xlam += c.lam[i];
    ro_sum += ro[i];
  }
  for (size_t i = 0; i < n; ++i) {
    const LD lam = c.lam[i];
    const LD t = 1 / static_cast<LD>(c.mu[i]) + w[i];
    const LD kk = lam * t;
    w_sum += lam * w[i] / xlam;
    t_sum += lam * t;
    k_sum += kk;
    q_sum += kk - ro[i];
    k.Mas_ro[i] = f(ro[i]);
    k.Mas_w[i] = f(w[i]);
    k.Mas_t[i] = f(t);
    k.Mas_k[i] = f(kk);
    k.Mas_s[i] = f(ro[i]);
    k.Mas_q[i] = f(kk - ro[i]);
    k.Mas_gam[i] = c.lam[i];
  }
  Results& r = p.total;
  r.RO = r.ALFA = f(ro_sum);
  r.P0 = f(1 - ro_sum);
  r.XLAM = r.GAM = f(xlam);
  r.W = f(w_sum);
  r.T = f(t_sum / xlam);
  r.K = f(k_sum);
  r.Q = f(q_sum);
  r.S = f(ro_sum);
  r.POTK = 0;
  return p;
}

std::vector<LD> loads(const Classes& c) {
  std::vector<LD> ro(c.lam.size());
  for (size_t i = 0; i < ro.size(); ++i) ro[i] = static_cast<LD>(c.lam[i]) / c.mu[i];
  return ro;
}

// (eps^2 + 1) ro / mu of class i: its share of the residual service.
LD residual(const Classes& c, const std::vector<LD>& ro, size_t i) {
  // With a variation of 1 this is 2 ro / mu.
  const LD e = c.eps[i];
  return (e * e + 1) * ro[i] / c.mu[i];
}

}  // namespace

// Service is not interrupted, so the residual `b` covers the classes of lower priority too. Two
// classes with lambda 1 and mu 4 have loads of 0.25 and b = 0.25; the waits are 0.25 / 1.5 =
// 0.1667 and 0.25 / (0.75 * 2 * 0.5) = 0.3333.
PriorityResults mod_6(const Classes& c) {
  const std::vector<LD> ro = loads(c);
  const size_t n = ro.size();
  LD b = 0;
  for (size_t i = 0; i < n; ++i) b += residual(c, ro, i);
  std::vector<LD> w(n);
  LD sigma_prev = 0, sigma = 0;
  for (size_t k = 0; k < n; ++k) {
    sigma += ro[k];
    w[k] = k == 0 ? b / ((1 - ro[0]) * 2.0L) : b / ((1 - sigma_prev) * 2.0L * (1 - sigma));
    sigma_prev = sigma;
  }
  return finish(c, ro, w);
}

// A higher class interrupts a lower one, so `a` grows class by class and leaves out the lower
// ones. The first summand adds the time lost to interruptions during service. For the two classes
// of lambda 1 and mu 4 the waits are 0.125 / 1.5 = 0.0833 and 0.0833 + 0.3333 = 0.4167.
PriorityResults mod_7(const Classes& c) {
  const std::vector<LD> ro = loads(c);
  const size_t n = ro.size();
  std::vector<LD> w(n);
  LD sigma_prev = 0, sigma = 0, a = 0;
  for (size_t k = 0; k < n; ++k) {
    sigma += ro[k];
    a += residual(c, ro, k);
    if (k == 0)
      w[k] = a / ((1 - ro[0]) * 2.0L);
    else
      w[k] =
          sigma_prev / (c.mu[k] * (1 - sigma_prev)) + a / ((1 - sigma_prev) * 2.0L * (1 - sigma));
    sigma_prev = sigma;
  }
  return finish(c, ro, w);
}

// The entry checks exclude zero divisors but not large magnitudes, so this runs on the finished
// figures. Fields a model leaves unset are 0 and pass.
bool finite(const Results& r) {
  for (float v : {r.RO, r.ALFA, r.P0, r.POTK, r.Q, r.S, r.K, r.W, r.T, r.XLAM, r.GAM})
    if (!std::isfinite(v)) return false;
  return true;
}

bool finite(const PriorityResults& p) {
  if (!finite(p.total)) return false;
  const ClassResults& k = p.cls;
  for (const auto* list : {&k.Mas_ro, &k.Mas_w, &k.Mas_t, &k.Mas_k, &k.Mas_s, &k.Mas_q, &k.Mas_gam})
    for (float v : *list)
      if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace smo
