// The one table of the chapters' proof variants against the proof content
// and against each chapter's own view of its problem 18: the same windows,
// boxes and step counts everywhere, every key a proof of that many steps,
// and every answer the premise tables allow scored by the chapter's scorer.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <map>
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
#include "tests/proof/orders_table.h"
#include "tests/proof/valid_orders.h"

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
      // Its statement has keys, each steps of 1..n, none twice.
      const auto& orders = proof::keys(t.window, t.statement);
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
      EXPECT_FALSE(proof::keys(v.window, proof->statement).empty()) << chapter << " seed " << seed;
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

// A paper's problem 18 as the chapter drew it: the window and statement of
// its proof, its box and order, and whether the chapter's scorer marks a
// typed list right.
struct Drawn {
  std::string window;
  int statement;
  std::string box;
  std::vector<int> order;  // StepOrder
  std::function<bool(const std::string&)> right;
};

template <class Paper>
Drawn drawnBy(const Paper& p, const proof::Variant& v, int statement,
              int (*score)(const Paper&, const ans::Answers&, ans::Score&)) {
  const std::string box = v.answerBox;
  return {v.window, statement, box, {p.StepOrder.begin(), p.StepOrder.end()}, [p, box, score](const std::string& list) {
            ans::Score s;
            score(p, {{box, list}}, s);
            return s.right(box);
          }};
}

Drawn drawn(int chapter, std::uint64_t seed) {
  rnd::seed(seed);
  switch (chapter) {
    case 2: {
      ch2::Paper p;
      ch2::setT18(p);
      return drawnBy<ch2::Paper>(p, proof::variant(2, 1), 0, ch2::ch2T18score);
    }
    case 3: {
      ch3::Paper p;
      ch3::set3T18(p);
      const proof::Variant& v = proof::variant(3, p.T18Variant);
      return drawnBy<ch3::Paper>(p, v, v.statement, ch3::ch3T18score);
    }
    case 4: {
      ch4::Paper p;
      ch4::set4T18(p);
      const proof::Variant& v = proof::variant(4, p.T18Variant);
      return drawnBy<ch4::Paper>(p, v, v.statement + (p.T18Variant == 4 ? p.T18Case - 1 : 0), ch4::T18score);
    }
    default: {
      ch5::Paper p;
      ch5::setT18(p);
      const proof::Variant& v = proof::variant(5, p.T18Variant);
      return drawnBy<ch5::Paper>(p, v, v.statement + ch5::statementOf(p), ch5::T18score);
    }
  }
}

std::string typed(const Drawn& d, const std::vector<int>& steps) {
  return ans::displayList(steps, d.order, proof::steps(d.window));
}

// Every answer the premise tables allow (the first 2000 of a statement),
// typed as the display numbers of a drawn paper, is right by the chapter's
// scorer. Where a statement has at most eight steps, every other list of its
// steps is wrong: the scorer and the tables agree on all of them.
TEST(ProofVariants, EveryAnswerThePremisesAllowScoresAndNoOtherDoes) {
  const std::size_t statements[] = {0, 0, 1, 3, 9, 9};
  for (int chapter = 2; chapter <= 5; ++chapter) {
    std::set<std::pair<std::string, int>> seen;
    for (std::uint64_t seed = 1; seed <= 600 && seen.size() < statements[chapter]; ++seed) {
      const Drawn d = drawn(chapter, seed);
      if (!seen.insert({d.window, d.statement}).second) continue;
      const proof::Content& c = *proof::content(d.window);
      const auto valid = prooftest::validOrders(c, d.statement, 2000);
      ASSERT_FALSE(valid.empty()) << d.window << " " << d.statement;
      for (const auto& o : valid) EXPECT_TRUE(d.right(typed(d, o))) << d.window << " " << d.statement << ": " << typed(d, o);
      const std::vector<int> own = proof::stepsOf(c.statements[static_cast<size_t>(d.statement)]);
      if (own.size() > 8) continue;
      const std::set<std::vector<int>> allowed(valid.begin(), valid.end());
      // Every list of distinct steps of the statement: each subset, by a bit
      // mask, in every order.
      int wrong = 0;
      for (unsigned mask = 1; mask < (1u << own.size()); ++mask) {
        std::vector<int> pick;
        for (std::size_t i = 0; i < own.size(); ++i)
          if (mask & (1u << i)) pick.push_back(own[i]);
        do {
          if (allowed.count(pick)) continue;
          ++wrong;
          EXPECT_FALSE(d.right(typed(d, pick))) << d.window << " " << d.statement << ": " << typed(d, pick);
        } while (std::next_permutation(pick.begin(), pick.end()));
      }
      EXPECT_GT(wrong, 0) << d.window;
    }
    EXPECT_EQ(seen.size(), statements[chapter]) << chapter;
  }
}

// Every order of the table (tests/proof/proof_orders.txt), the orders the
// test took before among them, earns what the table says through the
// scorer of a paper that shows its statement.
TEST(ProofVariants, TheTablesOrdersScoreAsTheTableSays) {
  const auto rows = prooftest::orderTable();
  ASSERT_GT(rows.size(), 250u);
  std::map<std::pair<std::string, int>, Drawn> papers;
  for (int chapter = 2; chapter <= 5; ++chapter)
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      Drawn d = drawn(chapter, seed);
      papers.emplace(std::make_pair(d.window, d.statement), std::move(d));
    }
  for (const prooftest::OrderRow& r : rows) {
    const auto it = papers.find({r.window, r.statement});
    ASSERT_NE(it, papers.end()) << r.window << " " << r.statement;
    EXPECT_EQ(it->second.right(typed(it->second, r.steps)), r.valid()) << r.kind << " " << r.window << " " << r.statement;
  }
}

}  // namespace
