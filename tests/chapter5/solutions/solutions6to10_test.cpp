// The worked-solution windows of problems 6 to 10 against the papers they
// explain: all five from the chapter paper, Frm5T8 and Frm5T10 also from a
// comprehensive paper's input (bank problems 28 and 29).
#include <gtest/gtest.h>

#include <QWidget>

#include "chapter5/chapter5.h"
#include "tests/chapter5/solutions/solution_fixture.h"

namespace {

using shell::Source;
using ch5test::cap;

using paperwin::q;
QString el(const char* base, int i) { return vb::arrayName(QString::fromLatin1(base), i); }
using paperwin::label1;

// Visibility is asked relative to the form, so a control inside a hidden frame counts as not
// shown. A missing control is recorded as a failure and reads as not shown, so the calling test
// carries on.
bool shown(vb::Form* f, const QString& name) {
  QWidget* w = f->findChild<QWidget*>(name);
  EXPECT_NE(w, nullptr) << name.toStdString();
  return w && w->isVisibleTo(f);
}

// Nothing shown leaves the window.
void expectInside(vb::Form* f) {
  // The search covers nested controls too, so each position is mapped to the form's coordinates
  // before comparing. Hidden controls are skipped: they may lie anywhere.
  for (QWidget* w : f->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(f)) continue;
    const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
    EXPECT_TRUE(f->rect().contains(r)) << f->objectName().toStdString() << ": " << w->objectName().toStdString();
  }
}

class Ch5Solutions6to10 : public ch5test::SolutionWindows<ch5::registerSolutions6to10> {};

// Expected values are taken from the drawn paper itself, either from its numbers or from the
// captions it wrote, so the test holds for whatever the seeds draw.
TEST_F(Ch5Solutions6to10, Frm5T6T7T9ExplainTheChapterPaper) {
  for (std::uint64_t seed : {4u, 19u}) {
    const ch5::Paper p = ch5test::drawPaper(seed);
    ch5test::usePaper(p);
    vb::Form* f6 = open(QStringLiteral("Frm5T6"));
    ASSERT_NE(f6, nullptr);
    EXPECT_EQ(f6->caption(), QStringLiteral("第6题解答"));
    for (int k = 0; k < 6; ++k) EXPECT_EQ(cap(f6, el("LabT2602", k)), q(p.t6[k]));
    EXPECT_EQ(cap(f6, label1(5)), q(ch5::t6InnerProduct(p.t6)));
    EXPECT_EQ(cap(f6, label1(7)), cap(f6, label1(5)));
    EXPECT_EQ(cap(f6, label1(11)), q(ch5::t6Key(p.t6)));
    expectInside(f6);

    vb::Form* f7 = open(QStringLiteral("Frm5T7"));
    EXPECT_EQ(f7->caption(), QStringLiteral("第7题解答"));
    EXPECT_EQ(cap(f7, label1(3)), q(p.caption("LabT2702")));
    EXPECT_EQ(cap(f7, label1(8)), q(p.caption("LabT7Jd")));
    expectInside(f7);

    vb::Form* f9 = open(QStringLiteral("Frm5T9"));
    EXPECT_EQ(f9->caption(), QStringLiteral("第9题解答"));
    // The window's Label1(7) to Label1(15) pair in order with the paper's LabT9Jd(10) to
    // LabT9Jd(18).
    for (int k = 0; k < 9; ++k) EXPECT_EQ(cap(f9, label1(7 + k)), q(p.caption(ch5::arrayName("LabT9Jd", 10 + k))));
    for (int i : {0, 3, 6, 9, 11, 13}) EXPECT_EQ(cap(f9, el("LabT2902", i)), q(p.caption(ch5::arrayName("LabT2902", i))));
    expectInside(f9);
    ch5test::unloadAll();
  }
}

// Only the product puts a negative factor in brackets; the plain list keeps its bare sign. For 2,
// -3, 4 the list reads "2,-3,4", the product "2 * (-3) * 4" and the result -24.
TEST_F(Ch5Solutions6to10, Frm5T7WrapsNegativeFactors) {
  struct Case {
    std::array<int, 3> lambda;
    const char* list;
    const char* product;
    const char* det;
  };
  const Case cases[] = {{{2, -3, 4}, "2,-3,4", "2 * (-3) * 4", "-24"}, {{3, 1, 5}, "3,1,5", "3 * 1 * 5", "15"}};
  for (const Case& c : cases) {
    vb::Form* f = open(QStringLiteral("Frm5T7"), ch5::T7Input{c.lambda}, Source::Chapter);
    EXPECT_EQ(cap(f, label1(3)), QString::fromLatin1(c.list));
    EXPECT_EQ(cap(f, label1(6)), QString::fromLatin1(c.product));
    EXPECT_EQ(cap(f, label1(8)), QString::fromLatin1(c.det));
    ch5test::unloadAll();
  }
}

