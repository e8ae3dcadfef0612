// The proof windows' documents with the paper's numbers filled in, read back
// as formulas: every filled line prints its numbers as a textbook does. A
// table of scripted captions with the awkward values (negative roots, unit
// and zero coefficients, a + b = 1), then papers as the tests draw them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "algebra/matrix.h"
#include "chapter4/paper/ch4paper.h"
#include "chapter5/paper/ch5paper.h"
#include "platform/core/rng.h"
#include "proof/content/proofcontent.h"
#include "proof/model/captions.h"
#include "proof/model/ch4variants.h"
#include "proof/model/descriptor.h"
#include "tests/proof/captions_fixture.h"
#include "tests/proof/textbook_check.h"

namespace {

using prooftest::FakeTest;

// Every line of the window's documents filled with its numbers.
std::vector<std::string> filledLines(const char* window, const ans::Captions& captions, const proof::Random& random) {
  const proof::Descriptor* d = proof::descriptor(window);
  const proof::Content* c = proof::content(window);
  EXPECT_TRUE(d && c) << window;
  if (!d || !c) return {};
  const proof::Numbers numbers = d->numbers ? d->numbers(captions, random) : proof::Numbers{};
  std::vector<std::string> out;
  const auto add = [&](const proof::Document& doc) {
    for (const std::string& line : doc) {
      for (const std::string& name : proof::placeholders(line))
        EXPECT_TRUE(numbers.count(name)) << window << ": ${" << name << "}";
      out.push_back(proof::fill(line, numbers));
    }
  };
  for (const proof::Statement& s : c->statements) add(s.text);
  for (const proof::Document& s : c->steps) add(s);
  return out;
}

// The faults of every filled line of a window, with the line.
std::vector<std::string> faults(const char* window, const ans::Captions& captions, const proof::Random& random) {
  std::vector<std::string> out;
  for (const std::string& line : filledLines(window, captions, random))
    for (const std::string& f : prooftest::markupFaults(QString::fromStdString(line))) out.push_back(f + ": " + line);
  return out;
}

bool contains(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

proof::Random fixed(double x) {
  return [x] { return x; };
}

FakeTest captions(const char* array, const std::vector<std::string>& texts) {
  FakeTest t;
  for (size_t i = 0; i < texts.size(); ++i) t[ans::arrayName(array, static_cast<int>(i))] = texts[i];
  return t;
}

// Chapter-5 variant 4 as the test window writes its captions for roots a, b.
FakeTest twoRoots(long long a, long long b) {
  return captions("Lab5T18_4", {proof::signedText(-(a + b)), proof::signedText(a * b), std::to_string(a),
                                std::to_string(b)});
}

// Chapter-4 variants 5 to 7 as the test window writes them for a, b.
FakeTest rankCaptions(long long a, long long b) {
  return captions("Labch4T18_5",
                  {proof::signedText(b - a), proof::signedText(-a * b), std::to_string(a), std::to_string(b)});
}

FakeTest orthogonal(long long k) {
  return captions("Lab5T18_5", {proof::signedText(2 * k), "+" + std::to_string(k * k - 1), proof::signedText(k)});
}

TEST(ProofRendering, ScriptedNumbersPrintAsATextbookPrintsThem) {
  const struct {
    const char* window;
    FakeTest captions;
    const char* shows;  // one filled text that must appear
  } rows[] = {
      {"Frmch5T18_4", twoRoots(-10, 3), "若 {-10} 不是 A 的特征值"},
      {"Frmch5T18_4", twoRoots(3, -5), "A^2 + 2A - 15E = O"},
      {"Frmch5T18_4", twoRoots(3, 1), "A = E，A 是对角矩阵"},
      {"Frmch5T18_4", twoRoots(-3, 2), "A^2 + A - 6E = O"},
      {"Frmch5T18_4", twoRoots(-2, -1), "R({-2E} - A) + R(E + A) = n"},
      {"Frmch4T18_1", captions("Lab4T18_1", {"+1", "-1", "+0", "+0", "+1", "-1", "+1", "+0", "+1"}),
       "\\beta_1 = \\alpha_1 - \\alpha_2"},
      {"Frmch4T18_1", captions("Lab4T18_1", {"-1", "+0", "+0", "+0", "-1", "+0", "+1", "+1", "+1"}),
       "({-k_1} + k_3)\\alpha_1 + ({-k_2} + k_3)\\alpha_2 + k_3\\alpha_3 = 0"},
      {"Frmch4T18_1", captions("Lab4T18_1", {"-2", "+0", "+0", "+0", "+3", "+0", "+0", "+0", "+5"}), "= {-30} \\ne 0"},
      {"Frmch4T18_5", rankCaptions(1, 2), "A^2 + A - 2E = O"},    // b - a = 1, a = 1
      {"Frmch4T18_5", rankCaptions(3, 2), "A^2 - A - 6E = O"},    // b - a = -1
      {"Frmch4T18_5", rankCaptions(3, -2), "= R(E) = n"},         // a + b = 1
      {"Frmch4T18_5", rankCaptions(1, -2), "= R({-E}) = n"},      // a + b = -1
      {"Frmch4T18_5", rankCaptions(2, -1), "R(2E - A) + R({-E} + A) = n"},
      {"Frmch5T18_5", orthogonal(2), "A^2 + 4A + 3E = O"},
      {"Frmch5T18_5", orthogonal(-3), "(A - 3E)^T = A^T - 3E^T = A - 3E"},
      {"Frmch5T18_1", captions("Lab5T18_1", {"3", "0", "2", "1", "1", "-1", "0", "4", "0", "2", "2", "-1"}),
       "\\lambda_3 = {-1}"},
      {"Frmch5T18_2", captions("Lab5T18_2", {"13", "-4", "2", "-4", "13", "-2", "2", "-2", "10", "9", "9", "18"}),
       "= -(\\lambda - 9)(\\lambda - 9)(\\lambda - 18)"},
      {"Frmch4T18_4", captions("Labch4T18_3", {"2", "1", "3", "1", "3"}), "\\eta_{2} - \\eta_{1}"},
  };
  for (const auto& r : rows) {
    // The decoys and the shift drawn from a fixed sequence.
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> uniform(0, 1);
    const proof::Random random = [&] { return uniform(gen); };
    const std::vector<std::string> lines = filledLines(r.window, r.captions, random);
    EXPECT_TRUE(contains(lines, r.shows)) << r.window << ": " << r.shows;
    for (const std::string& line : lines)
      for (const std::string& f : prooftest::markupFaults(QString::fromStdString(line)))
        ADD_FAILURE() << r.window << ": " << f << ": " << line;
  }
}

// The windows without numbers print their fixed texts as a textbook does
// too.
TEST(ProofRendering, FixedTextsPrintAsATextbookPrintsThem) {
  int checked = 0;
  for (const std::string& window : proof::windows()) {
    const proof::Descriptor* d = proof::descriptor(window);
    if (!d || d->numbers) continue;
    ++checked;
    for (const std::string& f : faults(d->window, FakeTest{}, fixed(0.5))) ADD_FAILURE() << window << ": " << f;
  }
  EXPECT_EQ(checked, 7);
}

// The check finds what it is for: each of these lines has one fault.
TEST(ProofRendering, TheCheckFindsEachFault) {
  const char* wrong[] = {
      "\\beta_1 = +3\\alpha_1 - 3\\alpha_2",   // a + opens the combination
      "(+3k_1 - k_2)\\alpha_1",                // after a bracket
      "\\beta_1 = 3\\alpha_1 - 1\\alpha_3",    // coefficient 1
      "A^2 1A - 6E = O",
      "R(1E - A)",
      "3\\alpha_1 + 0\\alpha_2",               // zero term
      "(\\lambda - 0)",
      "若 -10 不是 A 的特征值",                // a spaced minus after a word
      "- 10 不是",                             // a sign opening the line, apart from its number
      "A + -3E",                               // two signs
      "{-1}E + A",
  };
  for (const char* line : wrong) EXPECT_FALSE(prooftest::markupFaults(QString::fromUtf8(line)).empty()) << line;
  const char* right[] = {
      "\\beta_1 = 3\\alpha_1 - \\alpha_3",  "若 {-10} 不是 A 的特征值", "A^2 + A - 6E = O", "R(E - A) + R({-E} + A)",
      "x = -2，(-1)^{i+j}",                 "3 - 1 = 2 个向量",          "A^{-1} = \\frac{1}{|A|}A^*",
      "\\vmat{-3&0\\\\10&-1} = 3",          "c_1(\\eta_2 - \\eta_1)",    "即 {-(k_1 + k_2)\\eta_1} + k_1\\eta_2 = 0",
  };
  for (const char* line : right) {
    const auto found = prooftest::markupFaults(QString::fromUtf8(line));
    EXPECT_TRUE(found.empty()) << line << ": " << (found.empty() ? "" : found.front());
  }
}

// Papers as the chapter tests draw them: every proof window with numbers,
// every line, for many seeds.
TEST(ProofRendering, DrawnPapersPrintAsATextbookPrintsThem) {
  std::mt19937 gen(18);
  std::uniform_real_distribution<double> uniform(0, 1);
  const proof::Random random = [&] { return uniform(gen); };
  int seen4 = 0, seen5 = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    rnd::seed(seed);
    ch4::Paper p4;
    ch4::set4T18(p4);
    if (p4.T18Variant == 1 || p4.T18Variant >= 4) {
      ++seen4;
      for (const std::string& f : faults(ch4::t18::window(p4.T18Variant), p4, random)) ADD_FAILURE() << seed << " " << f;
    }
    rnd::seed(seed);
    ch5::Paper p5;
    ch5::setT18(p5);
    if (p5.T18Variant != 3) {
      ++seen5;
      for (const std::string& f : faults(ch5::t18::window(p5.T18Variant), p5, random)) ADD_FAILURE() << seed << " " << f;
    }
  }
  EXPECT_GT(seen4, 100);
  EXPECT_GT(seen5, 150);
}

// The value a number text stands for: "22", "{-24}".
long long valueOf(std::string t) {
  if (t.size() > 2 && t.front() == '{') t = t.substr(1, t.size() - 2);
  return std::stoll(t);
}

// The wrong step of Frmch4T18_1 shows the determinant shifted by 20 to 28:
// never 0 (which would print "= 0 \ne 0") and never d itself. A shift that
// would bring d to 0 is offered first wherever d allows one.
TEST(ProofRendering, TheShiftedDeterminantIsNeitherZeroNorTheDeterminant) {
  std::mt19937 gen(4);
  std::uniform_real_distribution<double> uniform(0, 1);
  int papers = 0, offered = 0;
  for (std::uint64_t seed = 1; papers < 400 && seed < 20000; ++seed) {
    rnd::seed(seed);
    ch4::Paper p;
    ch4::set4T18(p);
    if (p.T18Variant != 1) continue;
    ++papers;
    const long long d = alg::det3(p.T18Matrix);
    bool first = -d >= 20 && -d <= 28;
    offered += first;
    const proof::Random random = [&] {
      if (first) {
        first = false;
        return (-d - 20 + 0.5) / 9;  // the shift -d
      }
      return uniform(gen);
    };
    const proof::Numbers n = proof::ch4::relationMatrix(p, random);
    const long long dk = valueOf(n.at("dk"));
    EXPECT_NE(dk, 0) << seed;
    EXPECT_NE(dk, d) << seed;
    EXPECT_GE(dk - d, 20) << seed;
    EXPECT_LE(dk - d, 28) << seed;
  }
  EXPECT_EQ(papers, 400);
  EXPECT_GT(offered, 0);
}

}  // namespace
