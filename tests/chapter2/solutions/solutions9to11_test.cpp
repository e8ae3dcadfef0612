// The worked-solution windows of problems 9 to 11 against the papers they
// explain: Frm2T9 from the chapter paper and from a comprehensive paper's
// input, Frm2T10 and Frm2T11 from the chapter paper.
#include <gtest/gtest.h>

#include <QWidget>

#include "chapter2/chapter2.h"
#include "platform/formula/formula_view.h"
#include "tests/tools/layout_check.h"
#include "platform/formula/matrix_box.h"
#include "tests/chapter2/solutions/solution_fixture.h"
#include "tests/tools/scripted_draws.h"
#include "shell/solutionframe.h"
#include "platform/twips.h"

namespace {

using shell::Source;
using ch2test::cap;

using paperwin::q;
using paperwin::label1;
QString label2(int i) { return vb::arrayName(QStringLiteral("Label2"), i); }
// Looks up a caption by its array name, so base "LabT9Jd" with i = 2 reads LabT9Jd(2) from the
// paper. The tests take expected texts from here and the shown ones from cap().
QString caption(const ch2::Paper& p, const char* base, int i) { return q(p.caption(ch2::arrayName(base, i))); }

using scripted::u;  // the draw that makes trunc(w * U + lo) come out as v

using layoutcheck::expectInside;

class Solutions9to11 : public ch2test::SolutionWindows<ch2::registerSolutions9to11> {};

// ------------------------------------------------------------ Frm2T9

TEST_F(Solutions9to11, Frm2T9ExplainsTheChapterPaper) {
  // Several seeds, so that the window's own arithmetic meets different matrices; the seed is
  // printed when a key differs.
  for (std::uint64_t seed : {3u, 8u, 15u, 42u, 77u}) {
    const ch2::Paper p = ch2test::drawPaper(seed);
    ch2test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm2T9"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), QStringLiteral("第9题解答"));
    for (int i = 0; i < 4; ++i) {
      // LabT2902 holds both matrices in one run: elements 0 to 3 are A and 4 to 7 are B. With i =
      // 2 this compares LabT2902(2) and LabT2902(6).
      const QString a = caption(p, "LabT2902", i), b = caption(p, "LabT2902", 4 + i);
      // The window repeats each matrix at several steps of the working. Each number is the first
      // label of a block of four, so a change in the label numbering has to be followed here.
      for (int at : {6, 16, 24}) EXPECT_EQ(cap(f, label1(at + i)), a);
      for (int at : {11, 28, 37}) EXPECT_EQ(cap(f, label1(at + i)), b);
      // The window works X out itself; the key is the same.
      EXPECT_EQ(cap(f, label1(42 + i)), caption(p, "LabT9Jd", i)) << "seed " << seed;
    }
    // t9 starts with A row by row, so the determinant is t9[0] * t9[3] - t9[1] * t9[2]. For A =
    // (1, 1; 2, 4) that is 4 - 2 = 2.
    const long long det = p.t9[0] * p.t9[3] - p.t9[1] * p.t9[2];
    EXPECT_EQ(cap(f, label1(20)), QStringLiteral(" = ") + QString::number(det));
    auto* d = f->findChild<QWidget*>(label1(20));
    auto* after = f->findChild<QWidget*>(label1(21));
    // The text after the determinant has to follow its width, which changes with the digits and
    // the sign: it starts 40 twips past the right edge. Widgets sit on whole pixels, hence a
    // tolerance of one pixel in twips.
    EXPECT_NEAR(twips::left(after), twips::left(d) + twips::width(d) + 40, twips::perPixel());
    expectInside(f);
    ch2test::unloadAll();
  }
}

TEST_F(Solutions9to11, Frm2T9ExplainsBankProblem21UnderTheComprehensiveCaption) {
  // A = (0, 1; 1, 0), det -1, is its own inverse: X is B with its rows swapped.
  const ch2::Paper chapter = ch2test::drawPaper(5);
  // The chapter paper is in use before the window gets its other input, so the last part of the
  // test can show that this input did not replace it.
  ch2test::usePaper(chapter);

  // The first four numbers are A by rows, the next four B by rows. The 13 is the problem number
  // that turns up in the caption.
  vb::Form* f = open(QStringLiteral("Frm2T9"), {ch2::T9Input{{0, 1, 1, 0, 1, 2, 3, 4}}, 13}, Source::Comprehensive);
  EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第13题解答"));
  const char* a[] = {"0", "1", "1", "0"};
  const char* b[] = {"1", "2", "3", "4"};
  const char* inverse[] = {"0", "1", "1", "0"};
  // Row 1 of X is 0 * (1, 2) + 1 * (3, 4) = (3, 4), and row 2 is (1, 2) in the same way.
  const char* x[] = {"3", "4", "1", "2"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(cap(f, label1(6 + i)), QString::fromLatin1(a[i]));
    EXPECT_EQ(cap(f, label1(11 + i)), QString::fromLatin1(b[i]));
    EXPECT_EQ(cap(f, label1(33 + i)), QString::fromLatin1(inverse[i]));
    EXPECT_EQ(cap(f, label1(42 + i)), QString::fromLatin1(x[i]));
  }
  EXPECT_EQ(cap(f, label1(20)), QStringLiteral(" = -1"));

  // The chapter's button afterwards explains the chapter paper again.
  f = open(QStringLiteral("Frm2T9"));
  EXPECT_EQ(f->caption(), QStringLiteral("第9题解答"));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(cap(f, label1(42 + i)), caption(chapter, "LabT9Jd", i));
}

TEST_F(Solutions9to11, Frm2T9InverseWithAPositiveAndANegativeDeterminant) {
  // ab is A then B, both by rows. The results are texts because the labels show reduced fractions,
  // and whole numbers without a denominator.
  struct Case {
    std::array<int, 8> ab;
    std::array<const char*, 4> inverse, x;
  };
  const Case cases[] = {
      // det 2: A^-1 = (2, -1/2; -1, 1/2).
      {{1, 1, 2, 4, -3, 0, 5, 2}, {"2", "-1/2", "-1", "1/2"}, {"-17/2", "-1", "11/2", "1"}},
      // det -3: A^-1 = (-1/3, 2/3; 2/3, -1/3).
      {{1, 2, 2, 1, 6, 0, 0, 6}, {"-1/3", "2/3", "2/3", "-1/3"}, {"-2", "4", "4", "-2"}},
  };
  // First case, top left of X: 2 * (-3) + (-1/2) * 5 = -17/2. In the second case B is 6 times the
  // unit matrix, so X is 6 times the inverse and the thirds vanish: 6 * (-1/3) = -2.
  for (const Case& c : cases) {
    vb::Form* f = open(QStringLiteral("Frm2T9"), {ch2::T9Input{c.ab}, 13}, Source::Comprehensive);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(cap(f, label1(33 + i)), QString::fromLatin1(c.inverse[i]));
      EXPECT_EQ(cap(f, label1(42 + i)), QString::fromLatin1(c.x[i]));
    }
    ch2test::unloadAll();
  }
}

