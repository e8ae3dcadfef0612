// The solution windows of chapter-2 problems 12 to 15: each from a drawn
// paper, and the three shared ones also from a bank problem of the
// comprehensive paper under its running number (p2 = 1 or -1 included for
// Frm2T14, which only the bank draws).
#include <gtest/gtest.h>

#include "chapter2/chapter2.h"
#include "tests/chapter2/solutions/solution_fixture.h"
#include "shell/solutionframe.h"

namespace {

using shell::Source;
using ch2test::cap;

using paperwin::q;

class Solutions12to15 : public ch2test::SolutionWindows<ch2::registerSolutions12to15> {};

bool visible(vb::Form* f, const QString& name) {
  QWidget* w = f->findChild<QWidget*>(name);
  // A missing widget counts as not visible. isHidden looks at the widget's own hide state, whereas
  // isVisible would also be false whenever a parent is not shown.
  return w && !w->isHidden();
}

TEST_F(Solutions12to15, ChapterWindowsAgreeWithTheirPaper) {
  for (std::uint64_t seed : {3u, 41u}) {
    const ch2::Paper p = ch2test::drawPaper(seed);
    // Has to come before the calls of open that name no input, since those windows explain the
    // paper set here.
    ch2test::usePaper(p);

    vb::Form* f12 = open(QStringLiteral("Frm2T12"));
    ASSERT_NE(f12, nullptr);
    EXPECT_EQ(f12->windowTitle(), QStringLiteral("第12题解答"));
    for (int k = 0; k < 9; ++k) {
      // Label1(7) to (15) show A and Label1(67) to (75) its inverse, both row by row like the
      // sheet's own arrays.
      EXPECT_EQ(cap(f12, vb::arrayName(QStringLiteral("Label1"), 7 + k)), q(p.caption(ans::arrayName("LabT21202", k))));
      EXPECT_EQ(cap(f12, vb::arrayName(QStringLiteral("Label1"), 67 + k)), q(p.caption(ans::arrayName("LabT12Jd", k))));
    }
    EXPECT_EQ(cap(f12, QStringLiteral("Label1(16)")), QStringLiteral(" = %1").arg(ch2::det3(p.t12A)));

    vb::Form* f13 = open(QStringLiteral("Frm2T13"));
    for (int k = 0; k < 9; ++k)
      EXPECT_EQ(cap(f13, vb::arrayName(QStringLiteral("Label1"), 52 + k)), q(p.caption(ans::arrayName("LabT13Jd", k))));

    vb::Form* f14 = open(QStringLiteral("Frm2T14"));
    EXPECT_EQ(cap(f14, QStringLiteral("Label1(2)")), q(p.caption("LabT21403")));
    // The factor text of A + p1E.
    const int p1 = p.t14P1;
    // A factor of 1 or -1 is not written as a number. A larger positive p1 gets a spaced plus, so
    // 3 gives "A + 3E", while a negative one brings its own sign and gives "A-3E".
    const QString x1 = p1 == 1    ? QStringLiteral("A + E")
                       : p1 == -1 ? QStringLiteral("A - E")
                       : p1 > 0   ? QStringLiteral("A + %1E").arg(p1)
                                  : QStringLiteral("A%1E").arg(p1);
    EXPECT_EQ(cap(f14, QStringLiteral("Label1(17)")), x1);

    vb::Form* f15 = open(QStringLiteral("Frm2T15"));
    EXPECT_EQ(cap(f15, QStringLiteral("Label1(58)")), q(p.caption("LabT15Jd")));
    EXPECT_EQ(cap(f15, QStringLiteral("Label2(0)")), q(p.caption("LabT21504")));
    EXPECT_EQ(cap(f15, QStringLiteral("Label1(12)")), q(p.caption("LabT21502(10)")));
    ch2test::unloadAll();
  }
}

TEST_F(Solutions12to15, Frm2T12ExplainsBankProblem31) {
  const ch2::T12Input bank{{1, -2, 3, 2, 1, 4, 5, 6, 1}};  // det -38
  // 7 is the running number in the comprehensive paper and only appears in the title; it is not
  // the number of the problem in the bank.
  vb::Form* f = open(QStringLiteral("Frm2T12"), {bank, 7}, Source::Comprehensive);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("综合测试题第7题解答"));
  // A as the sheet writes it, blank-led.
  EXPECT_EQ(cap(f, QStringLiteral("Label1(7)")), QStringLiteral(" 1"));
  // A negative entry has its sign where the others have the blank.
  EXPECT_EQ(cap(f, QStringLiteral("Label1(8)")), QStringLiteral("-2"));
  EXPECT_EQ(cap(f, QStringLiteral("Label1(16)")), QStringLiteral(" = -38"));
  EXPECT_EQ(cap(f, QStringLiteral("Label1(56)")), QStringLiteral("-38"));
  // The adjugate is the transposed cofactor matrix: the cofactor A_12 = 18 stands in the second
  // row, first column, at index 3.
  const char* adj[] = {"-23", "20", "-11", "18", "-14", "2", "7", "-16", "5"};
  // Each adjugate entry divided by -38 and reduced, with the minus in the numerator: -23/-38 =
  // 23/38, 20/-38 = -10/19.
  const char* inv[] = {"23/38", "-10/19", "11/38", "-9/19", "7/19", "-1/19", "-7/38", "8/19", "-5/38"};
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label1"), 57 + k)), QString::fromLatin1(adj[k]));
    EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label1"), 67 + k)), QString::fromLatin1(inv[k]));
  }
  // A_12 = -(2·1 - 4·5) = 18.
  EXPECT_EQ(cap(f, QStringLiteral("Label2(1)")), QStringLiteral(" = 18"));
}

