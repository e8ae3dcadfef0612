// Chapter-5 problems 1 to 5 without the window: the one draw of each
// problem, the statement, key and number it shows, what its solution window
// is handed, and the exact-text rule of the five boxes with hostile typing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chapter5/paper/ch5paper.h"
#include "chapter5/paper/inputs.h"
#include "tests/tools/hostile_answers.h"
#include "platform/core/rng.h"
#include "tests/tools/scripted_draws.h"

namespace {

using ch5::Answers;
using ch5::Paper;

using namespace scripted;  // u, run, box

using Generator = void (*)(Paper&);
// Slot 0 is filler here and in kSizes and kTrue, so that the problem number indexes all three
// directly. Loops must start at 1, since slot 0 holds a null pointer.
constexpr Generator kGenerators[] = {nullptr, ch5::setT1, ch5::SetT2, ch5::SetT3, ch5::SetT4, ch5::SetT5};
// Each size is also the range width given to u: statement n of problem k is one of kSizes[k]
// values starting at 1. A bank that grows needs its new size here and its true statements in
// kTrue.
constexpr int kSizes[] = {0, 9, 12, 12, 12, 13};

// The true statements of each bank, decided by hand from the textbook facts
// (an orthogonal set holds no zero vector; orthogonal matrices are square;
// -E of order 2 has |A| > 0, the zero form has negative index 0, neither is
// positive definite).
const std::set<int> kTrue[] = {{},
                               {1, 3, 4, 5, 6, 8},
                               {1, 3, 5, 7, 9, 11, 12},
                               {2, 4, 5, 7, 8, 11, 12},
                               {1, 2, 3, 4, 5, 7, 9, 11, 12},
                               {1, 4, 5, 8, 12, 13}};

// Takes the expected key from the hand-made sets, which keeps it independent of ch5::tfKey, the
// function it is compared with. A number missing from the set counts as a false statement.
std::string tfKey(int k, int n) { return kTrue[k].count(n) ? "1" : "0"; }

// The statement the solution window of problem k is handed.
int statementOf(const Paper& p, int k) {
  return inputOf<ch5::StatementInput>(p, ("Frm5T" + std::to_string(k)).c_str()).statement;
}

struct Ch5Problems1to5 : scripted::Draws<5> {};

// Walks through each bank in full: one scripted value selects statement n, and the caption, the
// key, the number and the window's input must all agree on that n.
TEST_F(Ch5Problems1to5, EveryStatementWithItsKeyNumberAndSolutionInput) {
  for (int k = 1; k <= 5; ++k) {
    std::set<std::string> texts;
    for (int n = 1; n <= kSizes[k]; ++n) {
      const Paper p = run(kGenerators[k], {u(n, kSizes[k], 1)});
      const std::string jd = "LabT" + std::to_string(k) + "Jd";
      const std::string statement = p.caption("LabT2" + std::to_string(k) + "01(1)");
      EXPECT_EQ(statement, ch5::tfText(k, n));
      EXPECT_FALSE(statement.empty());
      texts.insert(statement);
      EXPECT_EQ(p.caption(jd + "(0)"), tfKey(k, n)) << "problem " << k << " statement " << n;
      EXPECT_EQ(p.caption(jd + "(1)"), std::to_string(n));
      EXPECT_EQ(p.tfStatement[k], n);
      EXPECT_EQ(statementOf(p, k), n);
      EXPECT_EQ(ch5::tfKey(k, statementOf(p, k)), tfKey(k, n));
      // Only its own two labels and the statement.
      EXPECT_EQ(p.labels().size(), 3u);
    }
    // Equal texts collapse in the set, so its size drops below the bank size when two numbers
    // share a statement.
    EXPECT_EQ(static_cast<int>(texts.size()), kSizes[k]) << "problem " << k << " repeats a statement";
  }
}

TEST_F(Ch5Problems1to5, StatementsAsTheSheetWritesThem) {
  // The texts are compared byte by byte, so the plain literals must be compiled to UTF-8 like the
  // escaped ones. A hex escape swallows the hex digits that follow it: an A or a 4 straight after
  // \x80 would become part of the escape, whereas | and R end it.
  struct Case {
    int problem, statement;
    const char* text;
  };
  // Blanks, full-width signs and the ideographic space after 则 as written.
  const Case cases[] = {
      {1, 3, "若 a 与 b 正交，则对任意实数 k , m , ka 与 mb 也正交"},
      {1, 9, "n 维向量空间中，正交向量组中向量的个数可以是任意个"},
      {2, 3, "若 n 阶矩阵A的行向量组是两两正交的单位向量组，则A的列向量组也是两两正交的单位向量组"},
      {2, 12, "设 y = Ax，且 A 是正交矩阵，则 ||y|| = ||x||"},
      {3, 10, "设a,b是 A 的对应于不同特征值的特征向量，则当 k≠0且l≠0 时，ka+lb 必是 A 的特征向量"},
      {4, 4, "若 A 与 B 相似，则\xE3\x80\x80|A - rE| = |B - rE|"},
      {4, 12, "设 A 与 B 相似，则\xE3\x80\x80R(A) = R(B)"},
      {5, 7, "A 是 n 阶正定矩阵的充分必要条件是 |A| > 0"},
      {5, 10, "A 是 n 阶正定矩阵的充分必要条件是它的负惯性指数等于零"},
      {5, 13, "A 是 n 阶正定矩阵的充分必要条件是它的各阶主子式都为正"},
  };
  for (const Case& c : cases) {
    const Paper p = run(kGenerators[c.problem], {u(c.statement, kSizes[c.problem], 1)});
    EXPECT_EQ(p.caption("LabT2" + std::to_string(c.problem) + "01(1)"), c.text);
  }
}

// 0.99999994 is about the largest single-precision value below 1. With 13 statements, 13 *
// 0.99999994 = 12.9999992 is cut to 12, and adding 1 gives 13, the last statement, not 14.
TEST_F(Ch5Problems1to5, TheEndsOfTheDraw) {
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(run(kGenerators[k], {0.0}).tfStatement[k], 1) << k;
    EXPECT_EQ(run(kGenerators[k], {0.99999994}).tfStatement[k], kSizes[k]) << k;
  }
}

