// The worked-solution windows of problems 8 to 11 against the papers they
// explain: Frm4T8, Frm4T9 and Frm4T11 from the chapter paper and from a
// comprehensive paper's input (bank problems 26, 27 and 38), Frm4T10 from
// the chapter paper; Frm4T11 for every rank a matrix can have.
#include <gtest/gtest.h>

#include <QWidget>

#include "chapter4/chapter4.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "tests/chapter4/solutions/solution_fixture.h"
#include "shell/solutionframe.h"
#include "shell/submission.h"
#include "platform/twips.h"

namespace {

using shell::Source;
using ch4test::cap;

using paperwin::q;
using paperwin::label1;
// Opens the windows of problems 8 to 11 and checks the numbers, which optional parts are shown and
// how the parts are placed. Chapter tests put a drawn paper in use and compare the labels with its
// captions; the others pass their own input, with results that can be followed by hand. For
// Frm4T11, openBank11 takes a matrix by rows, and the tests then read its rank, the chosen columns
// and the expressions for the remaining ones. Most tests end with expectTidy, which looks at the
// window in its current state and so must run after the opening and before any unloading.
QString element(const char* base, int i) { return vb::arrayName(QString::fromLatin1(base), i); }

// Nothing shown leaves the window, and no two shown labels, matrices or
// formulas overlap (a subscript may tuck under its alpha).
void expectTidy(vb::Form* f) {
  std::vector<std::pair<QString, QRect>> shown;
  for (QWidget* w : f->findChildren<QWidget*>()) {
    // Widgets inside a MatrixBox are skipped because they lie within the box, which is itself in
    // the list, and would count as overlapping it.
    if (!w->isVisibleTo(f) || qobject_cast<fx::MatrixBox*>(w->parentWidget())) continue;
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<fx::MatrixBox*>(w) && !qobject_cast<fx::FormulaView*>(w)) continue;
    // Positions are mapped to the form, since a widget's own coordinates are relative to its
    // parent and could not be compared across parents.
    const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
    EXPECT_TRUE(f->rect().contains(r)) << f->objectName().toStdString() << ": " << w->objectName().toStdString()
                                       << " leaves the window";
    // Only the rectangle kept for the overlap check is narrowed, by 3 pixels on each side, so two
    // neighbours may share up to 6 pixels of width. The check against the window's edge above uses
    // the full size.
    shown.emplace_back(w->objectName(), r.adjusted(3, 0, -3, 0));
  }
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(shown[i].second.intersects(shown[j].second))
          << f->objectName().toStdString() << ": " << shown[i].first.toStdString() << " overlaps "
          << shown[j].first.toStdString();
}

bool visible(vb::Form* f, const QString& name) {
  QWidget* w = f->findChild<QWidget*>(name);
  // A missing widget is reported here as a failure, so a test that expects false cannot pass
  // merely because the name does not exist.
  EXPECT_NE(w, nullptr) << name.toStdString();
  // isVisibleTo asks whether the widget would show if the form did, so the answer does not depend
  // on the form being on screen.
  return w && w->isVisibleTo(f);
}

class Ch4Solutions8to11 : public ch4test::SolutionWindows<ch4::registerSolutions8to11> {};

// ------------------------------------------------------------ Frm4T8

TEST_F(Ch4Solutions8to11, Frm4T8ExplainsTheChapterPaper) {
  for (std::uint64_t seed : {3u, 17u}) {
    const ch4::Paper p = ch4test::drawPaper(seed);
    ch4test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm4T8"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), QStringLiteral("第8题解答"));
    for (int i = 46; i <= 57; ++i) EXPECT_EQ(cap(f, element("LabT3501", i)), q(p.caption(ch4::arrayName("LabT3501", i))));
    // Label1(7) to Label1(18) carry the twelve key values LabT8Jd(0) to LabT8Jd(11) in order.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(cap(f, label1(7 + i)), q(p.caption(ch4::arrayName("LabT8Jd", i))));
    for (int i = 0; i <= 6; ++i) EXPECT_FALSE(cap(f, label1(i)).isEmpty()) << i;
    expectTidy(f);
    ch4test::unloadAll();
  }
}

TEST_F(Ch4Solutions8to11, Frm4T8ExplainsBankProblem26) {
  ch4test::usePaper(ch4test::drawPaper(2));
  // The paper in use is a different one, so these values can only come from the input. LabT3501
  // starts at 46 in this window, so index 51 is the sixth input number, which is 1.
  vb::Form* f = open(QStringLiteral("Frm4T8"), {ch4::T8Input{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0}}, 8},
                     Source::Comprehensive);
  EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第8题解答"));
  EXPECT_EQ(cap(f, element("LabT3501", 51)), QStringLiteral("1"));
  EXPECT_EQ(cap(f, label1(8)), QStringLiteral("-1"));
  EXPECT_EQ(cap(f, label1(17)), QStringLiteral("1"));
}

