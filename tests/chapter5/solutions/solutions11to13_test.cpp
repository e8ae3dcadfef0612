// The worked-solution windows of problems 11 to 13 against the papers they
// explain: the chapter paper, and a comprehensive paper's input for bank
// problems 41 to 43 under its own caption; windows 11 and 13 scroll to their
// end.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QWidget>

#include "algebra/algebra.h"
#include "chapter5/chapter5.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "tests/chapter5/solutions/solution_fixture.h"
#include "shell/solutionframe.h"
#include "chapter5/solutions/solutions11to13.h"
#include "platform/twips.h"

namespace {

using shell::Source;
using ch5test::cap;

using paperwin::q;
using paperwin::label1;

// The pieces on the canvas (texts, formulas, matrices) lie inside it and no
// two of them overlap, but for the room beside a formula's text that a
// bracket running on takes back.
void expectLaidOut(shell::SolutionFrame* f) {
  // A window without a content frame carries its pieces itself, so the window then serves as the
  // canvas.
  QWidget* canvas = f->contentFrame() ? static_cast<QWidget*>(f->contentFrame()) : f;
  std::vector<std::pair<QRect, QString>> pieces;
  // Only direct children are taken: their geometries share the canvas's coordinates and can be
  // compared with one another.
  for (QWidget* w : canvas->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // Hidden labels take no room. The bar is left out because it may be a child of the window when
    // that is the canvas.
    if (!w->isVisibleTo(f) || w == f->scrollBar()) continue;
    const QRect r = w->geometry();
    EXPECT_LE(r.right(), canvas->width()) << w->objectName().toStdString();
    EXPECT_LE(r.bottom(), canvas->height()) << w->objectName().toStdString();
    EXPECT_GE(r.left(), 0) << w->objectName().toStdString();
    EXPECT_GE(r.top(), 0) << w->objectName().toStdString();
    pieces.emplace_back(r, w->objectName());
  }
  // Rectangles that do not meet intersect in an empty one of width 0, so the limit of 3 pixels
  // concerns real overlaps only. It bounds the width of the shared part, whatever its height.
  for (size_t i = 0; i < pieces.size(); ++i)
    for (size_t j = i + 1; j < pieces.size(); ++j)
      EXPECT_LE(pieces[i].first.intersected(pieces[j].first).width(), 3)
          << pieces[i].second.toStdString() << " / " << pieces[j].second.toStdString();
  EXPECT_LE(twips::height(f), twips::screenHeight());
}

// At the bar's end the label `last` stands inside the window.
void expectReachableTo(shell::SolutionFrame* f, const QString& last) {
  // A failed ASSERT leaves this helper only; the calling test goes on.
  ASSERT_NE(f->scrollBar(), nullptr);
  f->scrollBar()->setValue(f->scrollBar()->maximum());
  QWidget* w = f->findChild<QWidget*>(last);
  ASSERT_NE(w, nullptr);
  // The label sits on the scrolled canvas, so its own geometry would not change with the bar.
  // Mapping it to the window gives the place where it stands after scrolling.
  const QRect r(w->mapTo(f, QPoint()), w->size());
  EXPECT_GE(r.top(), 0);
  EXPECT_LE(r.bottom(), f->height());
}

// Gives null for a form that is not a SolutionFrame, and the helpers above use the pointer
// unchecked, so pass only solution windows.
shell::SolutionFrame* frame(vb::Form* f) { return dynamic_cast<shell::SolutionFrame*>(f); }

// P = (1,1,1; 0,1,1; 0,0,1), whose inverse is integral, with the eigenvalues
// d: A = P diag(d) P^-1.
ch5::Similar upperSimilar(const ch5::Texts3& d) {
  ch5::Similar s;
  s.d = d;
  s.P = {"1", "1", "1", "0", "1", "1", "0", "0", "1"};
  // Q is the inverse of P, written out by hand, so a change to P needs a matching change here. The
  // product is upper triangular with d on its diagonal; its first row is d1, d2 - d1, d3 - d2,
  // which for d = (4, -1, 1) gives 4, -5, 2.
  s.Q = {"1", "-1", "0", "0", "1", "-1", "0", "0", "1"};
  s.A = ch5::similarProduct(s.P, s.d, s.Q);
  return s;
}

class Ch5Solutions11to13 : public ch5test::SolutionWindows<ch5::registerSolutions11to13> {};

TEST_F(Ch5Solutions11to13, EquationCoefficients) {
  // What stands between A and E in A - eE: a coefficient 1 is its sign.
  const std::pair<const char*, const char*> cases[] = {{"1", "-"}, {"-1", "+"}, {"4", "-4"}, {"-3", "+3"}, {"2", "-2"}};
  // The text is the factor -e as printed before E: for e = -3, A - (-3)E is written A +3E.
  for (const auto& [e, text] : cases) EXPECT_EQ(ch5::t11to13::coefficient(e), QString::fromUtf8(text)) << e;
}

// ------------------------------------------------------------ Frm5T11

// The labels of the three blocks: value, coefficient, A - eE, vector, closing value.
struct Block11 {
  // Indices into Label1. `matrix` is the first of nine labels read row by row and `vector` the
  // first of three; the others name a single label.
  int value, coefficient, matrix, vector, closing;
};
// The blocks are not evenly spaced, and in the second and third the vector labels come before the
// matrix labels, so the indices are listed instead of computed. The second block, for example, has
// its vector in 64 to 66 and its matrix in 68 to 76.
constexpr Block11 kBlocks11[3] = {{39, 41, 43, 53, 58}, {80, 78, 68, 64, 61}, {102, 100, 90, 86, 83}};

TEST_F(Ch5Solutions11to13, Frm5T11ExplainsTheChapterPaper) {
  for (std::uint64_t seed : {3u, 14u, 40u}) {
    const ch5::Paper p = ch5test::drawPaper(seed);
    // The paper has to be in use before the window opens, since open() gets no input here and the
    // window explains the current paper.
    ch5test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm5T11"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), QStringLiteral("第11题解答"));
    // The matrix A appears twice in the window, in labels 11 to 19 and again in 20 to 28.
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(cap(f, label1(11 + i)), q(p.caption(ch5::arrayName("LabT21102", i))));
      EXPECT_EQ(cap(f, label1(20 + i)), q(p.caption(ch5::arrayName("LabT21102", i))));
    }
    // LabT11Jd holds the three eigenvalues at 0 to 2, followed by their vectors one after another:
    // 3 to 5, 6 to 8 and 9 to 11.
    for (int k = 0; k < 3; ++k) {
      const std::string e = p.caption(ch5::arrayName("LabT11Jd", k));
      const Block11& b = kBlocks11[k];
      EXPECT_EQ(cap(f, label1(33 + k)), q(e));
      EXPECT_EQ(cap(f, label1(b.value)), q(e));
      EXPECT_EQ(cap(f, label1(b.closing)), q(e));
      EXPECT_EQ(cap(f, label1(b.coefficient)), ch5::t11to13::coefficient(e));
      for (int i = 0; i < 9; ++i) {
        const std::string a = p.caption(ch5::arrayName("LabT21102", i));
        // Entries 0, 4 and 8 are the diagonal of a 3 by 3 matrix stored by rows, and only there
        // does A - eE differ from A. The entries are texts that may be fractions, so a - e is
        // worked out as a + e * (-1) by fracAddMul.
        EXPECT_EQ(cap(f, label1(b.matrix + i)), q(i % 4 == 0 ? alg::fracAddMul(a, e, "-1") : a)) << k << " " << i;
      }
      for (int r = 0; r < 3; ++r)
        EXPECT_EQ(cap(f, label1(b.vector + r)), q(p.caption(ch5::arrayName("LabT11Jd", 3 * (k + 1) + r))));
    }
    expectLaidOut(frame(f));
    // Label 82 is the closing sentence of the third block.
    expectReachableTo(frame(f), label1(82));
    // The window is closed before the next seed's paper comes into use, so each round opens a new
    // one.
    ch5test::unloadAll();
  }
}

