// The worked-solution windows of problems 1 to 7 against the papers they
// explain: every window from a chapter paper, the five shared ones also from
// the comprehensive record under the comprehensive caption.
#include <gtest/gtest.h>

#include <QWidget>
#include <any>

#include "chapter4/chapter4.h"
#include "tests/tools/layout_check.h"
#include "tests/chapter4/solutions/solution_fixture.h"
#include "shell/solutionframe.h"
#include "shell/submission.h"
#include "platform/twips.h"

namespace {

using shell::Source;
using ch4test::cap;

using paperwin::q;
using paperwin::label1;
// Draws papers from fixed seeds, opens solution windows and compares their labels with the paper's
// captions or with values worked out by hand. usePaper chooses the paper that open(name) explains,
// so it has to run before a window is opened without input. With an input, a number and
// Source::Comprehensive, the window explains that input instead, and the number goes into its
// caption. Expected texts taken from a paper pass through caption and verdict, which turn its
// strings into the text a label should show.
QString el(const char* base, int i) { return vb::arrayName(QString::fromLatin1(base), i); }
QString caption(const ch4::Paper& p, const std::string& name) { return q(p.caption(name)); }
// Both texts include the closing full stop because they are compared with a whole label, not with
// a part of it.
QString verdict(bool right) { return right ? QStringLiteral("正确的。") : QStringLiteral("错误的。"); }

using layoutcheck::expectInside;

class Ch4Solutions1to7 : public ch4test::SolutionWindows<ch4::registerSolutions1to7> {};

// Papers whose problem 3 and problem 5 are true and false in turn.
std::vector<std::uint64_t> seedsOfBothVerdicts() {
  std::vector<std::uint64_t> seeds;
  // Indexed by the verdict of problem 3, then of problem 5. Only the first seed of each of the
  // four combinations is kept, so the result has no duplicates.
  bool seen[2][2] = {};
  // Seeds 1 to 199 are tried at most. If a combination never turns up, the list comes back shorter
  // than four, and the caller has to check its size.
  for (std::uint64_t seed = 1; seeds.size() < 4 && seed < 200; ++seed) {
    const ch4::Paper p = ch4test::drawPaper(seed);
    const int t3 = p.caption("LabT3Jd") == "1", t5 = p.caption("LabT5Jd") == "1";
    if (!seen[t3][t5]) {
      seen[t3][t5] = true;
      seeds.push_back(seed);
    }
  }
  return seeds;
}

TEST_F(Ch4Solutions1to7, EveryWindowExplainsTheChapterPaper) {
  const auto seeds = seedsOfBothVerdicts();
  // Fewer than four seeds would leave some wording of Frm4T3 or Frm4T5 untested without any
  // failure, so the test stops here.
  ASSERT_EQ(seeds.size(), 4u);
  for (std::uint64_t seed : seeds) {
    const ch4::Paper p = ch4test::drawPaper(seed);
    ch4test::usePaper(p);
    const bool t3 = p.caption("LabT3Jd") == "1", t5 = p.caption("LabT5Jd") == "1";
    struct Expect {
      const char* window;
      const char* caption;
      int label;
      QString text;
    };
    // Built anew for each seed, since most texts depend on the verdicts or on captions of the
    // current paper. Frm4T3 and Frm4T5 each have two rows that follow the same verdict: one for
    // the reasoning and one for the conclusion, which must not contradict each other.
    const Expect expects[] = {
        {"Frm4T1", "第1题解答", 13, verdict(p.caption("LabT1Jd") == "1")},
        {"Frm4T2", "第2题解答", 13, verdict(p.caption("LabT2Jd(0)") == "1")},
        {"Frm4T3", "第3题解答", 12, t3 ? QStringLiteral("线性无关") : QStringLiteral("线性相关")},
        {"Frm4T3", "第3题解答", 14, t3 ? QStringLiteral("是通解，结论是正确的。") : QStringLiteral("不是通解，结论是错误的。")},
        {"Frm4T4", "第4题解答", 9, verdict(p.caption("LabT4Jd") == "1")},
        {"Frm4T5", "第5题解答", 17, verdict(t5)},
        {"Frm4T5", "第5题解答", 15, t5 ? QStringLiteral("线性无关，因此它是，") : QStringLiteral("线性相关，因此它不是，")},
        {"Frm4T6", "第6题解答", 3, QStringLiteral("在本题中，")},
        {"Frm4T7", "第7题解答", 16, QStringLiteral(" = ") + caption(p, "LabT7det")},
        {"Frm4T7", "第7题解答", 18, caption(p, "LabT7det") + QStringLiteral(" = 0")},
        {"Frm4T7", "第7题解答", 20, caption(p, "LabT7Jd")},
        {"Frm4T7", "第7题解答", 22, caption(p, "LabT7Jd")},
    };
    for (const Expect& e : expects) {
      vb::Form* f = open(QString::fromLatin1(e.window));
      ASSERT_NE(f, nullptr) << e.window;
      EXPECT_EQ(f->caption(), QString::fromUtf8(e.caption));
      EXPECT_EQ(cap(f, label1(e.label)), e.text) << e.window << " seed " << seed;
      expectInside(f);
    }
    // The vectors as the sheet shows them.
    vb::Form* t3w = open(QStringLiteral("Frm4T3"));
    for (int i = 3; i <= 10; ++i) EXPECT_EQ(cap(t3w, el("LabT3302", i)), caption(p, ch4::arrayName("LabT3302", i)));
    vb::Form* t5w = open(QStringLiteral("Frm4T5"));
    for (int i = 1; i <= 9; ++i) EXPECT_EQ(cap(t5w, el("LabT3501", i)), caption(p, ch4::arrayName("LabT3501", i)));
    // Checked as an equivalence: the zero determinant must appear when problem 5 is false and must
    // not appear when it is true.
    EXPECT_EQ(cap(t5w, label1(27)) == QStringLiteral(" = 0"), !t5) << seed;
    vb::Form* t6 = open(QStringLiteral("Frm4T6"));
    // LabT3501 is one array shared by several problems: 1 to 9 belong to Frm4T5, these six to
    // Frm4T6 and 32 to 40 to Frm4T7. The window keeps the sheet's indexes, so the same index is
    // used on both sides.
    for (int i : {16, 20, 24, 27, 28, 29}) EXPECT_EQ(cap(t6, el("LabT3501", i)), caption(p, ch4::arrayName("LabT3501", i)));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cap(t6, label1(5 + i)), caption(p, ch4::arrayName("LabT6Jd", i)));
    vb::Form* t7 = open(QStringLiteral("Frm4T7"));
    for (int i = 32; i <= 40; ++i) {
      EXPECT_EQ(cap(t7, el("LabT3501", i)), caption(p, ch4::arrayName("LabT3501", i)));
      // The nine entries stand in the window twice, as vectors and as the determinant. Label1(7)
      // to Label1(15) repeat LabT3501(32) to LabT3501(40) in the same order, hence the offset of
      // 25.
      EXPECT_EQ(cap(t7, label1(i - 25)), caption(p, ch4::arrayName("LabT3501", i)));
    }
    ch4test::unloadAll();
  }
}