TEST_F(Ch5Problems1to5, DeterminantAndNegativeIndexAreNotEnough) {
  // |A| > 0 and a zero negative index are necessary, not sufficient.
  EXPECT_EQ(run(ch5::SetT5, {u(7, 13, 1)}).caption("LabT5Jd(0)"), "0");
  EXPECT_EQ(run(ch5::SetT5, {u(10, 13, 1)}).caption("LabT5Jd(0)"), "0");
  EXPECT_EQ(run(ch5::SetT5, {u(8, 13, 1)}).caption("LabT5Jd(0)"), "1");
}

TEST(Ch5Problems1to5Draws, EveryPaperShowsTheStatementOfItsNumber) {
  std::set<int> seen[6];
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    rnd::seed(seed);
    const Paper p = ch5::generate();
    for (int k = 1; k <= 5; ++k) {
      const int n = p.tfStatement[k];
      // The range comes first because tfText clamps: a number of 0 would fetch the text of
      // statement 1 and could slip through the text comparison below.
      ASSERT_TRUE(n >= 1 && n <= kSizes[k]) << seed;
      seen[k].insert(n);
      EXPECT_EQ(p.caption(ch5::tfStatementLabel(k)), ch5::tfText(k, n));
      EXPECT_EQ(p.caption(ch5::tfKeyLabel(k)), tfKey(k, n));
      EXPECT_EQ(p.caption(ch5::tfNumberLabel(k)), std::to_string(n));
    }
  }
  // With at most 13 statements, 400 papers give each about 30 chances to appear, and the fixed
  // seeds make the outcome repeatable.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(static_cast<int>(seen[k].size()), kSizes[k]) << k;
}

// ------------------------------------------------------------ scoring

Paper seeded(std::uint64_t seed) {
  // generate draws from the shared generator, so seeding must come first for a number to give the
  // same paper again.
  rnd::seed(seed);
  return ch5::generate();
}

// These boxes compare text, not value. Blanks around the answer and full-width digits are
// accepted, but what remains must be the single key digit: for key 1, "01", "+1" and "1.0" all
// earn 0 although they equal 1.
TEST(Ch5Problems1to5Score, TypedVerdicts) {
  const char* kOne = "\xEF\xBC\x91";   // full-width 1
  const char* kZero = "\xEF\xBC\x90";  // full-width 0
  const char* kIdeo = "\xE3\x80\x80";  // ideographic blank
  for (std::uint64_t seed : {1u, 6u, 19u, 77u}) {
    const Paper p = seeded(seed);
    for (int k = 1; k <= 5; ++k) {
      const bool truth = p.caption(ch5::tfKeyLabel(k)) == "1";
      const std::string key = truth ? "1" : "0", other = truth ? "0" : "1";
      struct Case {
        std::string typed;
        bool right;
      };
      const Case cases[] = {{key, true},
                            {" " + key + "  ", true},
                            {kIdeo + std::string(truth ? kOne : kZero), true},
                            {other, false},
                            {std::string(truth ? kZero : kOne), false},
                            {key + key, false},
                            {key + ".0", false},
                            {"0" + key, false},
                            {"+" + key, false},
                            {truth ? "true" : "false", false},
                            {truth ? "对" : "错", false},
                            {"0 1", false}};
      for (const Case& c : cases) {
        ans::Score s;
        // Scores the whole paper with just this box filled; the problem's own scorer, called below
        // with a separate Score, must give the same points.
        const int points = ch5::score(p, Answers{{box(k), c.typed}}).TScore[k];
        EXPECT_EQ(points, c.right ? 3 : 0) << "seed " << seed << " problem " << k << " <" << c.typed << ">";
        using Scorer = int (*)(const Paper&, const Answers&, ans::Score&);
        constexpr Scorer scorers[] = {nullptr, ch5::scoreT1, ch5::scoreT2, ch5::scoreT3, ch5::scoreT4, ch5::scoreT5};
        EXPECT_EQ(scorers[k](p, Answers{{box(k), c.typed}}, s), points);
        EXPECT_TRUE(s.scored(box(k)));
        EXPECT_EQ(s.right(box(k)), c.right);
      }
    }
  }
}

