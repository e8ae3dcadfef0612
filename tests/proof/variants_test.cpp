// The one table of the chapters' proof variants against the proof content
// and against each chapter's own view of its problem 18: the same windows,
// boxes and step counts everywhere, and every accepted order a proof of
// that many steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "chapter2/paper/ch2paper.h"
#include "chapter2/paper/inputs.h"
#include "chapter3/paper/ch3paper.h"
#include "chapter3/paper/inputs.h"
#include "chapter4/paper/ch4paper.h"
#include "chapter4/paper/inputs.h"
#include "chapter5/paper/ch5paper.h"
#include "chapter5/paper/inputs.h"
#include "platform/core/rng.h"
#include "proof/content/proofcontent.h"
#include "proof/model/descriptor.h"
#include "proof/model/variants.h"

namespace {

// What a chapter says of its variant v: the window, the answer box and the
// number of steps.
struct ChapterView {
  std::string window, box;
  int steps;
};

ChapterView chapterView(int chapter, int v) {
  switch (chapter) {
    case 2: return {"Frmch2t18", "TxtCh2T18(0)", ch2::t18::steps()};
    case 3: return {ch3::t18::window(v), ch3::t18::listBox(v), ch3::t18::steps(v)};
    case 4: return {ch4::t18::window(v), ch4::t18::listBox(v), ch4::t18::steps(v)};
    default: return {ch5::t18::window(v), ch5::t18::listBox(v), ch5::t18::steps(v)};
  }
}

// The boxes the chapter scores under problem 18.
std::vector<std::string> problem18Boxes(int chapter) {
  switch (chapter) {
    case 2: return ch2::problem(18).boxes;
    case 3: return ch3::problem(18).boxes;
    case 4: return ch4::problem(18).boxes;
    default: return ch5::problem(18).boxes;
  }
}

TEST(ProofVariants, OneTableForContentWindowsAndChapters) {
  const int counts[] = {0, 0, 1, 3, 7, 5};
  std::set<std::string> windows;
  int all = 0;
  for (int chapter = 2; chapter <= 5; ++chapter) {
    ASSERT_EQ(proof::variants(chapter), counts[chapter]) << chapter;
    for (int v = 1; v <= proof::variants(chapter); ++v, ++all) {
      const proof::Variant& t = proof::variant(chapter, v);
      const std::string at = std::to_string(chapter) + "/" + std::to_string(v);
      EXPECT_EQ(t.chapter, chapter) << at;
      EXPECT_EQ(t.variant, v) << at;
      const proof::Content* c = proof::content(t.window);
      ASSERT_NE(c, nullptr) << at;
      const int n = static_cast<int>(c->steps.size());
      EXPECT_EQ(proof::steps(t.window), n) << at;
      ASSERT_NE(proof::descriptor(t.window), nullptr) << at;
      EXPECT_EQ(proof::steps(*proof::descriptor(t.window)), n) << at;
      const ChapterView view = chapterView(chapter, v);
      EXPECT_EQ(view.window, t.window) << at;
      EXPECT_EQ(view.box, t.answerBox) << at;
      EXPECT_EQ(view.steps, n) << at;
      const auto boxes = problem18Boxes(chapter);
      EXPECT_NE(std::find(boxes.begin(), boxes.end(), std::string(t.answerBox)), boxes.end()) << at;
      // Its statement has proofs, each steps of 1..n, none twice.
      const auto& orders = proof::accepted(t.window, t.statement);
      EXPECT_FALSE(orders.empty()) << at;
      for (const auto& order : orders) {
        EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), order.size()) << at;
        for (int s : order) EXPECT_TRUE(s >= 1 && s <= n) << at << ": step " << s;
      }
      windows.insert(t.window);
    }
  }
  EXPECT_EQ(all, 16);
  // Fourteen windows: chapter 4's variants 5 to 7 share one.
  EXPECT_EQ(windows.size(), 14u);
  EXPECT_EQ(proof::descriptors().size(), 14u);
}

// The order a paper shows: every step once, at positions 1..steps, nothing
// beyond.
TEST(ProofVariants, ADrawnOrderShowsEveryStepOnce) {
  for (int n : {7, 12, 25}) {
    const auto order = proof::drawOrder(n);
    std::set<int> seen(order.begin() + 1, order.begin() + 1 + n);
    EXPECT_EQ(seen.size(), static_cast<size_t>(n)) << n;
    EXPECT_EQ(*seen.begin(), 0) << n;
    EXPECT_EQ(*seen.rbegin(), n - 1) << n;
    for (int p = n + 1; p <= 25; ++p) EXPECT_EQ(order[p], 0) << n;
  }
}

// What a paper hands its proof windows: the drawn variant's window gets the
// paper's order, the statement of the content that variant proves and its
// box; every other proof window gets nothing.
template <class Paper>
void expectProofInputs(int chapter, Paper (*generate)(), int (*statement)(const Paper&)) {
  std::set<int> seen;
  for (std::uint64_t seed = 1; seed <= 120; ++seed) {
    rnd::seed(seed);
    const Paper p = generate();
    const proof::Variant& v = proof::variant(chapter, p.T18Variant);
    seen.insert(p.T18Variant);
    for (int other = 1; other <= proof::variants(chapter); ++other) {
      const char* window = proof::variant(chapter, other).window;
      const std::any in = solutionInput(p, window);
      if (window != std::string(v.window)) {
        EXPECT_FALSE(in.has_value()) << chapter << " seed " << seed << " " << window;
        continue;
      }
      const auto* proof = std::any_cast<proof::ProofInput>(&in);
      ASSERT_NE(proof, nullptr) << chapter << " seed " << seed;
      EXPECT_EQ(proof->order, p.StepOrder) << chapter << " seed " << seed;
      EXPECT_EQ(proof->answerBox, v.answerBox) << chapter << " seed " << seed;
      EXPECT_EQ(proof->statement, statement(p)) << chapter << " seed " << seed;
      EXPECT_FALSE(proof::accepted(v.window, proof->statement).empty()) << chapter << " seed " << seed;
      EXPECT_EQ(proof->captions.labels(), p.labels()) << chapter << " seed " << seed;
    }
  }
  EXPECT_EQ(static_cast<int>(seen.size()), proof::variants(chapter)) << chapter;
}

TEST(ProofVariants, EachPaperHandsItsVariantsWindowItsProof) {
  // Chapter 2 has one proof and shows it on every paper.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    rnd::seed(seed);
    const ch2::Paper p = ch2::generate();
    const std::any in = solutionInput(p, "Frmch2t18");
    const auto* proof = std::any_cast<proof::ProofInput>(&in);
    ASSERT_NE(proof, nullptr) << seed;
    EXPECT_TRUE(std::equal(p.StepOrder.begin(), p.StepOrder.end(), proof->order.begin())) << seed;
    EXPECT_EQ(proof->answerBox, "TxtCh2T18(0)");
    EXPECT_EQ(proof->statement, 0);
  }
  expectProofInputs<ch3::Paper>(3, ch3::generate, [](const ch3::Paper&) { return 0; });
  // Variant 4 proves the statement of its case, variants 5 to 7 share one
  // window with a statement each.
  expectProofInputs<ch4::Paper>(4, ch4::generate, [](const ch4::Paper& p) {
    return p.T18Variant == 4 ? p.T18Case - 1 : p.T18Variant >= 5 ? p.T18Variant - 5 : 0;
  });
  expectProofInputs<ch5::Paper>(5, ch5::generate, ch5::statementOf);
}

}  // namespace