TEST_F(Ch5Solutions11to13, Frm5T11ExplainsBankProblem41UnderTheComprehensiveCaption) {
  // D = (4, -1, 1), P = (1,1,1; 0,1,1; 0,0,1).
  const ch5::Similar s = upperSimilar({"4", "-1", "1"});
  ASSERT_EQ(s.A, (ch5::Matrix3{"4", "-5", "2", "0", "-1", "2", "0", "0", "1"}));
  // A chapter paper is in use as well, so the test would notice a window that read it instead of
  // the input handed to open().
  ch5test::usePaper(ch5test::drawPaper(5));
  // The 9 is the question's number in the comprehensive paper and goes into the caption.
  vb::Form* f = open(QStringLiteral("Frm5T11"), {ch5::SimilarInput{s}, 9}, Source::Comprehensive);
  EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第9题解答"));
  EXPECT_EQ(cap(f, label1(11)), QStringLiteral("4"));
  EXPECT_EQ(cap(f, label1(12)), QStringLiteral("-5"));
  // Factors (l - 4)(l + 1)(l - 1); equations (A-4E), (A + E), (A - E).
  EXPECT_EQ(cap(f, label1(29)), QStringLiteral(" - 4"));
  EXPECT_EQ(cap(f, label1(30)), QStringLiteral(" + 1"));
  EXPECT_EQ(cap(f, label1(31)), QStringLiteral(" - 1"));
  // The eigenvalues 4, -1 and 1 give -4, + and -: a factor of one shows as its sign alone.
  EXPECT_EQ(cap(f, label1(41)), QStringLiteral("-4"));
  EXPECT_EQ(cap(f, label1(78)), QStringLiteral("+"));
  EXPECT_EQ(cap(f, label1(100)), QStringLiteral("-"));
  // A - 4E, row 1, and the second vector.
  EXPECT_EQ(cap(f, label1(43)), QStringLiteral("0"));
  EXPECT_EQ(cap(f, label1(44)), QStringLiteral("-5"));
  EXPECT_EQ(cap(f, label1(47)), QStringLiteral("-5"));
  EXPECT_EQ(cap(f, label1(51)), QStringLiteral("-3"));
  // The vector belonging to -1 is the second column of P, (1, 1, 0).
  for (int r = 0; r < 3; ++r) EXPECT_EQ(cap(f, label1(64 + r)), r < 2 ? QStringLiteral("1") : QStringLiteral("0"));
  const std::pair<int, const char*> fixed[] = {
      {0, "特征值和特征向量的计算方法如下："}, {1, "Step1 解特征方程"}, {10, "在本题中，"},
      {32, "所以特征值为"}, {36, "，"}, {38, "当"}, {40, "时，解方程组  (A"}, {42, "E)x = 0，即"},
      {52, "得基础解系"}, {56, "所以"}, {57, "是 A 的对应于"}, {59, "的全部特征向量。"}, {81, "当"},
      {60, "的全部特征向量。"}, {103, "当"}, {82, "的全部特征向量。"}};
  for (const auto& [i, text] : fixed) EXPECT_EQ(cap(f, label1(i)), QString::fromUtf8(text)) << i;
}

