// The queueing models against closed forms and exact fractions.
#include "models.h"

#include <gtest/gtest.h>

#include <cmath>

namespace smo {
namespace {

// The arguments follow the field order of Inputs. Cases that depend on the variation coefficients
// pass all six.
Inputs In(float lam, float mu, int m = 1, int n = 1, float eps = 0, float var = 0) {
  return Inputs{lam, mu, m, n, eps, var};
}

// The fields stand in the order of the brace lists below, so moving one would silently shift the
// expected figures.
struct Want {
  float alfa, p0, potk, q, s, k, w, t, gam;
};

// The tolerance grows with the expected value, since a float keeps a relative precision: for K =
// 240/53 it is about 1.1e-5. P0 and POTK are probabilities, at most 1, and use it unscaled.
void ExpectNear(const Results& r, const Want& w) {
  const float tol = 2e-6f;
  EXPECT_NEAR(r.ALFA, w.alfa, tol * (1 + w.alfa));
  EXPECT_NEAR(r.P0, w.p0, tol);
  EXPECT_NEAR(r.POTK, w.potk, tol);
  EXPECT_NEAR(r.Q, w.q, tol * (1 + w.q));
  EXPECT_NEAR(r.S, w.s, tol * (1 + w.s));
  EXPECT_NEAR(r.K, w.k, tol * (1 + w.k));
  EXPECT_NEAR(r.W, w.w, tol * (1 + w.w));
  EXPECT_NEAR(r.T, w.t, tol * (1 + w.t));
  EXPECT_NEAR(r.GAM, w.gam, tol * (1 + w.gam));
}

TEST(SmoModels, OneClassFigures) {
  struct Case {
    const char* name;
    Results r;
    Want want;
  };
  // The models run while this table is built, before the loop. For M/M/1/1 with rates 1 and 2 the
  // states weigh 1, 1/2 and 1/4, in all 7/4, so P0 is 4/7 and the loss 1/7. With eps = 0.6 and var
  // = 1 the G/G/1 queue is 0.25 * (0.36 + 1) / (2 * 0.5) = 0.34.
  const Case cases[] = {
      {"M/M/1 l=1 mu=2", mod_1(In(1, 2)), {.5f, .5f, 0, .5f, .5f, 1, .5f, 1, 1}},
      {"M/M/2 l=2 mu=2",
       mod_1(In(2, 2, 2)),
       {.5f, 1 / 3.f, 0, 1 / 3.f, 1, 4 / 3.f, 1 / 6.f, 2 / 3.f, 2}},
      {"M/M/4 l=3 mu=1",
       mod_1(In(3, 1, 4)),
       {.75f, 2 / 53.f, 0, 81 / 53.f, 3, 240 / 53.f, 27 / 53.f, 80 / 53.f, 3}},
      {"M/M/1/1 l=1 mu=2",
       mod_2(In(1, 2, 1, 1)),
       {3 / 7.f, 4 / 7.f, 1 / 7.f, 1 / 7.f, 3 / 7.f, 4 / 7.f, 1 / 7.f, 9 / 14.f, 6 / 7.f}},
      {"M/M/2/3 l=3 mu=1",
       mod_2(In(3, 1, 2, 3)),
       {609 / 649.f, 16 / 649.f, 243 / 649.f, 1161 / 649.f, 1218 / 649.f, 2379 / 649.f, 387 / 649.f,
        1 + 387 / 649.f, 1218 / 649.f}},
      {"losses m=1 l=1 mu=1", mod_3(In(1, 1)), {.5f, .5f, .5f, 0, .5f, .5f, 0, 1, .5f}},
      {"losses m=3 l=2 mu=1",
       mod_3(In(2, 1, 3)),
       {10 / 19.f, 3 / 19.f, 4 / 19.f, 0, 30 / 19.f, 30 / 19.f, 0, 1, 30 / 19.f}},
      {"losses l=0", mod_3(In(0, 1, 2)), {0, 1, 0, 0, 0, 0, 0, 1, 0}},
      {"G/G/1 = M/M/1", mod_4(In(1, 2, 1, 1, 1, 1)), {.5f, .5f, 0, .5f, .5f, 1, .5f, 1, 1}},
      {"G/G/1 eps=.6",
       mod_4(In(1, 2, 1, 1, .6f, 1)),
       {.5f, .5f, 0, .34f, .5f, .84f, .34f, .84f, 1}},
      {"G/G/m m=1", mod_5(In(1, 2, 1, 1, 1, 1)), {.5f, .5f, 0, 1.25f, .5f, 1.75f, 1.25f, 1.75f, 1}},
      {"G/G/4",
       mod_5(In(3, 1, 4, 1, 1, 1)),
       {.75f, .25f, 0, 2.28125f, 3, 5.28125f, 2.28125f / 3, 1 + 2.28125f / 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectNear(c.r, c.want);
    EXPECT_TRUE(finite(c.r));
  }
}

// Erlang's loss formula by its recurrence, an independent route to mod_3.
TEST(SmoModels, LossesMatchErlangRecurrence) {
  // The recurrence forms no factorials: for m = 1 it gives 0.8 / 1.8 = 0.444. 600! is about
  // 1e1408, far beyond a double, so the largest case tests the range of mod_3 as well.
  for (int m : {1, 5, 40, 170, 600}) {
    const double a = 0.8 * m;
    double b = 1;
    for (int i = 1; i <= m; ++i) b = a * b / (i + a * b);
    Results r = mod_3(In(static_cast<float>(a), 1, m));
    EXPECT_NEAR(r.POTK, b, 1e-6 * (1 + b)) << m;
    EXPECT_TRUE(finite(r)) << m;
  }
}

// Many channels: the waiting probability still comes out (single precision
// powers and factorials would overflow long before 200 channels).
TEST(SmoModels, ManyChannelsStayFinite) {
  // The load per channel is 150/160 = 0.9375, and 150 channels are busy on average, which is why K
  // must exceed Q by 150.
  Results r = mod_1(In(150, 1, 160));
  ASSERT_TRUE(finite(r));
  EXPECT_GT(r.Q, 0.1f);
  EXPECT_LT(r.Q, 20.f);
  EXPECT_NEAR(r.K, r.Q + 150, 1e-3);
}

// The rates give rho = 1000 / 0.001 = 1e6, and its 1000th power is 1e6000, while extended
// precision ends near 1e4932.
TEST(SmoModels, OverflowIsReported) {
  // Load 1e6 over 300 places: no extended-precision figure holds rho^N.
  EXPECT_FALSE(finite(mod_2(In(1000, 0.001f, 1, 1000))));
}

// The class loads are 0.2/1 = 0.2 and 0.3/0.8 = 0.375, together 0.575; the expected values of both
// priority tests build on them.
Classes Two() { return Classes{{0.2f, 0.3f}, {1, 0.8f}, {1, 1}}; }

// The mean remaining service is 0.2 + 0.3/0.64 = 0.66875. Class 1 waits 0.66875/0.8 = 107/128,
// class 2 waits 0.66875/(0.8 * 0.425) = 535/272. The total wait weights the classes by their
// arrival rates.
TEST(SmoModels, RelativePriorities) {
  PriorityResults p = mod_6(Two());
  EXPECT_NEAR(p.cls.Mas_w[0], 107 / 128.0, 1e-6);
  EXPECT_NEAR(p.cls.Mas_w[1], 535 / 272.0, 1e-6);
  EXPECT_NEAR(p.cls.Mas_t[1], 1.25 + 535 / 272.0, 1e-6);
  EXPECT_NEAR(p.cls.Mas_k[0], 0.2 * (1 + 107 / 128.0), 1e-6);
  EXPECT_NEAR(p.cls.Mas_q[1], 0.3 * (1.25 + 535 / 272.0) - 0.375, 1e-6);
  EXPECT_FLOAT_EQ(p.cls.Mas_s[1], 0.375f);
  EXPECT_FLOAT_EQ(p.cls.Mas_gam[1], 0.3f);
  EXPECT_NEAR(p.total.ALFA, 0.575, 1e-6);
  EXPECT_NEAR(p.total.P0, 0.425, 1e-6);
  EXPECT_NEAR(p.total.W, (0.2 * 107 / 128.0 + 0.3 * 535 / 272.0) / 0.5, 1e-6);
  EXPECT_NEAR(p.total.XLAM, 0.5, 1e-7);
  EXPECT_NEAR(p.total.GAM, 0.5, 1e-7);
  EXPECT_NEAR(p.total.K, p.cls.Mas_k[0] + p.cls.Mas_k[1], 1e-6);
  EXPECT_NEAR(p.total.T, p.total.K / 0.5, 1e-5);
}

// Class 1 sees nothing of class 2, so it waits 0.2/0.8 = 0.25. The wait of class 2 includes its
// interruptions: 535/272 + 1.25/0.8 - 1.25 = 155/68.
TEST(SmoModels, AbsolutePriorities) {
  PriorityResults p = mod_7(Two());
  EXPECT_NEAR(p.cls.Mas_w[0], 0.25, 1e-6);
  EXPECT_NEAR(p.cls.Mas_w[1], 155 / 68.0, 1e-6);
  EXPECT_NEAR(p.total.W, (0.2 * 0.25 + 0.3 * 155 / 68.0) / 0.5, 1e-6);
  EXPECT_NEAR(p.total.Q, 0.05 + 0.3 * (1.25 + 155 / 68.0) - 0.375, 1e-6);
}

// With nobody to overtake, both disciplines must give the same wait, here 1.49 * 0.6 / 0.4 =
// 2.235.
TEST(SmoModels, OnePriorityClassIsTheSingleClassValue) {
  const Classes one{{0.3f}, {0.5f}, {0.7f}};
  const double ro = 0.6, want = (0.49 + 1) * ro / (2 * 0.5 * (1 - ro));
  EXPECT_NEAR(mod_6(one).cls.Mas_w[0], want, 1e-6);
  EXPECT_NEAR(mod_7(one).cls.Mas_w[0], want, 1e-6);
}

// sum_1(2, 3) adds the terms 2^k/k! for k below 3, and sum_2 also takes k = 3, which is 8/6.
TEST(SmoModels, Arithmetic) {
  EXPECT_EQ(step(3, 0), 1);
  EXPECT_EQ(step(3, 4), 81);
  EXPECT_EQ(fact(0), 1);
  EXPECT_EQ(fact(1), 1);
  EXPECT_EQ(fact(6), 720);
  EXPECT_DOUBLE_EQ(static_cast<double>(sum_1(2, 3)), 1 + 2 + 2);
  EXPECT_DOUBLE_EQ(static_cast<double>(sum_2(2, 3)), 1 + 2 + 2 + 8 / 6.0);
}

}  // namespace
}  // namespace smo