// ------------------------------------------------------------ Frm2T10

TEST_F(Solutions9to11, Frm2T10ShowsTheCoefficientMatrix) {
  const ch2::Paper p = ch2test::drawPaper(12);
  ch2test::usePaper(p);
  vb::Form* f = open(QStringLiteral("Frm2T10"));
  EXPECT_EQ(f->caption(), QStringLiteral("第10题解答"));
  // One sentence runs on from label 9 to label 10, so both halves are checked in full.
  EXPECT_EQ(cap(f, label1(9)), QStringLiteral("称为线性变换的矩阵。线性变换与矩阵是"));
  EXPECT_EQ(cap(f, label1(10)), QStringLiteral("一一对应的。在本题中，线性变换的矩阵为"));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(cap(f, label1(11 + i)), caption(p, "LabT10Jd", i));
  expectInside(f);
}

// ------------------------------------------------------------ Frm2T11

// Problem 11 with C's rows (9, 9), (9, -8), (8, 0) and k1 = 3, k2 = ±5.
ch2::Paper problem11(bool negative) {
  // The list must keep the order in which setT11 draws: the 26 matrix entries, then k1, the size
  // of k2 and its sign. One draw too many or too few shifts everything behind it.
  std::vector<double> s;
  const int a[26] = {1, 0, -2, 3, 4, -1, 0, 2, 1, 2, 3, 0, -1, 4, 5, 2, 0, -3, 1, 1, 9, 9, 9, -8, 8, 0};
  // trunc(19 * U - 9) covers -9 to 9, the range of a matrix entry; the factors below use trunc(8 *
  // U + 2), which covers 2 to 9.
  for (int v : a) s.push_back(u(v, 19, -9));
  s.push_back(u(3, 8, 2));
  s.push_back(u(5, 8, 2));
  s.push_back(negative ? 0.75 : 0.25);
  // The script has to be in place before setT11 runs, since that call uses up the draws.
  rnd::script(s);
  ch2::Paper p;
  ch2::setT11(p);
  return p;
}