// ------------------------------------------------------------ Frm4T9, Frm4T10

TEST_F(Ch4Solutions8to11, Frm4T9ExplainsTheChapterPaper) {
  const ch4::Paper p = ch4test::drawPaper(12);
  ch4test::usePaper(p);
  vb::Form* f = open(QStringLiteral("Frm4T9"));
  EXPECT_EQ(f->caption(), QStringLiteral("第9题解答"));
  // Only the last character of the sheet's caption is expected in the window, so this comparison
  // suits a number of one digit.
  EXPECT_EQ(cap(f, label1(6)), q(p.caption("LabT3902")).right(1));
  EXPECT_EQ(cap(f, label1(8)), q(p.caption("LabT3904")));
  // The key is trimmed before the full stop is added. This window puts a blank before the stop,
  // while Frm4T10 below does not.
  EXPECT_EQ(cap(f, label1(10)), q(p.caption("LabT9Jd(0)")).trimmed() + QStringLiteral(" 。"));
  EXPECT_EQ(cap(f, label1(5)), QStringLiteral("在本题中，方程组有"));
  EXPECT_EQ(cap(f, label1(7)), QStringLiteral("个未知量，系数矩阵的秩 R(A) ="));
  EXPECT_EQ(cap(f, label1(9)), QStringLiteral("，所以解空间的维数是"));
  expectTidy(f);
}

TEST_F(Ch4Solutions8to11, Frm4T9ExplainsBankProblem27) {
  // No paper is put in use: the input alone must be enough. With 9 unknowns and rank 4, the
  // dimension of the solution space is 9 - 4 = 5.
  vb::Form* f = open(QStringLiteral("Frm4T9"), {ch4::RankInput{6, 9, 4}, 3}, Source::Comprehensive);
  EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第3题解答"));
  EXPECT_EQ(cap(f, label1(6)), QStringLiteral("9"));
  EXPECT_EQ(cap(f, label1(8)), QStringLiteral("4"));
  EXPECT_EQ(cap(f, label1(10)), QStringLiteral("5 。"));
}

TEST_F(Ch4Solutions8to11, Frm4T10ExplainsTheChapterPaper) {
  const ch4::Paper p = ch4test::drawPaper(14);
  ch4test::usePaper(p);
  vb::Form* f = open(QStringLiteral("Frm4T10"));
  EXPECT_EQ(f->caption(), QStringLiteral("第10题解答"));
  EXPECT_EQ(cap(f, label1(9)), q(p.caption("LabT31002")));
  EXPECT_EQ(cap(f, label1(11)), q(p.caption("LabT31004")));
  EXPECT_EQ(cap(f, label1(13)), q(p.caption("LabT10Jd(0)")).trimmed() + QStringLiteral("。"));
  EXPECT_EQ(cap(f, label1(8)), QStringLiteral("在本题中，方程组的系数矩阵是"));
  EXPECT_EQ(cap(f, label1(10)), QStringLiteral("矩阵,秩是"));
  EXPECT_EQ(cap(f, label1(12)), QStringLiteral("，所以方程组中多余方程的个数是"));
  expectTidy(f);
}

// ------------------------------------------------------------ Frm4T11

// Opens Frm4T11 on a bank paper of matrix a (by rows), its 11th problem.
vb::Form* openBank11(const std::array<int, 20>& a) {
  return shell::openSolution(QStringLiteral("Frm4T11"), {ch4::T11Input{a}, 11}, Source::Comprehensive);
}

