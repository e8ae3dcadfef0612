// The worked-solution windows of problems 1 to 8 against the papers they
// explain: every window from a chapter paper, the five shared ones also from
// a comprehensive paper's input under the comprehensive caption.
#include <gtest/gtest.h>

#include <QWidget>
#include <any>

#include "chapter3/chapter3.h"
#include "platform/formula/formula_view.h"
#include "tests/tools/layout_check.h"
#include "platform/formula/matrix_box.h"
#include "tests/chapter3/solutions/solution_fixture.h"
#include "tests/tools/scripted_draws.h"
#include "shell/solutionframe.h"

namespace {

using shell::Source;
using ch3test::cap;

using paperwin::q;
using paperwin::label1;
QString caption(const ch3::Paper& p, const std::string& name) { return q(p.caption(name)); }

using scripted::u;  // the draw that makes trunc(w * U + lo) come out as v

using layoutcheck::expectInside;

class Solutions1to8 : public ch3test::SolutionWindows<ch3::registerSolutions1to8> {};

// The two wordings differ in more than the ending: the negative is "错误的。" with withDe and "不正确。"
// without it. Windows 1 to 3 use the first form, 4 and 5 the second.
QString verdict(bool right, bool withDe) {
  if (withDe) return right ? QStringLiteral("正确的。") : QStringLiteral("错误的。");
  return right ? QStringLiteral("正确。") : QStringLiteral("不正确。");
}

TEST_F(Solutions1to8, EveryWindowExplainsTheChapterPaper) {
  for (std::uint64_t seed : {3u, 8u, 15u, 42u, 77u, 123u}) {
    const ch3::Paper p = ch3test::drawPaper(seed);
    // The paper has to be installed before a window is opened on it.
    ch3test::usePaper(p);
    struct Expect {
      const char* window;
      // Inside the struct this member hides the helper caption(); the table below still calls the
      // helper.
      const char* caption;
      int label;
      QString text;
    };
    // The expected texts are worked out from this paper's own keys, where "1" marks a right
    // statement. Windows 6 and 8 set the value into a sentence, so the punctuation around it
    // belongs to the label: a rank of 3 would read "= 3.".
    const Expect expects[] = {
        {"Frm3T1", "第1题解答", 10, verdict(p.caption("LabT1Jd") == "1", true)},
        {"Frm3T2", "第2题解答", 3, verdict(p.caption("LabT2Jd(3)") == "1", true)},
        {"Frm3T3", "第3题解答", 41, verdict(p.caption("LabT3Jd") == "1", true)},
        {"Frm3T4", "第4题解答", 12, verdict(p.caption("LabT4Jd") == "1", false)},
        {"Frm3T5", "第5题解答", 4, verdict(p.caption("LabT5Jd") == "1", false)},
        {"Frm3T6", "第6题解答", 4, QStringLiteral("= ") + caption(p, "LabT3611") + QStringLiteral(".")},
        {"Frm3T7", "第7题解答", 8, caption(p, "LabT7Jd")},
        {"Frm3T8", "第8题解答", 20, QStringLiteral(",") + caption(p, "LabT2812") + QStringLiteral(",")},
    };
    for (const Expect& e : expects) {
      vb::Form* f = open(QString::fromLatin1(e.window));
      ASSERT_NE(f, nullptr) << e.window;
      EXPECT_EQ(f->caption(), QString::fromUtf8(e.caption));
      EXPECT_EQ(cap(f, label1(e.label)), e.text) << e.window << " seed " << seed;
      expectInside(f);
    }
    vb::Form* t4 = open(QStringLiteral("Frm3T4"));
    EXPECT_EQ(cap(t4, label1(9)), caption(p, "LabT3402"));
    EXPECT_EQ(cap(t4, label1(13)), caption(p, "LabT3405"));
    vb::Form* t8 = open(QStringLiteral("Frm3T8"));
    // Three 3 by 3 matrices by rows: the two of the problem, held one after the other in LabT2802
    // (0 to 8 and 9 to 17), and the key, which follows the label "P = ".
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(cap(t8, label1(1 + i)), caption(p, ch3::arrayName("LabT2802", i)));
      EXPECT_EQ(cap(t8, label1(11 + i)), caption(p, ch3::arrayName("LabT2802", 9 + i)));
      EXPECT_EQ(cap(t8, label1(26 + i)), caption(p, ch3::arrayName("LabT8Jd", i)));
    }
    ch3test::unloadAll();
  }
}