TEST(Ch5Problems1to5Score, KeysEarnFifteenAndNothingEarnsNothing) {
  for (std::uint64_t seed : {2u, 3u, 5u, 8u, 13u}) {
    const Paper p = seeded(seed);
    const auto keys = p.keyAnswers();
    const ans::Score right = ch5::score(p, Answers(keys.begin(), keys.end()));
    // Here the boxes have no entry at all, not even an empty one, and must still come out as
    // scored and wrong.
    const ans::Score empty = ch5::score(p, Answers{});
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(keys.at(box(k)), p.caption(ch5::tfKeyLabel(k)));
      EXPECT_EQ(right.TScore[k], 3) << seed << " " << k;
      EXPECT_TRUE(right.right(box(k)));
      EXPECT_EQ(empty.TScore[k], 0);
      EXPECT_TRUE(empty.scored(box(k)));
      EXPECT_FALSE(empty.right(box(k)));
    }
    // With the keys typed, ZsdScore[1] must exceed problem 6's own score by 6, the worth of two
    // full marks at 3 each.
    EXPECT_EQ(right.ZsdScore[1] - right.TScore[6], 6);
  }
}

TEST(Ch5Problems1to5Score, HostileTextsEarnNothing) {
  // The keys are just "0" or "1", so a text added here must not come down to one of them once
  // blanks and full-width forms are dealt with. "1/1" and "1," are near misses.
  const auto never = hostile::join({hostile::notNumbers(), hostile::looseIntegers(), {"-", "1,", "0.3/5", "1/1"}});
  for (std::uint64_t seed : {4u, 9u, 31u}) {
    const Paper p = seeded(seed);
    for (const std::string& h : never) {
      Answers a;
      for (int k = 1; k <= 5; ++k) a[box(k)] = h;
      const ans::Score s = ch5::score(p, a);
      for (int k = 1; k <= 5; ++k) EXPECT_EQ(s.TScore[k], 0) << "seed " << seed << " <" << h.substr(0, 20) << ">";
    }
  }
}

// ------------------------------------------------------------ plain values

TEST(Ch5Problems1to5Banks, CallableWithPlainValues) {
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(ch5::tfBankSize(k), kSizes[k]);
    for (int n = 1; n <= kSizes[k]; ++n) EXPECT_EQ(ch5::tfKey(k, n), tfKey(k, n)) << k << " " << n;
    // Out of range clamps to the first and last statement.
    EXPECT_EQ(ch5::tfText(k, 0), ch5::tfText(k, 1));
    EXPECT_EQ(ch5::tfText(k, 99), ch5::tfText(k, kSizes[k]));
  }
  // Written out in full to pin the naming pattern, which the tests above partly take from these
  // same helpers: index 0 is the key, index 1 the number.
  EXPECT_EQ(ch5::tfStatementLabel(3), "LabT2301(1)");
  EXPECT_EQ(ch5::tfKeyLabel(4), "LabT4Jd(0)");
  EXPECT_EQ(ch5::tfNumberLabel(5), "LabT5Jd(1)");
  EXPECT_TRUE(ch5::tfRight(" 1", "1"));
  // An empty box is no answer, even where the key is 0.
  EXPECT_FALSE(ch5::tfRight("", "0"));
  EXPECT_FALSE(ch5::tfRight("0", "1"));
  // 13 * 0.5 = 6.5 is cut to 6, and adding 1 gives statement 7. The script must be cleared again
  // before other tests draw.
  rnd::script({0.5});
  EXPECT_EQ(ch5::drawTfStatement(5), 7);
  rnd::clearScript();
}

}  // namespace
