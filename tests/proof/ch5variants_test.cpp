// The chapter-5 proof windows without widgets: the numbers each takes from
// the paper's captions, the decoy values two of them draw, and their content
// against the descriptors.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "proof/model/ch5variants.h"
#include "proof/model/descriptor.h"
#include "tests/proof/captions_fixture.h"
#include "proof/content/proofcontent.h"

namespace {

using prooftest::FakeTest;

// Scripted draws, then 0.5 for ever.
proof::Random script(std::vector<double> draws) {
  auto at = std::make_shared<std::size_t>(0);
  return [draws, at] { return *at < draws.size() ? draws[(*at)++] : 0.5; };
}

FakeTest matrix(const char* array, const std::vector<std::string>& texts) {
  FakeTest t;
  for (int i = 0; i < 12; ++i) t[std::string(array) + "(" + std::to_string(i) + ")"] = texts[i];
  return t;
}

// The uniform number whose truncate(8r - 4) is k (k != 0).
double decoy(int k) { return (k + (k < 0 ? -0.5 : 0.5) + 4) / 8; }
// The uniform number whose 9 * truncate(3r + 1) is m.
double ninefold(int m) { return (m / 9 - 0.5) / 3; }

std::vector<std::string> values(const proof::Numbers& n, const std::vector<std::string>& names) {
  std::vector<std::string> out;
  for (const auto& name : names) out.push_back(n.count(name) ? n.at(name) : "<none " + name + ">");
  return out;
}

using Texts = std::vector<std::string>;

TEST(ProofChapter5, DiagonalisableTakesTheMatrixEigenvaluesAndDiagonal) {
  // lambda = (2, 2, -1), a11 = 3, a22 = 1, a33 = 0; decoys drawn (-2, 3, 1):
  // k2 becomes k1.
  const FakeTest t = matrix("Lab5T18_1", {"3", "0", "2", "1", "1", "-1", "0", "4", "0", "2", "2", "-1"});
  proof::Numbers n = proof::ch5::diagonalisable(t, script({decoy(-2), decoy(3), decoy(1)}));
  EXPECT_EQ(values(n, {"f1", "f2", "f3", "e1", "e2", "e3", "b0", "b4", "b8"}),
            (Texts{"\\lambda - 2", "\\lambda - 2", "\\lambda + 1", "2", "2", "{-1}", "1", "{-1}", "{-2}"}));
  EXPECT_EQ(values(n, {"a0", "a5", "a7"}), (Texts{"3", "{-1}", "4"}));
  // The diagonal of A - lambda E: a zero entry leaves -lambda alone.
  EXPECT_EQ(values(n, {"d0", "d4", "d8"}), (Texts{"3 - \\lambda", "1 - \\lambda", "{-\\lambda}"}));
  EXPECT_EQ(values(n, {"k1", "k2", "k3", "g1", "g2", "g3"}),
            (Texts{"{-2}", "{-2}", "1", "\\lambda + 2", "\\lambda + 2", "\\lambda - 1"}));
  // lambda = (-3, 1, 4): the terms; a drawn 0 is drawn again.
  const FakeTest u = matrix("Lab5T18_1", {"1", "1", "1", "1", "1", "1", "1", "1", "1", "-3", "1", "4"});
  n = proof::ch5::diagonalisable(u, script({decoy(-2), 0.5, decoy(3), decoy(1)}));
  EXPECT_EQ(values(n, {"f1", "f2", "f3", "k1", "k2", "k3"}),
            (Texts{"\\lambda + 3", "\\lambda - 1", "\\lambda - 4", "{-2}", "3", "1"}));
}

// A decoy set equal to the eigenvalues, in any order or by the copy of a
// double one, would make the decoy steps true: it is drawn again.
TEST(ProofChapter5, DecoyValuesAreNeverTheEigenvalues) {
  const FakeTest apart = matrix("Lab5T18_1", {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "-2", "3"});
  proof::Numbers n =
      proof::ch5::diagonalisable(apart, script({decoy(3), decoy(1), decoy(-2), decoy(1), decoy(-2), decoy(2)}));
  EXPECT_EQ(values(n, {"k1", "k2", "k3"}), (Texts{"1", "{-2}", "2"}));
  const FakeTest twice = matrix("Lab5T18_1", {"1", "1", "1", "1", "1", "1", "1", "1", "1", "2", "2", "-1"});
  n = proof::ch5::diagonalisable(twice, script({decoy(2), decoy(1), decoy(-1), decoy(3), decoy(1), decoy(-1)}));
  EXPECT_EQ(values(n, {"k1", "k2", "k3"}), (Texts{"3", "3", "{-1}"}));
  // Many draws: never the eigenvalues.
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> u(0, 1);
  for (int i = 0; i < 500; ++i) {
    n = proof::ch5::diagonalisable(twice, [&] { return u(gen); });
    std::multiset<std::string> k{n["k1"], n["k2"], n["k3"]};
    EXPECT_NE(k, (std::multiset<std::string>{"2", "2", "{-1}"}));
    EXPECT_EQ(n["k1"], n["k2"]);
    EXPECT_TRUE(n["k1"] != "0" && n["k3"] != "0");
  }
}

TEST(ProofChapter5, PositiveDefiniteComputesTheMinors) {
  const struct {
    Texts captions;
    Texts expected;  // p2, d, q2, nd, f1, f2, f3
  } rows[] = {
      {{"13", "-4", "2", "-4", "13", "-2", "2", "-2", "10", "9", "9", "18"},
       {"153", "1458", "126", "{-1458}", "\\lambda - 9", "\\lambda - 9", "\\lambda - 18"}},
      {{"26", "-2", "-2", "-2", "23", "-4", "-2", "-4", "23", "18", "27", "27"},
       {"594", "13122", "513", "{-13122}", "\\lambda - 18", "\\lambda - 27", "\\lambda - 27"}},
  };
  for (const auto& r : rows) {
    const FakeTest t = matrix("Lab5T18_2", r.captions);
    // Decoys drawn as the eigenvalues in another order are drawn again.
    const std::vector<double> same = {ninefold(std::stoi(r.captions[11])), ninefold(std::stoi(r.captions[9])),
                                      ninefold(std::stoi(r.captions[10]))};
    const proof::Numbers n =
        proof::ch5::positiveDefinite(t, script({same[0], same[1], same[2], ninefold(27), ninefold(27), ninefold(27)}));
    EXPECT_EQ(values(n, {"p2", "d", "q2", "nd", "f1", "f2", "f3"}), r.expected);
    EXPECT_EQ(values(n, {"m1", "m2", "m3", "g1", "g2", "g3"}),
              (Texts{"27", "27", "27", "\\lambda - 27", "\\lambda - 27", "\\lambda - 27"}));
    EXPECT_EQ(n.at("a8"), r.captions[8]);
  }
}

// The condition and the factors of A^2 + pA + qE = (A - aE)(A - bE), with a
// root 1 and a coefficient p = 1 among them.
TEST(ProofChapter5, TwoRootsWriteTheFactorsAsATextbookDoes) {
  const struct {
    Texts captions;
    Texts expected;  // cond, a, b, AaE, AbE, aEA, nbEA, aE, bE, la, lb
  } rows[] = {
      {{"-8", "+15", "3", "5"},
       {"A^2 - 8A + 15E", "3", "5", "A - 3E", "A - 5E", "3E - A", "{-5E} + A", "3E", "5E", "\\lambda - 3",
        "\\lambda - 5"}},
      {{"+8", "+15", "-3", "-5"},
       {"A^2 + 8A + 15E", "{-3}", "{-5}", "A + 3E", "A + 5E", "{-3E} - A", "5E + A", "{-3E}", "{-5E}",
        "\\lambda + 3", "\\lambda + 5"}},
      {{"-3", "-28", "-4", "7"},
       {"A^2 - 3A - 28E", "{-4}", "7", "A + 4E", "A - 7E", "{-4E} - A", "{-7E} + A", "{-4E}", "7E",
        "\\lambda + 4", "\\lambda - 7"}},
      {{"-4", "+3", "3", "1"},
       {"A^2 - 4A + 3E", "3", "1", "A - 3E", "A - E", "3E - A", "{-E} + A", "3E", "E", "\\lambda - 3",
        "\\lambda - 1"}},
      {{"+1", "-6", "-3", "2"},
       {"A^2 + A - 6E", "{-3}", "2", "A + 3E", "A - 2E", "{-3E} - A", "{-2E} + A", "{-3E}", "2E",
        "\\lambda + 3", "\\lambda - 2"}},
  };
  for (const auto& r : rows) {
    FakeTest t;
    for (int i = 0; i < 4; ++i) t["Lab5T18_4(" + std::to_string(i) + ")"] = r.captions[i];
    EXPECT_EQ(values(proof::ch5::twoRoots(t, script({})),
                     {"cond", "a", "b", "AaE", "AbE", "aEA", "nbEA", "aE", "bE", "la", "lb"}),
              r.expected);
  }
}

TEST(ProofChapter5, OrthogonalNumbersWriteTheConditionAndAPlusKE) {
  FakeTest t;
  t["Lab5T18_5(0)"] = "-8";
  t["Lab5T18_5(1)"] = "+15";
  t["Lab5T18_5(2)"] = "-4";
  EXPECT_EQ(values(proof::ch5::orthogonal(t, script({})), {"cond", "AkE", "ATkET"}),
            (Texts{"A^2 - 8A + 15E", "A - 4E", "A^T - 4E^T"}));
}

// Each window's content has the descriptor's steps and statements, every
// placeholder is a number the window fills, and variants 3 and 5 keep one
// proof per statement.
TEST(ProofChapter5, ContentFitsTheDescriptorsAndTheirNumbers) {
  FakeTest t = matrix("Lab5T18_1", {"1", "0", "0", "0", "2", "0", "0", "0", "3", "1", "2", "3"});
  for (int i = 0; i < 12; ++i) t["Lab5T18_2(" + std::to_string(i) + ")"] = "9";
  for (int i = 0; i < 4; ++i) t["Lab5T18_4(" + std::to_string(i) + ")"] = std::to_string(i + 2);
  for (int i = 0; i < 3; ++i) t["Lab5T18_5(" + std::to_string(i) + ")"] = "+2";
  const std::size_t statements[] = {2, 1, 3, 1, 2};
  const int steps[] = {12, 15, 20, 9, 12};
  for (int w = 1; w <= 5; ++w) {
    const std::string name = "Frmch5T18_" + std::to_string(w);
    const proof::Descriptor* d = proof::descriptor(name);
    const proof::Content* c = proof::content(name);
    ASSERT_TRUE(d && c) << name;
    EXPECT_EQ(proof::steps(*d), steps[w - 1]) << name;
    EXPECT_EQ(c->statements.size(), statements[w - 1]) << name;
    const proof::Numbers numbers = d->numbers ? d->numbers(t, script({0.1, 0.9, 0.3, 0.7, 0.2, 0.8})) : proof::Numbers{};
    std::vector<const proof::Document*> docs;
    for (const auto& s : c->statements) docs.push_back(&s.text);
    for (const auto& s : c->steps) docs.push_back(&s);
    for (const proof::Document* doc : docs)
      for (const std::string& line : *doc)
        for (const std::string& p : proof::placeholders(line)) EXPECT_TRUE(numbers.count(p)) << name << ": " << p;
  }
  const auto keys = [](const char* window) {
    std::vector<std::string> out;
    for (const auto& s : proof::content(window)->statements) out.push_back(proof::keyList(s));
    return out;
  };
  // The keys the test shows.
  EXPECT_EQ(keys("Frmch5T18_3"), (std::vector<std::string>{"1,2,3,4", "7,8,9,10,11,12,13,14,15",
                                                           "16,17,18,19,7,8,9,10,11,12,13,14,15,20"}));
  EXPECT_EQ(keys("Frmch5T18_5"), (std::vector<std::string>{"1,2,3,4,5#2,3,1,4,5", "6,7,8,9,10,11,12"}));
  EXPECT_EQ(keys("Frmch5T18_1"), (std::vector<std::string>{"1,2,3,4", "1,2,3,5,6,7,8,9"}));
  // Variant 1's two cases read alike; only their proofs differ.
  EXPECT_EQ(proof::content("Frmch5T18_1")->statements[0].text, proof::content("Frmch5T18_1")->statements[1].text);
}

}  // namespace
