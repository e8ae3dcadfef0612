// The chapter-4 proof windows without widgets: the numbers each takes from
// the paper's captions, and their content against the descriptors.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "proof/model/captions.h"
#include "proof/model/ch4variants.h"
#include "proof/model/descriptor.h"
#include "tests/proof/captions_fixture.h"
#include "proof/content/proofcontent.h"

namespace {

using prooftest::FakeTest;

proof::Random fixed(double x) {
  return [x] { return x; };
}

FakeTest relation(const std::vector<std::string>& texts) {
  FakeTest t;
  for (int i = 0; i < 9; ++i) t["Lab4T18_1(" + std::to_string(i) + ")"] = texts[i];
  return t;
}

// The relations and the combinations in k are written as a textbook writes
// them: no "+" in front, no coefficient 1, no zero term, a leading minus kept
// with its term.
TEST(ProofChapter4, TheRelationMatrixIsWrittenAsATextbookWritesIt) {
  const FakeTest t = relation({"+3", "-5", "+0", "+1", "+2", "+4", "-2", "+7", "+6"});
  proof::Numbers n = proof::ch4::relationMatrix(t, fixed(0.0));
  EXPECT_EQ(n["beta1"], "3\\alpha_1 - 5\\alpha_2");
  EXPECT_EQ(n["beta2"], "\\alpha_1 + 2\\alpha_2 + 4\\alpha_3");
  EXPECT_EQ(n["beta3"], "{-2\\alpha_1} + 7\\alpha_2 + 6\\alpha_3");
  // Column c of M against k_1, k_2, k_3: the coefficient of alpha_{c+1}.
  EXPECT_EQ(n["c1"], "3k_1 + k_2 - 2k_3");
  EXPECT_EQ(n["c2"], "{-5k_1} + 2k_2 + 7k_3");
  EXPECT_EQ(n["c3"], "4k_2 + 6k_3");
  EXPECT_EQ(n["expanded"],
            "(3k_1 + k_2 - 2k_3)\\alpha_1 + ({-5k_1} + 2k_2 + 7k_3)\\alpha_2 + (4k_2 + 6k_3)\\alpha_3");
  // A coefficient of a single term stands without a bracket.
  EXPECT_EQ(proof::ch4::relationMatrix(relation({"-2", "+0", "+0", "+0", "+3", "+0", "+0", "+1", "+4"}), fixed(0))
                .at("expanded"),
            "{-2k_1\\alpha_1} + (3k_2 + k_3)\\alpha_2 + 4k_3\\alpha_3");
  EXPECT_EQ(n["m00"], "3");
  EXPECT_EQ(n["m01"], "{-5}");
  EXPECT_EQ(n["m02"], "0");
  // det = 3(12 - 28) + 5(6 + 8) + 0 = -48 + 70 = 22; k from 20 to 28.
  EXPECT_EQ(n["d"], "22");
  EXPECT_EQ(n["dk"], "42");
  EXPECT_EQ(proof::ch4::relationMatrix(t, fixed(0.999))["dk"], "50");
  // A caption without a number counts 0; a singular matrix shows d = 0.
  n = proof::ch4::relationMatrix(relation({"x", "", "+0", "+1", "+2", "+4", "-2", "+7", "+6"}), fixed(0.5));
  EXPECT_EQ(n["beta1"], "0");
  EXPECT_EQ(n["m00"], "0");
  EXPECT_EQ(n["d"], "0");
  EXPECT_EQ(n["dk"], "24");
}

// With d = -24 a shift of 24 would show "= 0 \ne 0": that shift is drawn
// again.
TEST(ProofChapter4, TheShiftNeverBringsTheDeterminantToZero) {
  const FakeTest t = relation({"-2", "+0", "+0", "+0", "+3", "+0", "+0", "+0", "+4"});
  const double draws[] = {0.5, 0.5, 0.0};  // 24, 24, then 20
  std::size_t next = 0;
  const proof::Numbers n = proof::ch4::relationMatrix(t, [&] { return draws[next++]; });
  EXPECT_EQ(n.at("d"), "{-24}");
  EXPECT_EQ(n.at("dk"), "{-4}");
  EXPECT_EQ(next, 3u);
}

TEST(ProofChapter4, SolutionIndexesAreTheCaptions) {
  FakeTest t;
  const char* labels[] = {"2", "1", "3", "1", "3"};
  for (int i = 0; i < 5; ++i) t["Labch4T18_3(" + std::to_string(i) + ")"] = labels[i];
  proof::Numbers n = proof::ch4::solutionIndexes(t, fixed(0));
  EXPECT_EQ((std::vector<std::string>{n["ia"], n["iv"], n["ib"], n["iw"]}),
            (std::vector<std::string>{"2", "1", "3", "3"}));
}

// The condition A^2 + (b - a)A - abE = O and the ranks of aE - A and bE + A,
// with the coefficients 1 and -1 of b - a, a = 1 and a + b = +-1.
TEST(ProofChapter4, RankNumbersWriteTheConditionAndTheRanks) {
  const struct {
    int a, b;
    std::vector<std::string> want;  // cond, aEA, bEA, sum, apbE
  } rows[] = {
      {3, 7, {"A^2 + 4A - 21E", "3E - A", "7E + A", "3E - A + 7E + A", "10E"}},
      {3, -5, {"A^2 - 8A + 15E", "3E - A", "{-5E} + A", "3E - A - 5E + A", "{-2E}"}},
      {1, 2, {"A^2 + A - 2E", "E - A", "2E + A", "E - A + 2E + A", "3E"}},
      {3, 2, {"A^2 - A - 6E", "3E - A", "2E + A", "3E - A + 2E + A", "5E"}},
      {3, -2, {"A^2 - 5A + 6E", "3E - A", "{-2E} + A", "3E - A - 2E + A", "E"}},
      {1, -2, {"A^2 - 3A + 2E", "E - A", "{-2E} + A", "E - A - 2E + A", "{-E}"}},
      {2, -1, {"A^2 - 3A + 2E", "2E - A", "{-E} + A", "2E - A - E + A", "E"}},
  };
  for (const auto& r : rows) {
    FakeTest t;
    t["Labch4T18_5(0)"] = proof::signedText(r.b - r.a);
    t["Labch4T18_5(1)"] = proof::signedText(-static_cast<long long>(r.a) * r.b);
    t["Labch4T18_5(2)"] = std::to_string(r.a);
    t["Labch4T18_5(3)"] = std::to_string(r.b);
    proof::Numbers n = proof::ch4::rankNumbers(t, fixed(0));
    EXPECT_EQ((std::vector<std::string>{n["cond"], n["aEA"], n["bEA"], n["sum"], n["apbE"]}), r.want) << r.a << r.b;
  }
}

// The rank steps of the second claim name the matrices whose ranks they
// bound: those of the system of step 14, C and D, which no step of the
// first claim's system (A and B) names, so the two systems may interleave.
TEST(ProofChapter4, EveryRankStepOfTheSecondClaimDefinesItsMatrix) {
  const proof::Content* c = proof::content("Frmch4T18_2");
  ASSERT_NE(c, nullptr);
  const auto text = [c](int step) {
    std::string out;
    for (const std::string& line : c->steps[step - 1]) out += line;
    return out;
  };
  for (int step : {17, 18}) EXPECT_NE(text(step).find("D = (\\alpha_1, \\alpha_2, \\alpha_3, \\alpha_4)"), std::string::npos) << step;
  for (int step : {15, 16}) EXPECT_NE(text(step).find("C = (\\alpha_1, \\alpha_2, \\alpha_3)"), std::string::npos) << step;
  for (int step = 14; step <= 20; ++step) {
    EXPECT_EQ(text(step).find("R(A)"), std::string::npos) << step;
    EXPECT_EQ(text(step).find("R(B)"), std::string::npos) << step;
  }
  // Steps 8, 9 and 16 give their own reason that alpha_2, alpha_3 are
  // independent: they are part of the independent alpha_2, alpha_3, alpha_4.
  for (int step : {8, 9, 16}) EXPECT_NE(text(step).find("的部分组"), std::string::npos) << step;
}

// Each window's content has the descriptor's steps, and every placeholder of
// its documents is a number the window fills.
TEST(ProofChapter4, ContentFitsTheDescriptorsAndTheirNumbers) {
  FakeTest t = relation({"+1", "+2", "+3", "+0", "+1", "+4", "+5", "+6", "+0"});
  for (int i = 0; i < 5; ++i) t["Labch4T18_3(" + std::to_string(i) + ")"] = "1";
  t["Labch4T18_5(0)"] = "-5";
  t["Labch4T18_5(1)"] = "+6";
  t["Labch4T18_5(2)"] = "2";
  t["Labch4T18_5(3)"] = "-3";
  const std::size_t statements[] = {1, 1, 1, 3, 3};
  for (int w = 1; w <= 5; ++w) {
    const std::string name = "Frmch4T18_" + std::to_string(w);
    const proof::Descriptor* d = proof::descriptor(name);
    const proof::Content* c = proof::content(name);
    ASSERT_TRUE(d && c) << name;
    EXPECT_EQ(static_cast<int>(c->steps.size()), proof::steps(*d)) << name;
    EXPECT_EQ(c->statements.size(), statements[w - 1]) << name;
    const proof::Numbers numbers = d->numbers ? d->numbers(t, fixed(0.5)) : proof::Numbers{};
    std::vector<const proof::Document*> docs;
    for (const auto& s : c->statements) docs.push_back(&s.text);
    for (const auto& s : c->steps) docs.push_back(&s);
    for (const proof::Document* doc : docs)
      for (const std::string& line : *doc)
        for (const std::string& p : proof::placeholders(line)) EXPECT_TRUE(numbers.count(p)) << name << ": " << p;
  }
  // Variant 4's three statements read alike; only their keys differ.
  const proof::Content* c4 = proof::content("Frmch4T18_4");
  EXPECT_EQ(c4->statements[0].text, c4->statements[1].text);
  EXPECT_EQ(c4->statements[0].text, c4->statements[2].text);
}

}  // namespace