TEST_F(Ch4Solutions1to7, Frm4T5ShowsTheDeterminantOfTheColumns) {
  ch4test::usePaper(ch4test::drawPaper(2));
  struct Case {
    // Stored vector by vector: entries 0 to 2 are the first vector and 3 to 5 the second.
    // Label1(19), next to the corner in the top row, therefore shows entry 3, and Label1(21),
    // below the corner, shows entry 1.
    std::array<long long, 9> vectors;
    const char* value;
    const char* verdict;
  };
  // Vector j is column j: the first row of the determinant holds the first entries.
  const Case cases[] = {
      {{1, 2, 3, 0, 1, 4, 5, 6, 0}, " = 1 ≠ 0", "正确的。"},
      {{1, 2, -1, 2, 4, -2, 0, 1, 4}, " = 0", "错误的。"},
      {{24, -24, 24, -24, 24, 24, 24, 24, -24}, " = -55296 ≠ 0", "正确的。"},
  };
  for (const Case& c : cases) {
    vb::Form* f = open(QStringLiteral("Frm4T5"), {ch4::T5Input{c.vectors}, 3}, Source::Comprehensive);
    EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第3题解答"));
    EXPECT_EQ(cap(f, label1(18)), QString::number(c.vectors[0]));
    EXPECT_EQ(cap(f, label1(19)), QString::number(c.vectors[3]));
    EXPECT_EQ(cap(f, label1(21)), QString::number(c.vectors[1]));
    EXPECT_EQ(cap(f, label1(27)), QString::fromUtf8(c.value));
    EXPECT_EQ(cap(f, label1(17)), QString::fromUtf8(c.verdict));
    vb::forms::unload(QStringLiteral("Frm4T5"));
  }
}