TEST_F(Ch4Solutions8to11, Frm4T11RankThree) {
  // The fourth row is twice the first plus the second, so it reduces to zero and the rank is 3.
  // LabT21202(18) is row 4, column 4 of the matrix as given, which shows that A is not replaced by
  // its reduced form.
  vb::Form* f = openBank11({1, 0, 1, 2, 0, 0, 1, 1, -1, 0, 0, 0, 0, 0, 1, 2, 1, 3,
                            3, 0});
  EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第11题解答"));
  EXPECT_EQ(cap(f, label1(26)), QStringLiteral("3"));
  EXPECT_EQ(cap(f, element("LabT21202", 18)), QStringLiteral("3"));
  // B: the first three rows of A, a zero fourth row.
  const QString b[] = {"1", "0", "1", "2", "0", "0", "1", "1", "-1", "0", "0", "0", "0", "0", "1"};
  for (int i = 0; i < 15; ++i) EXPECT_EQ(cap(f, label1(9 + i)), b[i]) << i;
  // The labels of B's fourth row are not consecutive: Label1(24) follows the first fifteen, and
  // the other four are 60 to 63.
  for (int i : {24, 60, 61, 62, 63}) EXPECT_EQ(cap(f, label1(i)), QStringLiteral("0")) << i;
  // The set: alpha1, alpha2, alpha5.
  for (int t = 0; t < 3; ++t) EXPECT_TRUE(visible(f, element("OLE19", t))) << t;
  EXPECT_EQ(cap(f, label1(28)) + cap(f, label1(29)) + cap(f, label1(30)), QStringLiteral("125"));
  // The fourth place of the set has to vanish completely, its alpha, its subscript and the text
  // beside it, since only three columns are chosen.
  EXPECT_FALSE(visible(f, element("OLE19", 3)));
  EXPECT_FALSE(visible(f, label1(31)));
  EXPECT_FALSE(visible(f, element("LabT21202", 24)));
  EXPECT_TRUE(visible(f, element("LabT21202", 23)));
  // alpha3 = alpha1 + alpha2; alpha4 = 2 alpha1 - alpha2: no coefficient 1,
  // no term 0 alpha5.
  const std::pair<int, const char*> rows[] = {{33, "3"}, {48, ""}, {49, " + "}, {34, "1"}, {35, "2"}, {38, "4"},
                                              {52, "2"}, {53, " - "}, {39, "1"}, {40, "2"}};
  for (const auto& [i, text] : rows) EXPECT_EQ(cap(f, label1(i)), QString::fromUtf8(text)) << i;
  for (int i : {50, 54, 36, 41, 51, 55, 37, 42, 43, 56}) EXPECT_FALSE(visible(f, label1(i))) << i;
  for (int i : {5, 6, 11, 12, 14, 18}) EXPECT_FALSE(visible(f, element("OLE19", i))) << i;
  EXPECT_FALSE(visible(f, element("LabT21202", 20)));
  // Each alpha runs on from a number before it, stands a blank from a lone
  // sign (the caption's own) and 40 twips right of an empty coefficient;
  // each subscript under its alpha's right edge.
  struct Term {
    int coefficient, alpha;
    bool joined;
  };
  const Term terms[] = {{48, 8, false}, {49, 7, true}, {52, 9, true}, {53, 10, true}};
  const int subs[] = {34, 35, 39, 40};
  for (int k = 0; k < 4; ++k) {
    QWidget* c = f->findChild<QWidget*>(label1(terms[k].coefficient));
    auto* alpha = f->findChild<fx::FormulaView*>(element("OLE19", terms[k].alpha));
    QWidget* s = f->findChild<QWidget*>(label1(subs[k]));
    // A joined alpha is moved left by its own inner padding, so that its glyph and not its frame
    // meets the text before it. After an empty coefficient there is nothing to join, and the gap
    // is 40 twips.
    const double gap = terms[k].joined ? -twips::fromPx(int(alpha->padding())) : 40;
    EXPECT_NEAR(twips::left(alpha), twips::left(c) + twips::width(c) + gap, twips::perPixel()) << k;
    EXPECT_NEAR(twips::left(s), twips::left(alpha) + twips::width(alpha) - 40, twips::perPixel()) << k;
  }
  expectTidy(f);
}

TEST_F(Ch4Solutions8to11, Frm4T11SignsOfTheCoefficients) {
  // B row 1 (1, 0, -1/2, -1/2, 1), row 2 (0, 1, 1, 2, 0): alpha3 = -1/2
  // alpha1 + alpha2, alpha4 = -1/2 alpha1 + 2 alpha2, alpha5 = alpha1. A
  // first coefficient keeps its minus on the number in every row.
  vb::Form* f = openBank11({2, 0, -1, -1, 2, 0, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0,
                            0, 0, 0});
  // A first coefficient carries its sign without blanks, as in "-1/2", while a later one has its
  // sign set off by blanks, as in " + 2".
  const std::pair<int, const char*> coefficients[] = {{48, "-1/2"}, {49, " + "}, {52, "-1/2"}, {53, " + 2"}, {56, ""}};
  for (const auto& [i, text] : coefficients) EXPECT_EQ(cap(f, label1(i)), QString::fromUtf8(text)) << i;
  for (int k : {33, 38, 43}) EXPECT_TRUE(visible(f, label1(k))) << k;
  EXPECT_EQ(cap(f, label1(33)) + cap(f, label1(38)) + cap(f, label1(43)), QStringLiteral("345"));
  // With rank 2 no expression has a third or fourth term, and alpha5 = alpha1 also drops its
  // second one.
  for (int i : {50, 51, 54, 55, 57, 58, 59}) EXPECT_FALSE(visible(f, label1(i))) << i;
  EXPECT_FALSE(visible(f, element("OLE19", 15)));
  EXPECT_FALSE(visible(f, element("OLE19", 2)));
  expectTidy(f);
}