// The key is |phi(A)|, the product of phi's values at the three eigenvalues. In the second case
// 3/2 * (-3) * 7/3 gives -21/2; a single zero value, as in the other three, makes the key 0.
TEST_F(Ch5Solutions6to10, Frm5T8ShowsTheDrawnKindOnly) {
  struct Case {
    // In order: the eigenvalues, the coefficient of lambda, the constant term and the kind. Kind 1
    // to 3 selects Frame1(0) to Frame1(2).
    ch5::T8Params f;
    const char* key;
    int frame;
    const char* constant;  // the constant term of phi(lambda)
    const char* det;       // |A| in the adjugate's frame
    const char* factor;    // |A| before A^-1 there
    int keyLabel;
  };
  const Case cases[] = {
      // l^3 - 2l + 1 at 1, 2, 2: 0, 5, 5.
      {{{1, 2, 2}, -2, 1, 1}, "0", 0, "+1", nullptr, nullptr, 14},
      // 1/l + l - 1 at 2, -1, 3: 3/2, -3, 7/3.
      {{{2, -1, 3}, 1, -1, 2}, "-21/2", 1, "-1", nullptr, nullptr, 15},
      // -6/l + l - 5 at -1, 2, 3: 0, -6, -4.
      {{{-1, 2, 3}, 1, -5, 3}, "0", 2, "-5", "-6", "-6", 48},
      // |A| = 1: phi(A) = A^-1 + 2A - 3E; 1/l + 2l - 3 at 1, -1, -1: 0, -6, -6.
      {{{1, -1, -1}, 2, -3, 3}, "0", 2, "-3", "1", "", 48},
  };
  for (const Case& c : cases) {
    vb::Form* f = open(QStringLiteral("Frm5T8"), {ch5::T8Input{c.f}, 6}, Source::Comprehensive);
    EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第6题解答"));
    // Exactly one of the three frames may be visible, so the other two are checked to be hidden as
    // well.
    for (int v = 0; v < 3; ++v) EXPECT_EQ(shown(f, el("Frame1", v)), v == c.frame) << v;
    EXPECT_EQ(cap(f, el("Label2", c.keyLabel)), QString::fromLatin1(c.key));
    const int constantLabel[] = {12, 29, 53};
    EXPECT_EQ(cap(f, el("LabT2802", constantLabel[c.frame])), QString::fromLatin1(c.constant));
    // A null det means the case has no adjugate frame to check. An empty factor is different: it
    // is still compared, because |A| = 1 must leave nothing written before A^-1.
    if (c.det) {
      for (int i : {49, 32}) EXPECT_EQ(cap(f, el("Label2", i)), QString::fromLatin1(c.det)) << i;
      EXPECT_EQ(cap(f, el("Label2", 51)), QString::fromLatin1(c.factor));
    }
    expectInside(f);
    ch5test::unloadAll();
  }
}

TEST_F(Ch5Solutions6to10, Frm5T8AndFrm5T10ExplainTheChapterPaper) {
  const ch5::Paper p = ch5test::drawPaper(8);
  ch5test::usePaper(p);
  vb::Form* f8 = open(QStringLiteral("Frm5T8"));
  EXPECT_EQ(f8->caption(), QStringLiteral("第8题解答"));
  // Indexed by variant - 1, since variants count from 1; these are the same key labels as in the
  // cases of the test above.
  const int keyLabel[] = {14, 15, 48};
  EXPECT_EQ(cap(f8, el("Label2", keyLabel[p.t8.variant - 1])), q(p.caption("LabT8Jd(0)")));

  vb::Form* f10 = open(QStringLiteral("Frm5T10"));
  EXPECT_EQ(f10->caption(), QStringLiteral("第10题解答"));
  EXPECT_EQ(cap(f10, label1(27)), q(p.caption("LabT10Jd(0)")));
  // The last matrix entry stays the unknown c, whatever the paper draws.
  EXPECT_EQ(cap(f10, label1(13)), QStringLiteral("c"));
  for (int i : {17, 19, 21, 24, 27, 31}) EXPECT_EQ(cap(f10, el("LabT2902", i)), q(p.caption(ch5::arrayName("LabT2902", i))));
  expectInside(f10);
}

TEST_F(Ch5Solutions6to10, Frm5T10ExplainsBankProblem29) {
  // d = (1, 1): B = (5, 4, -2; 4, 5, 2; -2, 2, 8).
  ch5test::usePaper(ch5test::drawPaper(3));
  // A chapter paper is in use at the same time, yet all expected values below come from the input
  // handed over here.
  vb::Form* f = open(QStringLiteral("Frm5T10"), {ch5::T10Input{{1, 1}}, 9}, Source::Comprehensive);
  EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第9题解答"));
  const QString given[] = {"5", "4", "-2", "4", "5", "2", "-2", "2", "c"};
  // Row 1 is divided by 5. Clearing column 1 leaves 9/5, 18/5 in row 2, which scales to 1, 2, and
  // 18/5, c - 4/5 in row 3. Subtracting 18/5 times row 2 then leaves c - 4/5 - 36/5 = c - 8, so
  // rank 2 needs c = 8, the key checked below.
  const QString echelon[] = {"1", "4/5", "-2/5", "0", "1", "2", "0", "0", "c-8"};
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(cap(f, label1(5 + k)), given[k]) << k;
    EXPECT_EQ(cap(f, label1(14 + k)), echelon[k]) << k;
  }
  EXPECT_EQ(cap(f, label1(27)), QStringLiteral("8"));
  // Coefficients of the quadratic form of B: squares take the diagonal entries, mixed terms twice
  // the entry off it, so 4, -2 and 2 become +8, -4 and +4. The leading 5 carries no plus sign.
  const std::pair<int, const char*> coefficients[] = {{31, "5"}, {27, "+5"}, {24, " + c"},
                                                      {21, "+8"}, {19, "-4"}, {17, "+4"}};
  for (const auto& [i, text] : coefficients) EXPECT_EQ(cap(f, el("LabT2902", i)), QString::fromLatin1(text)) << i;
}

}  // namespace
