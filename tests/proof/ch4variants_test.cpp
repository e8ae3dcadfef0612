// The chapter-4 proof windows without widgets: the numbers each takes from
// the paper's captions, and their content against the descriptors.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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

TEST(ProofChapter4, TheRelationMatrixKeepsItsCaptionsAndSignsOnlyWhereAsked) {
  const FakeTest t = relation({"+3", "-5", "+0", "+1", "+2", "+4", "-2", "+7", "+6"});
  proof::Numbers n = proof::ch4::relationMatrix(t, fixed(0.0));
  EXPECT_EQ(n["l0"], "+3");
  EXPECT_EQ(n["l2"], "+0");
  EXPECT_EQ(n["s01"], "-5");
  EXPECT_EQ(n["s02"], "+0");
  EXPECT_EQ(n["m00"], "3");
  EXPECT_EQ(n["m02"], "0");
  EXPECT_EQ(n["m20"], "-2");
  // det = 3(12 - 28) + 5(6 + 8) + 0 = -48 + 70 = 22; k from 20 to 28.
  EXPECT_EQ(n["d"], "22");
  EXPECT_EQ(n["dk"], "42");
  EXPECT_EQ(proof::ch4::relationMatrix(t, fixed(0.999))["dk"], "50");
  // A caption without a number counts 0; a singular matrix shows d = 0.
  n = proof::ch4::relationMatrix(relation({"x", "", "+0", "+1", "+2", "+4", "-2", "+7", "+6"}), fixed(0.5));
  EXPECT_EQ(n["m00"], "0");
  EXPECT_EQ(n["s00"], "+0");
  EXPECT_EQ(n["d"], "0");
  EXPECT_EQ(n["dk"], "24");
}

TEST(ProofChapter4, SolutionIndexesAreTheCaptions) {
  FakeTest t;
  const char* labels[] = {"2", "1", "3", "1", "3"};
  for (int i = 0; i < 5; ++i) t["Labch4T18_3(" + std::to_string(i) + ")"] = labels[i];
  proof::Numbers n = proof::ch4::solutionIndexes(t, fixed(0));
  EXPECT_EQ((std::vector<std::string>{n["ia"], n["iv"], n["ib"], n["iw"]}),
            (std::vector<std::string>{"2", "1", "3", "3"}));
}

TEST(ProofChapter4, RankNumbersWriteTheConditionWithMinusAb) {
  const struct {
    const char *a, *b;
    std::vector<std::string> want;  // a, b, bs, apb, p, q
  } rows[] = {
      {"3", "7", {"3", "7", "+7", "10", "+4", "-21"}},
      {"3", "-5", {"3", "-5", "-5", "-2", "-8", "+15"}},
      {"8", "-9", {"8", "-9", "-9", "-1", "-17", "+72"}},
      {"6", "6", {"6", "6", "+6", "12", "0", "-36"}},  // 0 gets no sign
  };
  for (const auto& r : rows) {
    FakeTest t;
    t["Labch4T18_5(2)"] = r.a;
    t["Labch4T18_5(3)"] = r.b;
    proof::Numbers n = proof::ch4::rankNumbers(t, fixed(0));
    EXPECT_EQ((std::vector<std::string>{n["a"], n["b"], n["bs"], n["apb"], n["p"], n["q"]}), r.want) << r.a << r.b;
  }
}

// Each window's content has the descriptor's steps, and every placeholder of
// its documents is a number the window fills.
TEST(ProofChapter4, ContentFitsTheDescriptorsAndTheirNumbers) {
  FakeTest t = relation({"+1", "+2", "+3", "+0", "+1", "+4", "+5", "+6", "+0"});
  for (int i = 0; i < 5; ++i) t["Labch4T18_3(" + std::to_string(i) + ")"] = "1";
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
  // Variant 4's three statements read alike; only their orders differ.
  const proof::Content* c4 = proof::content("Frmch4T18_4");
  EXPECT_EQ(c4->statements[0].text, c4->statements[1].text);
  EXPECT_EQ(c4->statements[0].text, c4->statements[2].text);
}

}  // namespace