// ------------------------------------------------------------ Frm5T12

TEST_F(Ch5Solutions11to13, Frm5T12ComparesTheCoefficients) {
  // A = (1,1,2; 0,2,2; 0,x,4) with x = 0 and B = diag(y, 2, 4) with y = 1.
  const ch5::Similar s = upperSimilar({"1", "2", "4"});
  ASSERT_EQ(s.A, (ch5::Matrix3{"1", "1", "2", "0", "2", "2", "0", "0", "4"}));
  // 7 and 9 are the places of the unknowns, counted through the nine entries of A by rows and then
  // the diagonal of B. Place 7 is row 3, column 2 of A, shown as x in label 3 + 7 = 10; place 9 is
  // the first diagonal entry of B, shown as y in label 12.
  vb::Form* f = open(QStringLiteral("Frm5T12"), {ch5::T12Input{s, 7, 9}, 11}, Source::Comprehensive);
  EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第11题解答"));
  // Equal coefficients give 7 = y+6, so y = 1, and -2x+8 = 8y = 8, so x = 0; the middle pair then
  // agrees at -14. In the polynomials the coefficients after the first carry their sign, while the
  // sides of the equations drop a leading plus, as in +7 and 7.
  const std::pair<int, const char*> shown[] = {
      {3, "1"}, {10, "x"}, {11, "4"}, {12, "y"}, {14, "4"},
      // -l^3 + 7 l^2 + (2x-14) l + (-2x+8) and -l^3 + (y+6) l^2 + (-6y-8) l + 8y.
      {17, "+7"}, {18, "+(2x-14)"}, {19, "-2x+8"}, {20, "+(y+6)"}, {21, "+(-6y-8)"}, {22, "+8y"},
      {24, "7"}, {25, "y+6"}, {26, "2x-14"}, {27, "-6y-8"}, {37, "-2x+8"}, {36, "8y"},
      {28, "＝"}, {30, "解之得"}, {31, "0"}, {32, "1"}, {33, "x ＝"}, {34, "y ＝"}, {15, "，"}, {16, "，"},
      {0, "若矩阵 A 与 B 相似，则它们有相同的特征值和特征多项式。对角矩阵的特征值即为它的主"},
      {23, "比较它们对应次幂的系数，得"}};
  for (const auto& [i, text] : shown) EXPECT_EQ(cap(f, label1(i)), QString::fromUtf8(text)) << i;
  expectLaidOut(frame(f));
}

TEST_F(Ch5Solutions11to13, Frm5T12ExplainsTheChapterPaper) {
  for (std::uint64_t seed : {2u, 21u}) {
    const ch5::Paper p = ch5test::drawPaper(seed);
    ch5test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm5T12"));
    EXPECT_EQ(f->caption(), QStringLiteral("第12题解答"));
    // LabT21202 holds A by rows at 0 to 8 and the diagonal of B at 9 to 11.
    for (int k = 0; k < 9; ++k) EXPECT_EQ(cap(f, label1(3 + k)), q(p.caption(ch5::arrayName("LabT21202", k))));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cap(f, label1(12 + i)), q(p.caption(ch5::arrayName("LabT21202", 9 + i))));
    // The key keeps x at 0 and y at 1.
    EXPECT_EQ(cap(f, label1(31)), q(p.caption(ch5::arrayName("LabT12Jd", 0))));
    EXPECT_EQ(cap(f, label1(32)), q(p.caption(ch5::arrayName("LabT12Jd", 1))));
    expectLaidOut(frame(f));
    ch5test::unloadAll();
  }
}

