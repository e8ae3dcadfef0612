// The worked-solution windows of problems 9 to 13 against the papers they
// explain: Frm3T9, Frm3T11 and Frm3T12 from the chapter paper and from a
// comprehensive paper's input (bank problems 24, 34 and 35), Frm3T10 and
// Frm3T13 from the chapter paper.
#include <gtest/gtest.h>

#include <QWidget>
#include <array>

#include "chapter3/chapter3.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "tests/chapter3/solutions/solution_fixture.h"
#include "tests/tools/scripted_draws.h"
#include "shell/solutionframe.h"
#include "platform/twips.h"

namespace {

using shell::Source;
using ch3test::cap;

using paperwin::q;
using paperwin::label1;
QString caption(const ch3::Paper& p, const char* base, int i) { return q(p.caption(ch3::arrayName(base, i))); }

using scripted::u;  // the draw that makes trunc(w * U + lo) come out as v

// Nothing shown leaves the window, and no two labels, matrices or formulas
// overlap.
void expectTidy(vb::Form* f) {
  // Names are kept beside the rectangles so that a failure can say which two widgets collide.
  std::vector<std::pair<QString, QRect>> shown;
  for (QWidget* w : f->findChildren<QWidget*>()) {
    // Hidden widgets take no room on the window, and the direct children of a matrix box are
    // covered by the box.
    if (!w->isVisibleTo(f) || qobject_cast<fx::MatrixBox*>(w->parentWidget())) continue;
    // Only labels, matrices and formulas count; a frame, for instance, surrounds its contents and
    // would otherwise be reported as overlapping them.
    if (!qobject_cast<QLabel*>(w) && !qobject_cast<fx::MatrixBox*>(w) && !qobject_cast<fx::FormulaView*>(w)) continue;
    const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
    // All four edges are checked and no scroll bar is allowed for, so these windows must show
    // everything at once.
    EXPECT_TRUE(f->rect().contains(r)) << f->objectName().toStdString() << ": " << w->objectName().toStdString()
                                       << " leaves the window";
    shown.emplace_back(w->objectName(), r);
  }
  // Every pair is compared once: four widgets make six comparisons.
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(shown[i].second.intersects(shown[j].second))
          << f->objectName().toStdString() << ": " << shown[i].first.toStdString() << " overlaps "
          << shown[j].first.toStdString();
}

class Solutions9to13 : public ch3test::SolutionWindows<ch3::registerSolutions9to13> {};

// ------------------------------------------------------------ Frm3T9

TEST_F(Solutions9to13, Frm3T9ExplainsTheChapterPaper) {
  // Each round installs its paper before opening the window and unloads the windows at its end, so
  // the next seed starts from a newly opened one.
  for (std::uint64_t seed : {2u, 9u, 31u}) {
    const ch3::Paper p = ch3test::drawPaper(seed);
    ch3test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm3T9"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), QStringLiteral("第9题解答"));
    // The captions run on as a sentence: the rank of A in 18, the rank of B in 20, the relation in
    // 22 and the bound from the key in 23.
    EXPECT_EQ(cap(f, label1(18)), q(p.caption("LabT3902")));
    EXPECT_EQ(cap(f, label1(20)), q(p.caption("LabT3904")));
    EXPECT_EQ(cap(f, label1(22)), q(p.caption("LabT3906")));
    EXPECT_EQ(cap(f, label1(23)), q(p.caption("LabT9Jd(0)")));
    auto* relation = f->findChild<QWidget*>(label1(22));
    auto* bound = f->findChild<QWidget*>(label1(23));
    // The relation's width varies with its text, so the bound has to follow it at a distance of 40
    // twips. Positions fall on whole pixels, hence the tolerance of one pixel in twips.
    EXPECT_NEAR(twips::left(bound), twips::left(relation) + twips::width(relation) + 40, twips::perPixel());
    expectTidy(f);
    ch3test::unloadAll();
  }
}

TEST_F(Solutions9to13, Frm3T9FixedTexts) {
  ch3test::usePaper(ch3test::drawPaper(4));
  vb::Form* f = open(QStringLiteral("Frm3T9"));
  // Raised and lowered parts are labels of their own: 1, 2 and 3 together read as the first
  // property, with m*n as the index of A.
  const std::pair<int, const char*> fixed[] = {
      {0, "矩阵的秩有以下性质："},  {1, "(1) 0≤R(A"},
      {2, "m*n"},                     {3, ")≤min{m,n}；"},
      {5, "T"},                       {6, ")＝R(A)；"},
      {9, "(5) max{R(A),R(B)}≤R(A,B)≤R(A)+R(B)；"},
      {15, "n*l"},                    {16, "=O，则 R(A)+R(B)≤n ."},
      {17, "在本题中，R(A)="},      {19, "，R(B)="},
      {21, "，于是有"}};
  for (const auto& [i, text] : fixed) EXPECT_EQ(cap(f, label1(i)), QString::fromUtf8(text)) << i;
}

TEST_F(Solutions9to13, Frm3T9ExplainsBankProblem24) {
  ch3test::usePaper(ch3test::drawPaper(6));
  // The ranks 3 and 5 bound the rank of the product by min(3, 5) = 3. The 7 is the number for the
  // caption, while the bank counts this as problem 24.
  vb::Form* f = open(QStringLiteral("Frm3T9"), {ch3::T9Input{3, 5, 3}, 7}, Source::Comprehensive);
  EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第7题解答"));
  EXPECT_EQ(cap(f, label1(18)), QStringLiteral("3"));
  EXPECT_EQ(cap(f, label1(20)), QStringLiteral("5"));
  EXPECT_EQ(cap(f, label1(22)), QStringLiteral("R(A B) ≤ "));
  EXPECT_EQ(cap(f, label1(23)), QStringLiteral("3"));
}

// ------------------------------------------------------------ Frm3T10

TEST_F(Solutions9to13, Frm3T10CountsTheMinorsOfTheShape) {
  // The three draws give 4 rows, 3 columns and minors of order 2, in the order in which set3T10
  // asks for them.
  rnd::script({u(4, 4, 2), u(3, 4, 2), u(2, 2, 2)});
  ch3::Paper p;
  ch3::set3T10(p);
  ch3test::usePaper(p);
  vb::Form* f = open(QStringLiteral("Frm3T10"));
  EXPECT_EQ(f->caption(), QStringLiteral("第10题解答"));
  // The count is C(4, 2) * C(3, 2) = 6 * 3 = 18: choose 2 of the 4 rows and 2 of the 3 columns.
  const std::pair<int, const char*> shown[] = {{12, "4*3"}, {14, "2"}, {16, "2"}, {17, "4"},
                                               {18, "C"},   {19, "2"}, {20, "3"}, {21, "="}, {23, "18"}};
  for (const auto& [i, text] : shown) EXPECT_EQ(cap(f, label1(i)), QString::fromUtf8(text)) << i;
  EXPECT_EQ(cap(f, label1(4)), QStringLiteral("m*n 矩阵 A 的 k 阶子式共有  C"));
  // k stands above m, as in C with k over m.
  EXPECT_LT(twips::top(f->findChild<QWidget*>(label1(16))), twips::top(f->findChild<QWidget*>(label1(17))));
  expectTidy(f);
}

// ------------------------------------------------------------ Frm3T11

TEST_F(Solutions9to13, Frm3T11ShowsTheChapterMatrixAndItsReducedForm) {
  const ch3::Paper p = ch3test::drawPaper(13);
  ch3test::usePaper(p);
  vb::Form* f = open(QStringLiteral("Frm3T11"));
  EXPECT_EQ(f->caption(), QStringLiteral("第11题解答"));
  // Both matrices are 3 by 4 and run by rows, the drawn one from label 47 and its reduced form
  // from 69.
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(cap(f, label1(47 + i)), caption(p, "LabT21102", i));
    EXPECT_EQ(cap(f, label1(69 + i)), caption(p, "LabT11Jd", i));
  }
  EXPECT_EQ(cap(f, label1(3)), QStringLiteral("这些非零元所在的列的其他元素都为0。例如"));
  EXPECT_EQ(cap(f, label1(44)), QStringLiteral("行阶梯形矩阵"));
  EXPECT_EQ(cap(f, label1(45)), QStringLiteral("行最简形矩阵"));
  // The minus here and the arrow head in label 67 are full-width characters; their ASCII forms
  // would not compare equal.
  EXPECT_EQ(cap(f, label1(8)), QStringLiteral("－4"));
  EXPECT_EQ(cap(f, label1(24)), QStringLiteral("1"));
  EXPECT_EQ(cap(f, label1(67)), QStringLiteral("＞"));
  EXPECT_EQ(cap(f, label1(68)), QStringLiteral("初等行变换"));
  expectTidy(f);
}