TEST_F(Solutions1to8, FixedTextsStandAsWritten) {
  ch3test::usePaper(ch3test::drawPaper(1));
  struct Text {
    const char* window;
    int label;
    const char* text;
  };
  const Text texts[] = {
      {"Frm3T1", 1, "初等行变换："},
      {"Frm3T1", 5, "把上述定义中的“行”换成“列”，即得矩阵的"},
      {"Frm3T2", 0, "任意矩阵可经过初等变换化为标准形；満秩矩阵即可逆矩阵可经过单纯的初等行变换化为"},
      {"Frm3T3", 0, "可逆矩阵一定要可以分解成有限个初等矩阵的乘积。因为若 A 为可逆矩阵，则 A 的标准"},
      {"Frm3T4", 7, "0."},
      {"Frm3T4", 10, "矩阵，R(A) = "},
      {"Frm3T5", 1, "m*n"},
      {"Frm3T5", 2, "x = 0 有非零解的充分必要条件是　R(A) < n。这里 m 是方程的"},
      {"Frm3T6", 2, "在本题中，A ∽ B，B ∽ C，所以　A ∽ C.于是"},
      {"Frm3T6", 3, " R(C) = R(A)"},
      {"Frm3T7", 6, "R(A) = R(A,b)"},
      {"Frm3T7", 7, "所以本题的答案是："},
      {"Frm3T8", 23, "即 A 经一次初等变换得到 B,"},
      {"Frm3T8", 25, "P = "},
  };
  // Nothing is unloaded between rows, so a window with several rows is opened again while it is
  // still loaded, and must still show the same texts.
  for (const Text& t : texts) {
    vb::Form* f = open(QString::fromLatin1(t.window));
    EXPECT_EQ(cap(f, label1(t.label)), QString::fromUtf8(t.text)) << t.window << " Label1(" << t.label << ")";
  }
}

TEST_F(Solutions1to8, Frm3T8NamesTheOperation) {
  struct Case {
    // In these cases a side draw of 0.25 leads to a row operation and 0.75 to a column operation.
    // Variants 1 and 2 are exchanges; variant 3 adds -1 times one line to another.
    double side;
    int variant;
    const char* sentence;
  };
  const Case cases[] = {
      {0.25, 1, "第1行与第2行交换而得到,"},     {0.25, 2, "第1行与第3行交换而得到,"},
      {0.25, 3, "第3行的－1倍加到第1行上去而得到,"}, {0.75, 1, "第1列与第2列交换而得到,"},
      {0.75, 3, "第1列的－1倍加到第3列上去而得到,"},
  };
  for (const Case& c : cases) {
    std::vector<double> s;
    // The script has to follow the order in which set3T8 draws: nine matrix entries, here the rows
    // (2, 1, 1), (1, 3, 2), (1, 1, 4), then the side, then the variant. A change in that order
    // there needs the same change here.
    for (int v : {2, 1, 1, 1, 3, 2, 1, 1, 4}) s.push_back(u(v, 9, 1));
    s.push_back(c.side);
    s.push_back(u(c.variant, 3, 1));
    rnd::script(s);
    ch3::Paper p;
    // Only problem 8 is set on this paper, so no other window is opened on it.
    ch3::set3T8(p);
    ch3test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm3T8"));
    EXPECT_EQ(cap(f, label1(22)), QString::fromUtf8(c.sentence));
    // The sentence runs on right after the operation.
    auto* how = f->findChild<QWidget*>(label1(22));
    auto* then = f->findChild<QWidget*>(label1(23));
    // The sentences differ in length, so the label after them must be placed by the actual width.
    // The comparison lets the two labels share one pixel.
    EXPECT_GT(then->x(), how->x() + how->width() - 1);
    ch3test::unloadAll();
  }
}