// ------------------------------------------------------------ Frm5T13

TEST_F(Ch5Solutions11to13, Frm5T13ExplainsTheChapterPaper) {
  for (std::uint64_t seed : {6u, 33u}) {
    const ch5::Paper p = ch5test::drawPaper(seed);
    ch5test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm5T13"));
    EXPECT_EQ(f->caption(), QStringLiteral("第13题解答"));
    // The entries of A start at index 1 in LabT21205, hence k + 1. In LabT13Jd the matrix P
    // follows the three eigenvalues, from index 3 on.
    for (int k = 0; k < 9; ++k) {
      EXPECT_EQ(cap(f, label1(20 + k)), q(p.caption(ch5::arrayName("LabT21205", k + 1))));
      EXPECT_EQ(cap(f, label1(8 + k)), q(p.caption(ch5::arrayName("LabT13Jd", 3 + k))));
    }
    // These are the same label numbers as in the table for Frm5T11.
    const int values[3] = {39, 80, 102}, matrices[3] = {43, 68, 90}, vectors[3] = {53, 64, 86};
    for (int k = 0; k < 3; ++k) {
      const std::string e = p.caption(ch5::arrayName("LabT13Jd", k));
      EXPECT_EQ(cap(f, label1(33 + k)), q(e));
      EXPECT_EQ(cap(f, label1(17 + k)), q(e));
      EXPECT_EQ(cap(f, label1(values[k])), q(e));
      for (int i = 0; i < 9; ++i) {
        const std::string a = p.caption(ch5::arrayName("LabT21205", i + 1));
        EXPECT_EQ(cap(f, label1(matrices[k] + i)), q(i % 4 == 0 ? alg::fracAddMul(a, e, "-1") : a));
      }
      // The key stores P by rows, and the vector of eigenvalue k is its column k, so the index
      // steps by 3: for k = 1 it runs 4, 7, 10. Problem 11 stores its vectors one after another
      // instead.
      for (int r = 0; r < 3; ++r) EXPECT_EQ(cap(f, label1(vectors[k] + r)), q(p.caption(ch5::arrayName("LabT13Jd", 3 + 3 * r + k))));
    }
    expectLaidOut(frame(f));
    // Label 58 is the closing sentence of this window.
    expectReachableTo(frame(f), label1(58));
    ch5test::unloadAll();
  }
}

TEST_F(Ch5Solutions11to13, Frm5T13ExplainsBankProblem43UnderTheComprehensiveCaption) {
  // Eigenvalues (2, -3, 4) with P = E: A = D.
  const ch5::Matrix3 e = {"1", "0", "0", "0", "1", "0", "0", "0", "1"};
  const ch5::Matrix3 d = {"2", "0", "0", "0", "-3", "0", "0", "0", "4"};
  ch5test::usePaper(ch5test::drawPaper(8));
  // The two `e` are P and its inverse, and the last matrix is A, which equals D because P = E.
  // That leaves differences easy to check by hand.
  vb::Form* f = open(QStringLiteral("Frm5T13"), {ch5::SimilarInput{{{"2", "-3", "4"}, e, e, d}}, 13}, Source::Comprehensive);
  EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第13题解答"));
  // The diagonals of A - eE come from 2, -3, 4: for e = 2 they are 0, -5, 2 (labels 43, 47, 51),
  // for e = -3 they are 5, 0, 7 (labels 68, 72, 76).
  const std::pair<int, const char*> shown[] = {
      {29, "- 2"}, {30, "+ 3"}, {31, "- 4"}, {33, "2"}, {34, "-3"}, {35, "4"}, {17, "2"}, {18, "-3"}, {19, "4"},
      {41, "-2"}, {78, "+3"}, {100, "-4"}, {43, "0"}, {47, "-5"}, {51, "2"}, {68, "5"}, {72, "0"}, {76, "7"},
      {0, "本题就是求可逆矩阵 P 和对角矩阵 B，使矩阵 A 与对角矩阵 B 相似，也即把 A 对解化。"},
      {6, "矩阵 A 的特征多项式为"}, {7, "令"}, {56, "，"}, {57, "则有"}, {58, "，即 P 和 B 即为所求。"}};
  for (const auto& [i, text] : shown) EXPECT_EQ(cap(f, label1(i)), QString::fromUtf8(text)) << i;
  expectLaidOut(frame(f));
}

}  // namespace