TEST_F(Ch4Solutions8to11, Frm4T11EveryRank) {
  struct Case {
    const char* what;
    std::array<int, 20> a;
    int rank;
    int rows;  // expression rows shown
  };
  // Rank and expression rows add up to the five columns, 4 + 1 and 1 + 4. The zero matrix is the
  // exception: it has no columns to express the others with, so no row is shown.
  const Case cases[] = {
      {"rank 4", {1, 0, 0, 0, 1, 0, 1, 0, 0, 2, 0, 0, 1, 0, 3, 0, 0, 0, 1, 4}, 4, 1},
      {"rank 1", {1, 2, 0, -1, 3, 2, 4, 0, -2, 6, 0, 0, 0, 0, 0, -1, -2, 0, 1, -3}, 1, 4},
      {"rank 0", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 0},
  };
  const int leads[] = {33, 38, 43, 64};
  for (const Case& c : cases) {
    vb::Form* f = openBank11(c.a);
    ASSERT_NE(f, nullptr) << c.what;
    EXPECT_EQ(cap(f, label1(26)), QString::number(c.rank)) << c.what;
    // The first three leads are compared for each case. The fourth, Label1(64), is needed only
    // when four columns remain, and is checked under rank 1.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(visible(f, label1(leads[k])), k < c.rows) << c.what << " row " << k;
    for (int t = 0; t < 4; ++t) EXPECT_EQ(visible(f, element("OLE19", t)), t < c.rank) << c.what << " set " << t;
    if (c.rank == 4) {
      EXPECT_EQ(cap(f, label1(33)), QStringLiteral("5"));
      // alpha5 = alpha1 + 2 alpha2 + 3 alpha3 + 4 alpha4. The first coefficient is 1 and adds
      // nothing to the joined text, which therefore starts with a plus.
      EXPECT_EQ(cap(f, label1(48)) + cap(f, label1(49)) + cap(f, label1(50)) + cap(f, label1(51)),
                QStringLiteral(" + 2 + 3 + 4"));
    }
    if (c.rank == 1) {
      // Four other columns, each a multiple of alpha1.
      EXPECT_EQ(cap(f, label1(28)), QStringLiteral("1"));
      EXPECT_TRUE(visible(f, label1(64)));
      EXPECT_EQ(cap(f, label1(64)), QStringLiteral("5"));
      EXPECT_EQ(cap(f, label1(65)), QStringLiteral("3"));
      // alpha3 is the zero vector; alpha4 = -alpha1.
      EXPECT_EQ(cap(f, label1(52)), QStringLiteral("0"));
      EXPECT_FALSE(visible(f, element("OLE19", 9)));
      EXPECT_EQ(cap(f, label1(56)), QStringLiteral("-"));
    }
    expectTidy(f);
    ch4test::unloadAll();
  }
}

TEST_F(Ch4Solutions8to11, Frm4T11ExplainsTheChapterPaper) {
  for (std::uint64_t seed : {1u, 7u, 29u}) {
    const ch4::Paper p = ch4test::drawPaper(seed);
    ch4test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm4T11"));
    EXPECT_EQ(f->caption(), QStringLiteral("第11题解答"));
    const int r = ch4::t11Key(p.t11).rank;
    EXPECT_EQ(cap(f, label1(26)), q(p.caption("LabTJd(0)")));
    // Label1(28) onwards hold the chosen column numbers, as many as the rank. Places beyond the
    // rank are not compared with the paper.
    for (int t = 1; t <= r; ++t) EXPECT_EQ(cap(f, label1(27 + t)), q(p.caption(ch4::arrayName("LabTJd", t))));
    for (int k = 0; k < 20; ++k) EXPECT_EQ(cap(f, element("LabT21202", k)), q(p.caption(ch4::arrayName("LabT21202", k))));
    expectTidy(f);
    ch4test::unloadAll();
  }
}

}  // namespace