TEST_F(Solutions9to13, Frm3T11ExplainsBankProblem34AndThenTheChapterAgain) {
  const std::array<int, 12> a = {2, -1, 0, 3, 1, 0, -2, 1, 0, 1, 3, -2};
  // The last column solves the first three: 2 * 5/7 + 11/7 = 3, 5/7 + 2/7 = 1 and -11/7 - 3/7 =
  // -2.
  const char* reduced[] = {"1", "0", "0", "5/7", "0", "1", "0", "-11/7", "0", "0", "1", "-1/7"};
  const ch3::Paper chapter = ch3test::drawPaper(8);
  ch3test::usePaper(chapter);
  vb::Form* f = open(QStringLiteral("Frm3T11"), {ch3::T11Input{a}, 13}, Source::Comprehensive);
  EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第13题解答"));
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(cap(f, label1(47 + i)), QString::number(a[i]));
    EXPECT_EQ(cap(f, label1(69 + i)), QString::fromLatin1(reduced[i]));
  }
  // Fractions such as -11/7 are wider than the drawn integers, so the layout is checked with them
  // in place.
  expectTidy(f);
  // Opened without an input, the window must drop the bank's matrix and show the installed paper
  // again.
  f = open(QStringLiteral("Frm3T11"));
  EXPECT_EQ(f->caption(), QStringLiteral("第11题解答"));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(cap(f, label1(69 + i)), caption(chapter, "LabT11Jd", i));
}