TEST_F(Ch4Solutions1to7, SharedWindowsExplainTheBankProblem) {
  const ch4::Paper chapter = ch4test::drawPaper(9);
  ch4test::usePaper(chapter);
  // The bank draws the statement of the other verdict.
  const auto opposite = [&](std::string (*key)(int), const char* label) {
    // Returns the lowest statement number whose verdict differs from the chapter paper's. The loop
    // has no upper limit, so it relies on each key function giving both verdicts. Differing
    // verdicts make a window that still explains the chapter paper fail the check.
    for (int s = 1;; ++s)
      if (key(s) != chapter.caption(label)) return s;
  };
  const int t1 = opposite(ch4::t1Key, "LabT1Jd"), t2 = opposite(ch4::t2Key, "LabT2Jd(0)"),
            t4 = opposite(ch4::t4Key, "LabT4Jd");
  struct Case {
    const char* window;
    int bank;
    int number;
    int label;
    // Held as std::any because the windows take different input types: a statement number, nine
    // vector entries or a matrix by rows.
    std::any input;
    // An empty chapterText means that the label is not compared after the return to the chapter
    // paper.
    QString text, chapterText;
  };
  // Problem 7: the columns (1, 2, 3), (4, 5, 6) and (a, -3, -3) with a = -3.
  const Case cases[] = {
      {"Frm4T1", 8, 2, 13, ch4::StatementInput{t1}, verdict(ch4::t1Key(t1) == "1"),
       verdict(chapter.caption("LabT1Jd") == "1")},
      {"Frm4T2", 9, 3, 13, ch4::StatementInput{t2}, verdict(ch4::t2Key(t2) == "1"),
       verdict(chapter.caption("LabT2Jd(0)") == "1")},
      {"Frm4T4", 10, 4, 9, ch4::StatementInput{t4}, verdict(ch4::t4Key(t4) == "1"),
       verdict(chapter.caption("LabT4Jd") == "1")},
      {"Frm4T5", 11, 5, 27, ch4::T5Input{{1, 0, 0, 0, 1, 0, 0, 0, 1}}, QStringLiteral(" = 1 ≠ 0"), QString()},
      {"Frm4T7", 25, 12, 16, ch4::T7Input{{1, 4, -3, 2, 5, -3, 3, 6, -3}}, QStringLiteral(" = -3a-9"),
       QStringLiteral(" = ") + caption(chapter, "LabT7det")},
  };
  for (const Case& c : cases) {
    const QString name = QString::fromLatin1(c.window);
    vb::Form* f = open(name, {c.input, c.number}, Source::Comprehensive);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第%1题解答").arg(c.number));
    EXPECT_EQ(cap(f, label1(c.label)), c.text) << c.window;
    // T7Input holds the matrix by rows, so a is its third number, while LabT3501(32) to
    // LabT3501(40) run vector by vector and reach a at 38. The determinant is -3a - 18 + 9 =
    // -3a-9, which is zero at a = -3. The window must show the letter a, not the -3 stored in the
    // input.
    if (c.bank == 25) {
      EXPECT_EQ(cap(f, label1(20)), QStringLiteral("-3"));
      EXPECT_EQ(cap(f, label1(18)), QStringLiteral("-3a-9 = 0"));
      EXPECT_EQ(cap(f, el("LabT3501", 38)), QStringLiteral("a"));
      // The determinant's first row: the top entries of the three vectors.
      EXPECT_EQ(cap(f, label1(7)), QStringLiteral("1"));
      EXPECT_EQ(cap(f, label1(10)), QStringLiteral("4"));
      EXPECT_EQ(cap(f, label1(13)), QStringLiteral("a"));
    }
    // The chapter's button afterwards explains the chapter paper again.
    f = open(name);
    // The problem number is cut from the window name: "Frm4T7" from position 5 is "7".
    EXPECT_EQ(f->caption(), QStringLiteral("第%1题解答").arg(name.mid(5)));
    if (!c.chapterText.isEmpty()) { EXPECT_EQ(cap(f, label1(c.label)), c.chapterText) << c.window; }
    if (c.bank == 11) {
      for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(cap(f, el("LabT3501", i)), caption(chapter, ch4::arrayName("LabT3501", i)));
    }
  }
}

