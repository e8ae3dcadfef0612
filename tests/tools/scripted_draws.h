#pragma once
// Generators run on scripted uniform draws: the draw that gives a wanted
// value, a fixture that ends every script with a marker the generator must
// not reach, and the captions and boxes a paper test reads.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "answers/answer.h"
#include "platform/core/rng.h"

namespace scripted {

// The U that makes trunc(w * U + lo) come out as v.
inline double u(int v, double w, double lo) { return ((v >= 0 ? v + 0.5 : v - 0.5) - lo) / w; }

// A marker after the scripted draws: the generator must not have used it.
inline constexpr double kSentinel = 0.123456;

// Scripts on top of rnd::seed(seed); no script outlives its test.
template <unsigned seed>
struct Draws : ::testing::Test {
  void SetUp() override { rnd::seed(seed); }
  void TearDown() override { rnd::clearScript(); }
  static void script(std::vector<double> values) {
    values.push_back(kSentinel);
    rnd::script(values);
  }
  // The generator took every scripted draw and no more.
  static bool usedExactly() { return rnd::U() == kSentinel; }
};

// The captions base(first) .. base(first + count - 1).
template <class Paper>
std::vector<std::string> captions(const Paper& p, const char* base, int first, int count) {
  std::vector<std::string> out;
  for (int i = first; i < first + count; ++i) out.push_back(p.caption(ans::arrayName(base, i)));
  return out;
}

// Runs a generator on these draws and checks that it took every one and no
// more.
template <class Paper>
Paper run(void (*set)(Paper&), std::vector<double> draws) {
  draws.push_back(kSentinel);
  rnd::script(draws);
  Paper p;
  set(p);
  EXPECT_EQ(rnd::U(), kSentinel) << "the generator drew a different number of values";
  rnd::clearScript();
  return p;
}

// What the paper hands the solution window `window`, as that window reads
// it (the chapter's solutionInput, found by the paper's namespace).
template <class Input, class Paper>
Input inputOf(const Paper& p, const char* window) {
  const std::any in = solutionInput(p, window);
  const Input* typed = std::any_cast<Input>(&in);
  EXPECT_NE(typed, nullptr) << window;
  return typed ? *typed : Input{};
}

// One script after another.
inline std::vector<double> operator+(std::vector<double> a, const std::vector<double>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Answer box TxtT2(i).
inline std::string box(int i) { return ans::arrayName("TxtT2", i); }

}  // namespace scripted