// ------------------------------------------------------------ Frm3T12

TEST_F(Solutions9to13, Frm3T12ShowsTheEchelonFormAndTheRank) {
  const ch3::Paper p = ch3test::drawPaper(21);
  ch3test::usePaper(p);
  vb::Form* f = open(QStringLiteral("Frm3T12"));
  EXPECT_EQ(f->caption(), QStringLiteral("第12题解答"));
  // Both matrices are 4 by 5 by rows. The key array holds the reduced matrix in elements 0 to 19
  // and the rank in element 20.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(cap(f, label1(5 + i)), caption(p, "LabT21202", i));
    EXPECT_EQ(cap(f, label1(27 + i)), caption(p, "LabTJd", i));
  }
  // The rank appears twice, once as the number of nonzero rows and once after "R(A) = ".
  for (int i : {49, 52}) EXPECT_EQ(cap(f, label1(i)), caption(p, "LabTJd", 20));
  const std::pair<int, const char*> fixed[] = {{0, "求矩阵的秩有以下两种常用的方法："},
                                               {3, "的秩。"},
                                               {25, ">"},
                                               {26, "初等行变换"},
                                               {47, "A ="},
                                               {48, "行最简形矩阵中有"},
                                               {50, "个非零行，所以"},
                                               {51, "R(A) = "}};
  for (const auto& [i, text] : fixed) EXPECT_EQ(cap(f, label1(i)), QString::fromUtf8(text)) << i;
  expectTidy(f);
}

TEST_F(Solutions9to13, Frm3T12ExplainsBankProblem35) {
  // Rank 1: rows 2 and 4 are multiples of row 1, row 3 is zero.
  const std::array<int, 20> a = {3, 7, 2, 1, -2, 6, 14, 4, 2, -4, 0, 0, 0, 0, 0, -3, -7, -2, -1, 2};
  vb::Form* f = open(QStringLiteral("Frm3T12"), {ch3::T12Input{a}, 15}, Source::Comprehensive);
  EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第15题解答"));
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(cap(f, label1(5 + i)), QString::number(a[i])) << i;
    // The echelon form keeps row 1 and clears the rest.
    EXPECT_EQ(cap(f, label1(27 + i)), i < 5 ? QString::number(a[i]) : QStringLiteral("0")) << i;
  }
  for (int i : {49, 52}) EXPECT_EQ(cap(f, label1(i)), QStringLiteral("1"));
  expectTidy(f);
}