TEST_F(Solutions1to8, SharedWindowsExplainTheBankProblem) {
  const ch3::Paper chapter = ch3test::drawPaper(9);
  ch3test::usePaper(chapter);
  // The bank draws the statements of the other verdict: for problem 2 any
  // matrix by row operations to the standard form is the one false case.
  const bool chapterT2 = chapter.caption("LabT2Jd(3)") == "1";
  // The input is chosen to give the opposite verdict to the chapter paper's. A window that ignored
  // its input would show the chapter's verdict and fail.
  const ch3::T2Input t2 = chapterT2 ? ch3::T2Input{1, 1, 3} : ch3::T2Input{2, 1, 1};
  // The same for problem 5: input 1 is the wrong statement and 2 the right one, so a right chapter
  // statement is paired with input 1.
  const int t5 = chapter.caption("LabT5Jd") == "1" ? 1 : 2;
  struct Case {
    const char* window;
    int bank;
    int number;
    int label;
    // std::any lets one table carry a different input type for each window. It keeps the exact
    // type stored, so even a single number is wrapped in its own input struct.
    std::any input;
    QString text, chapterText;
  };
  const Case cases[] = {
      {"Frm3T2", 5, 3, 3, t2, verdict(!chapterT2, true), verdict(chapterT2, true)},
      {"Frm3T4", 6, 4, 12, ch3::T4Input{5, 7, 3, 4}, QStringLiteral("正确。"),
       verdict(chapter.caption("LabT4Jd") == "1", false)},
      {"Frm3T5", 7, 5, 4, ch3::T5Input{t5}, verdict(t5 == 2, false), verdict(chapter.caption("LabT5Jd") == "1", false)},
      {"Frm3T6", 22, 9, 4, ch3::T6Input{5}, QStringLiteral("= 5."),
       QStringLiteral("= ") + caption(chapter, "LabT3611") + "."},
      {"Frm3T7", 23, 10, 8, ch3::T7Input{false}, QStringLiteral("R(A)=R(A,b),r(A)=r(A,b),r(A,b)=r(A),R(A,b)=R(A)"),
       caption(chapter, "LabT7Jd")},
  };
  // Each window is opened twice without unloading: first with the bank's input, then without one,
  // when it must go back to the installed paper in both caption and answer.
  for (const Case& c : cases) {
    const QString name = QString::fromLatin1(c.window);
    vb::Form* f = open(name, {c.input, c.number}, Source::Comprehensive);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第%1题解答").arg(c.number));
    EXPECT_EQ(cap(f, label1(c.label)), c.text) << c.window;
    // The input {5, 7, 3, 4} must also show in the sentence, as the shape 5*7 and the rank 3.
    if (c.bank == 6) {
      EXPECT_EQ(cap(f, label1(9)), QStringLiteral("5*7"));
      EXPECT_EQ(cap(f, label1(13)), QStringLiteral("3"));
    }
    // The chapter's button afterwards explains the chapter paper again.
    f = open(name);
    // mid(5) drops "Frm3T" and leaves the problem's number in the chapter, which can differ from
    // c.number: Frm3T6 is problem 9 of the comprehensive paper but problem 6 here.
    EXPECT_EQ(f->caption(), QStringLiteral("第%1题解答").arg(name.mid(5)));
    EXPECT_EQ(cap(f, label1(c.label)), c.chapterText) << c.window;
  }
}

}  // namespace