TEST_F(Solutions12to15, Frm2T13ExplainsBankProblem32) {
  // The worked example: det(B - E) = -1.
  vb::Form* f = open(QStringLiteral("Frm2T13"), {ch2::T13Input{{3, 1, 0, 0, 0, 1, 1, 0, 2}}, 11}, Source::Comprehensive);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("综合测试题第11题解答"));
  // B less the identity, so only the diagonal 3, 0, 2 changes, to 2, -1, 1.
  const char* minusE[] = {"2", "1", "0", "0", "-1", "1", "1", "0", "1"};
  // For the first row, (2, 1, 0) times the columns of this matrix gives 2 - 1 = 1, 2 - 2 = 0 and
  // -2 + 2 = 0, as an inverse must.
  const char* inverse[] = {"1", "1", "-1", "-1", "-2", "2", "-1", "-1", "2"};
  // The answer is the inverse above plus E, so again only the diagonal differs: 1 + 1 = 2, -2 + 1
  // = -1, 2 + 1 = 3.
  const char* a[] = {"2", "1", "-1", "-1", "-1", "2", "-1", "-1", "3"};
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label1"), 21 + k)), QString::fromLatin1(minusE[k]));
    EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label1"), 41 + k)), QString::fromLatin1(inverse[k]));
    EXPECT_EQ(cap(f, vb::arrayName(QStringLiteral("Label1"), 52 + k)), QString::fromLatin1(a[k]));
  }
}

TEST_F(Solutions12to15, Frm2T14ExplainsBankProblem33WithP2OfOne) {
  // The determinant of p3E is p3 to the n, a negative p3 in brackets, and
  // that of E is 1 (no blank in a bracket, no 1 to the n).
  struct Case {
    // The three numbers are p1, p2, p3 of (A + p1E)(A + p2E) = p3E. Multiplied out, the relation
    // has p1 + p2 before A and p1p2 - p3 before E: for -2, 1, 3 that is -1 and -2 - 3 = -5, hence
    // "-A-5E = O".
    ch2::T14Input params;
    const char* relation;
    // The inverse of A + p1E is (A + p2E)/p3. A negative p3 passes its sign to the numerator, so
    // 1, -4, -6 gives -A + 4E over 6. An empty denominator stands for p3 = 1 or -1, where no
    // fraction is drawn.
    QString product, det, numerator, denominator;
    bool power;
  } cases[] = {
      {{-2, 1, 3}, "-A-5E = O", QStringLiteral("(A - 2E)(A + E)=3E"), QStringLiteral("|(A - 2E)(A + E)|=|3E|=3"),
       QStringLiteral("A + E"), QStringLiteral("3"), true},
      {{3, -1, -1}, "+2A-2E = O", QStringLiteral("(A + 3E)(A - E)=-E"),
       QStringLiteral("|(A + 3E)(A - E)|=|-E|=(-1)"), QStringLiteral("-A + E"), QString(), true},
      {{1, -4, -6}, "-3A+2E = O", QStringLiteral("(A + E)(A - 4E)=-6E"),
       QStringLiteral("|(A + E)(A - 4E)|=|-6E|=(-6)"), QStringLiteral("-A + 4E"), QStringLiteral("6"), true},
      {{5, 1, 1}, "+6A+4E = O", QStringLiteral("(A + 5E)(A + E)=E"), QStringLiteral("|(A + 5E)(A + E)|=|E|=1"),
       QStringLiteral("A + E"), QString(), false},
  };
  for (const Case& c : cases) {
    vb::Form* f = open(QStringLiteral("Frm2T14"), {c.params, 12}, Source::Comprehensive);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("综合测试题第12题解答"));
    EXPECT_EQ(cap(f, QStringLiteral("Label1(2)")), QString::fromLatin1(c.relation));
    EXPECT_EQ(cap(f, QStringLiteral("Label1(4)")), c.product) << c.relation;
    EXPECT_EQ(cap(f, QStringLiteral("Label1(6)")), c.det) << c.relation;
    // The exponent is a label of its own and shows except when p3 is 1. For p3 = -1 it is still
    // needed, as the power depends on n.
    EXPECT_EQ(visible(f, QStringLiteral("Label2(1)")), c.power) << c.relation;
    EXPECT_EQ(cap(f, QStringLiteral("Label1(30)")), c.numerator) << c.relation;
    // Without a fraction when |p3| = 1.
    EXPECT_EQ(visible(f, QStringLiteral("Label1(29)")), !c.denominator.isEmpty()) << c.relation;
    // The fraction bar has to come and go together with the denominator.
    EXPECT_EQ(visible(f, QStringLiteral("Line2")), !c.denominator.isEmpty()) << c.relation;
    if (!c.denominator.isEmpty()) {
      EXPECT_EQ(cap(f, QStringLiteral("Label1(29)")), c.denominator);
    }
    ch2test::unloadAll();
  }
}

TEST_F(Solutions12to15, SharedWindowsKeepTheirCaptionForTheChapter) {
  const ch2::Paper p = ch2test::drawPaper(9);
  ch2test::usePaper(p);
  // Nothing is unloaded between the two calls of open, so the bank's title and numbers have to
  // replace what the chapter paper put there.
  vb::Form* f = open(QStringLiteral("Frm2T14"));
  EXPECT_EQ(f->windowTitle(), QStringLiteral("第14题解答"));
  EXPECT_EQ(cap(f, QStringLiteral("Label1(2)")), q(p.caption("LabT21403")));
  // (A + 5E)(A + E) = 2E.
  f = open(QStringLiteral("Frm2T14"), {ch2::T14Input{5, 1, 2}, 12}, Source::Comprehensive);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("综合测试题第12题解答"));
  EXPECT_EQ(cap(f, QStringLiteral("Label1(17)")), QStringLiteral("A + 5E"));
}

}  // namespace
