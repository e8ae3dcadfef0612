#pragma once
// A box rule as a table of cases: a text typed into a box, the key it is
// checked against and whether the rule takes it.
#include <gtest/gtest.h>

#include <string>

namespace typedcase {

struct Case {
  std::string typed;
  std::string key;
  bool right;
};

// The cases of one rule, called as rule(typed, key): TEST_P(X, Verdict) { verdict(); }.
template <auto rule>
class Rule : public ::testing::TestWithParam<Case> {
 protected:
  static void verdict() {
    const Case& c = GetParam();
    EXPECT_EQ(rule(c.typed, c.key), c.right) << "<" << c.typed.substr(0, 20) << "> key " << c.key;
  }
};

}  // namespace typedcase
