#include <gtest/gtest.h>

#include <map>

#include "platform/core/rng.h"

TEST(Rng, SeedReproducesDraws) {
  rnd::setNextSeed(42);
  rnd::randomize();
  std::vector<double> a;
  for (int i = 0; i < 50; ++i) a.push_back(rnd::U());
  rnd::setNextSeed(42);
  rnd::randomize();
  for (int i = 0; i < 50; ++i) EXPECT_EQ(a[i], rnd::U());
  // The fixed seed is used once; the next reseed comes from the clock again.
  EXPECT_NE(rnd::randomize(), 42u);
  EXPECT_NE(a[0], rnd::U());
}

// The seed a reseed reports, fixed or from the clock, draws the same numbers
// again: what a stored paper is drawn anew from.
TEST(Rng, ReseedReportsTheSeedItTook) {
  rnd::setNextSeed(42);
  EXPECT_EQ(rnd::randomize(), 42u);
  const std::uint64_t fromClock = rnd::randomize();
  std::vector<double> a;
  for (int i = 0; i < 20; ++i) a.push_back(rnd::U());
  rnd::seed(fromClock);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(a[static_cast<size_t>(i)], rnd::U()) << i;
}

TEST(Rng, UniformStaysInHalfOpenUnitInterval) {
  rnd::seed(7);
  for (int i = 0; i < 100000; ++i) {
    double u = rnd::U();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}

struct IntCase {
  double w, lo, u;
  long long expect;
};

TEST(Rng, RndIntTruncatesTowardZero) {
  const IntCase cases[] = {
      {19, -9, 0.0, -9},          // the lowest value only for U = 0
      {19, -9, 1e-12, -8},        // ... any U > 0 truncates up toward zero
      {19, -9, 0.999999999, 9},   // the highest value
      {19, -9, 9.5 / 19, 0},      // 0.5 truncates to 0
      {19, -9, 8.5 / 19, 0},      // -0.5 truncates to 0 as well
      {10000, 0, 0.99999999, 9999},
      {5, 1, 0.0, 1},
      {5, 1, 0.9999999, 5},
  };
  for (const IntCase& c : cases) {
    rnd::script({c.u});
    EXPECT_EQ(rnd::rndInt(c.w, c.lo), c.expect) << c.w << " " << c.lo << " " << c.u;
  }
}

TEST(Rng, ZeroTwiceAsLikelyWhereRangeSpansZero) {
  rnd::seed(1);
  std::map<long long, int> n;
  const int draws = 190000;
  for (int i = 0; i < draws; ++i) ++n[rnd::rndInt(19, -9)];
  EXPECT_EQ(n.begin()->first, -8);
  EXPECT_EQ(n.rbegin()->first, 9);
  EXPECT_EQ(n.size(), 18u);
  // Expected 10000 per value, 20000 for zero.
  EXPECT_NEAR(n[0], 20000, 800);
  EXPECT_NEAR(n[5], 10000, 600);
  EXPECT_NEAR(n[-8], 10000, 600);
}

TEST(Rng, ScriptedValuesComeFirstAndAreClamped) {
  rnd::seed(3);
  rnd::script({0.25, 1.5, -1.0});
  EXPECT_EQ(rnd::U(), 0.25);
  EXPECT_LT(rnd::U(), 1.0);
  EXPECT_EQ(rnd::U(), 0.0);
  rnd::script({0.5});
  rnd::clearScript();
  EXPECT_NE(rnd::U(), 0.5);
}