TEST_F(Solutions9to11, Frm2T11WorksTheProblemOut) {
  for (const bool negative : {true, false}) {
    const ch2::Paper p = problem11(negative);
    ch2test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm2T11"));
    EXPECT_EQ(f->caption(), QStringLiteral("第11题解答"));
    for (int i : {0, 14, 35}) EXPECT_EQ(cap(f, label1(i)), QStringLiteral("3"));
    EXPECT_EQ(cap(f, label1(3)), negative ? QStringLiteral("-5") : QStringLiteral("5"));
    // k2 joins the sum by its sign.
    for (int i : {27, 42}) EXPECT_EQ(cap(f, label1(i)), negative ? QStringLiteral(" - 5") : QStringLiteral(" + 5"));
    // LabT21102 holds A (2 by 4) in 0 to 7, B (4 by 3) in 8 to 19 and C (3 by 2) in 20 to 25, each
    // by rows.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(cap(f, label1(6 + i)), caption(p, "LabT21102", i));
    for (int i = 0; i < 12; ++i) EXPECT_EQ(cap(f, label1(15 + i)), caption(p, "LabT21102", 8 + i));
    for (int i = 0; i < 6; ++i)
      for (int at : {28, 59, 65}) EXPECT_EQ(cap(f, label1(at + i)), caption(p, "LabT21102", 20 + i));
    // Worked by hand from the scripted entries: the first element of AB is 1 * 1 + 0 * 0 - 2 * 5 +
    // 3 * (-3) = -18. The rows of ct are the columns of C.
    const QStringList ab = {"-18", "1", "6", "-2", "11", "10"}, ct = {"9", "9", "8", "9", "-8", "0"};
    // The product of C transposed and C: 81 + 81 + 64 = 226, 81 - 72 = 9 twice, and 81 + 64 = 145.
    const QStringList e = {"226", "9", "9", "145"};
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(cap(f, label1(36 + i)), ab[i]);
      EXPECT_EQ(cap(f, label1(43 + i)), ct[i]);
      // First element of the result: 3 * (-18) + 5 * 9 = -9, or -99 when k2 is -5.
      EXPECT_EQ(cap(f, label1(50 + i)), caption(p, "LabT11Jd", i));
    }
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(cap(f, label1(73 + i)), e[i]);
      EXPECT_EQ(cap(f, label1(79 + i)), e[i]);
    }
    // Beyond 16 bits on the way; the same value as the key.
    EXPECT_EQ(cap(f, label1(83)), QStringLiteral(" = 130756"));
    // 4 * (226 * 145 - 9 * 9) = 4 * 32689 = 130756. The product 226 * 145 = 32770 is already past
    // 32767.
    EXPECT_EQ(p.caption("LabT11Jd(6)"), "130756");

    const std::pair<int, const char*> fixed[] = {{1, "AB"},  {2, "＋（"},  {4, "C）"},   {5, "＝"},  {34, "＝"},
                                                 {49, "＝"}, {56, "｜2C"}, {57, "C｜＝"}, {58, "2"}, {71, "＝"},
                                                 {72, "2"},  {77, "＝（"}, {78, "2）"}};
    for (const auto& [i, text] : fixed) EXPECT_EQ(cap(f, label1(i)), QString::fromUtf8(text)) << i;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cap(f, label2(i)), QStringLiteral("T"));
    EXPECT_EQ(cap(f, label2(4)), QStringLiteral("2"));
    expectInside(f);
    ch2test::unloadAll();
  }
}

TEST_F(Solutions9to11, Frm2T11AgreesWithTheKeysOfDrawnPapers) {
  // The scripted problem has hand-worked numbers; here drawn papers compare the window's results
  // with the keys the generator stored.
  for (std::uint64_t seed = 1; seed <= 25; ++seed) {
    const ch2::Paper p = ch2test::drawPaper(seed);
    ch2test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm2T11"));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cap(f, label1(50 + i)), caption(p, "LabT11Jd", i)) << seed;
    EXPECT_EQ(cap(f, label1(83)), QStringLiteral(" = ") + q(p.caption("LabT11Jd(6)"))) << seed;
    ch2test::unloadAll();
  }
}

}  // namespace