// ------------------------------------------------------------ Frm3T13

TEST_F(Solutions9to13, Frm3T13ReducesTheBlockMatrix) {
  std::vector<double> s;
  // These draws form a singular matrix, since the second row is twice the first. They bring
  // set3T13 to the case in which it has to change an entry to get an invertible one.
  for (int v : {1, 2, 3, 2, 4, 6, 0, 0, 1}) s.push_back(u(v, 13, -6));
  rnd::script(s);
  ch3::Paper p;
  ch3::set3T13(p);
  ch3test::usePaper(p);
  vb::Form* f = open(QStringLiteral("Frm3T13"));
  EXPECT_EQ(f->caption(), QStringLiteral("第13题解答"));
  // The second entry has become 1 instead of the drawn 2, which makes the determinant 1 * 4 - 1 *
  // 2 = 2.
  const QStringList a = {"1", "1", "3", "2", "4", "6", "0", "0", "1"};
  // The inverse by rows. Row 1 of A times its first column gives 2 - 1 + 0 = 1, and times its
  // second -1/2 + 1/2 + 0 = 0.
  const QStringList inverse = {"2", "-1/2", "-3", "-1", "1/2", "0", "0", "0", "1"};
  for (int k = 0; k < 9; ++k) {
    // The block matrices have rows of six labels, three for each half. For k = 5, i is 1 and j is
    // 2, so A's entry stands in label 49 + 6 + 2 = 57 and that of E in 60.
    const int i = k / 3, j = k % 3;
    EXPECT_EQ(cap(f, label1(38 + k)), a[k]);
    EXPECT_EQ(cap(f, label1(49 + 6 * i + j)), a[k]);
    EXPECT_EQ(cap(f, label1(49 + 6 * i + 3 + j)), i == j ? QStringLiteral("1") : QStringLiteral("0"));
    // The reduced matrix from label 69 has the halves the other way round: E on the left and the
    // inverse on the right. The inverse is repeated alone from label 91.
    EXPECT_EQ(cap(f, label1(69 + 6 * i + j)), i == j ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(cap(f, label1(69 + 6 * i + 3 + j)), inverse[k]);
    EXPECT_EQ(cap(f, label1(91 + k)), inverse[k]);
  }
  const std::pair<int, const char*> fixed[] = {{2, "-1"},         {3, "= X。证明如下。"}, {5, "P"},  {6, "1"},
                                               {11, "s"},         {12, "A = E"},           {14, "-1"}, {24, "-1"},
                                               {33, "（A，E）＝（E，A"}, {35, "）。"},       {36, "在本题中"},
                                               {37, "A＝"},       {47, "于是"},            {48, "（A，E）＝"},
                                               {67, ">"},         {87, "所以"},            {88, "-1"}, {89, "A"},
                                               {90, "＝"}};
  for (const auto& [i, text] : fixed) EXPECT_EQ(cap(f, label1(i)), QString::fromUtf8(text)) << i;
  expectTidy(f);
}

TEST_F(Solutions9to13, Frm3T13AgreesWithTheKeysOfDrawnPapers) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const ch3::Paper p = ch3test::drawPaper(seed);
    ch3test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm3T13"));
    // The right half of the reduced matrix against the key: k = 5 is row 1, column 2, hence label
    // 69 + 6 + 3 + 2 = 80.
    for (int k = 0; k < 9; ++k)
      EXPECT_EQ(cap(f, label1(69 + 6 * (k / 3) + 3 + k % 3)), caption(p, "LabT13Jd", k)) << seed;
    // The entries change in width from paper to paper, so the layout is checked for each seed and
    // not once.
    expectTidy(f);
    ch3test::unloadAll();
  }
}

}  // namespace