TEST_F(Ch4Solutions1to7, Frm4T7LastLineRunsOnAfterTheValue) {
  // The columns (1, 2, 3), (1, 5, 6), (0, -3, -3): a = 0; and (1, 2, 3),
  // (8, 5, 7), (-15, -8, -11): a = -15.
  const std::pair<const char*, ch4::T7Input> papers[] = {{"0", {{1, 1, 0, 2, 5, -3, 3, 6, -3}}},
                                                         {"-15", {{1, 8, -15, 2, 5, -8, 3, 7, -11}}}};
  for (const auto& [a, in] : papers) {
    vb::Form* f = open(QStringLiteral("Frm4T7"), {in, 1}, Source::Comprehensive);
    ASSERT_EQ(cap(f, label1(22)), QString::fromLatin1(a));
    auto right = [f](const QString& name) {
      QWidget* w = f->findChild<QWidget*>(name);
      // A missing widget gives a value far off on the opposite side from the one left returns, so
      // the comparison below fails instead of reading a null pointer, even if both widgets are
      // missing.
      return w ? twips::left(w) + twips::width(w) : -1e9;
    };
    auto left = [f](const QString& name) {
      QWidget* w = f->findChild<QWidget*>(name);
      return w ? twips::left(w) : 1e9;
    };
    // Each piece is measured from the right edge of the one before it, so a wider value such as
    // -15 has to push the whole rest of the line along. The gap is 40 twips, and the tolerance of
    // 16 allows for rounding to pixels.
    EXPECT_NEAR(left(label1(23)), right(label1(22)) + 40, 16) << a;
    EXPECT_NEAR(left(QStringLiteral("OLE1(3)")), right(label1(23)) + 40, 16) << a;
    EXPECT_NEAR(left(label1(24)), right(QStringLiteral("OLE1(3)")) + 40, 16) << a;
    vb::forms::unload(QStringLiteral("Frm4T7"));
  }
}

TEST_F(Ch4Solutions1to7, FixedTextsStandAsWritten) {
  ch4test::usePaper(ch4test::drawPaper(1));
  struct Text {
    const char* window;
    int label;
    const char* text;
  };
  const Text texts[] = {
      {"Frm4T1", 12, "因此，本题的结论是"},   {"Frm4T2", 12, "因此，本题的结论是"},
      {"Frm4T3", 11, "在本题中，"},           {"Frm4T3", 13, "，所以"},
      {"Frm4T4", 8, "由此可知，本题的说法是"}, {"Frm4T5", 12, "在本题中，"},
      {"Frm4T5", 13, "，因为"},               {"Frm4T5", 14, "所以"},
      {"Frm4T5", 16, "的基，本题结论是"},     {"Frm4T6", 4, "所以"},
      {"Frm4T7", 5, "在本题中，"},            {"Frm4T7", 6, "|A| = "},
      {"Frm4T7", 17, "令"},                   {"Frm4T7", 19, "解得　a = "},
      {"Frm4T7", 21, "即当 a = "},            {"Frm4T7", 23, "时向量组"},
      {"Frm4T7", 24, "线性相关。"},
  };
  // One paper is enough here, because these labels are expected to read the same whatever the
  // problem's numbers are.
  for (const Text& t : texts) {
    vb::Form* f = open(QString::fromLatin1(t.window));
    EXPECT_EQ(cap(f, label1(t.label)), QString::fromUtf8(t.text)) << t.window << " Label1(" << t.label << ")";
  }
}

}  // namespace
