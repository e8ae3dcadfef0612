// The worked-solution windows of problems 14 and 15 against the papers they
// explain: the chapter paper, and a comprehensive paper's input for bank
// problems 44 and 45 under its own caption; both scroll to their whole
// content.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QWidget>

#include "chapter5/chapter5.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "tests/chapter5/solutions/solution_fixture.h"
#include "shell/solutionframe.h"
#include "platform/twips.h"

namespace {

using shell::Source;
using ch5test::cap;

using paperwin::q;
using paperwin::label1;

// Everything lies inside the scrolled frame, the bar reaches its bottom, and
// no two matrices, formulas or texts of the frame overlap.
void expectReachable(vb::Form* f) {
  // Frame and bar are looked up by object name, so both names must be kept in the windows. Without
  // either one the checks below cannot run, and the helper stops.
  auto* frame = f->findChild<QWidget*>(QStringLiteral("Frame1"));
  auto* bar = f->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(bar, nullptr);
  std::vector<std::pair<QRect, QString>> pieces;
  int bottom = 0;
  // Direct children share the frame's coordinates, which the overlap check relies on.
  for (QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!w->isVisibleTo(f)) continue;
    const QRect r = w->geometry();
    EXPECT_GE(r.left(), 0) << w->objectName().toStdString();
    EXPECT_LE(r.right(), frame->width()) << w->objectName().toStdString();
    // Lying inside the frame is not enough, as the frame could reach under the bar; a piece must
    // also end before the bar begins.
    EXPECT_LE(frame->mapTo(f, r.topRight()).x(), bar->x()) << w->objectName().toStdString();
    // The lowest edge of a visible piece is what scrolling has to reach, not the bottom of the
    // frame.
    bottom = std::max(bottom, r.bottom());
    pieces.emplace_back(r, w->objectName());
  }
  // No overlap is tolerated here, not even by a pixel.
  for (size_t i = 0; i < pieces.size(); ++i)
    for (size_t j = i + 1; j < pieces.size(); ++j)
      EXPECT_FALSE(pieces[i].first.intersects(pieces[j].first))
          << pieces[i].second.toStdString() << " / " << pieces[j].second.toStdString();
  // With the bar at its end the lowest piece must have come up into the window. Back at 0 the
  // frame must stand at its starting place, 20 twips from the top, so scrolling leaves no shift
  // behind.
  bar->setValue(bar->maximum());
  EXPECT_LE(frame->mapTo(f, QPoint(0, bottom)).y(), f->height());
  bar->setValue(0);
  EXPECT_EQ(twips::top(frame), 20);
  EXPECT_LE(twips::height(f), twips::screenHeight());
}

class Ch5Solutions14to15 : public ch5test::SolutionWindows<ch5::registerSolutions14to15> {};

// ------------------------------------------------------------ Frm5T14

TEST_F(Ch5Solutions14to15, Frm5T14ExplainsTheChapterPaper) {
  for (std::uint64_t seed : {3u, 14u, 41u}) {
    const ch5::Paper p = ch5test::drawPaper(seed);
    ch5test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm5T14"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), QStringLiteral("第14题解答"));
    // LabT14Jd holds the eigenvalues at 0 to 2, Q by rows at 3 to 11 and A by rows at 12 to 20.
    const auto jd = [&p](int i) { return q(p.caption(ch5::arrayName("LabT14Jd", i))); };
    for (int i = 1; i <= 3; ++i) {
      // The eigenvalues stand in both diagonal matrices, labels 41 to 43 and 55 to 57.
      EXPECT_EQ(cap(f, label1(40 + i)), jd(i - 1));
      EXPECT_EQ(cap(f, label1(54 + i)), jd(i - 1));
      for (int j = 1; j <= 3; ++j) {
        // The same entry of Q has a different place in each display. For i = 1, j = 2, qij is key
        // entry 4 and appears in label 21 (top of the second vector), 32 and 47 (Q, row 1, column
        // 2). In the transpose that place, label 59, takes qji, key entry 6.
        const QString qij = jd(3 + 3 * (i - 1) + j - 1), qji = jd(3 + 3 * (j - 1) + i - 1);
        EXPECT_EQ(cap(f, label1(18 + 3 * (j - 1) + i - 1)), qij);  // q_j, top to bottom
        EXPECT_EQ(cap(f, label1(31 + 3 * (i - 1) + j - 1)), qij);  // Q
        EXPECT_EQ(cap(f, label1(46 + 3 * (i - 1) + j - 1)), qij);  // Q
        EXPECT_EQ(cap(f, label1(58 + 3 * (i - 1) + j - 1)), qji);  // Q^T
        EXPECT_EQ(cap(f, label1(67 + 3 * (i - 1) + j - 1)), jd(12 + 3 * (i - 1) + j - 1)) << seed;  // A
      }
    }
    expectReachable(f);
    ch5test::unloadAll();
  }
}

TEST_F(Ch5Solutions14to15, Frm5T14EquationsAndThirdVectorOfEachVariant) {
  // `first` and `second` say that the third vector is orthogonal to the two known ones, and `p3`
  // is the solution shown. For variant 1, (2, -2, 1) gives 2 - 4 + 2 = 0 and 4 - 2 - 2 = 0.
  struct Case {
    int variant;
    const char* first;
    const char* second;
    std::array<const char*, 3> p3;
  };
  const ch5::Paper chapter = ch5test::drawPaper(6);
  ch5test::usePaper(chapter);
  for (const Case& c : std::vector<Case>{{1, "x+2y+2z = 0", "2x+y-2z = 0", {"2", "-2", "1"}},
                                         {2, "4x+3z = 0", "5y = 0", {"-3", "0", "4"}},
                                         {3, "5x = 0", "3y+4z = 0", {"0", "-4", "3"}}}) {
    // The list holds the three eigenvalues. With -50 twice and 0 last, A is -50(E - q3 q3^T), so
    // the third unit vector alone fixes it.
    vb::Form* f = open(QStringLiteral("Frm5T14"), {ch5::T14Input{c.variant, {-50, -50, 0}}, 13}, Source::Comprehensive);
    EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第13题解答"));
    EXPECT_EQ(cap(f, label1(9)), QString::fromLatin1(c.first));
    EXPECT_EQ(cap(f, label1(10)), QString::fromLatin1(c.second));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cap(f, label1(12 + i)), QString::fromLatin1(c.p3[i])) << c.variant;
    // lambda3 = 0 shows "0" in both diagonals.
    EXPECT_EQ(cap(f, label1(43)), QStringLiteral("0"));
    EXPECT_EQ(cap(f, label1(57)), QStringLiteral("0"));
    if (c.variant == 3) {
      // q1 = (1, 0, 0) beside fractions.
      EXPECT_EQ(cap(f, label1(18)), QStringLiteral("1"));
      EXPECT_EQ(cap(f, label1(25)), QStringLiteral("-4/5"));
      // Last entry of A: q3 ends in 3/5, so -50 * (1 - 9/25) = -32.
      EXPECT_EQ(cap(f, label1(75)), QStringLiteral("-32"));
    }
    expectReachable(f);
    ch5test::unloadAll();
    // The chapter paper is put in use again after unloadAll(), so that the next windows, above all
    // the one opened without input after the loop, have it to hand.
    ch5test::usePaper(chapter);
  }
  // The chapter's button afterwards explains the chapter paper.
  vb::Form* f = open(QStringLiteral("Frm5T14"));
  EXPECT_EQ(f->caption(), QStringLiteral("第14题解答"));
  EXPECT_EQ(cap(f, label1(67)), q(chapter.caption("LabT14Jd(12)")));
}

TEST_F(Ch5Solutions14to15, Frm5T14FixedTexts) {
  ch5test::usePaper(ch5test::drawPaper(4));
  vb::Form* f = open(QStringLiteral("Frm5T14"));
  // These are the pieces of sentence between the numbers and do not depend on the paper, so one
  // seed is enough.
  const std::pair<int, const char*> fixed[] = {
      {0, "若矩阵 A 是对称矩阵，则一定存在正交矩阵 Q，使之对角化，即有"},
      {1, "求正交矩阵把 A 对角化的方法见 13 题。若"},
      {2, "已求出，则"},
      {3, "下面来求"},
      {4, "。设"},
      {5, "是"},
      {6, "对应的特征向量，则"},
      {7, "与"},
      {8, "正交，由此可得方程组"},
      {11, "于是可取"},
      {15, "把"},
      {16, "单位化得两两正交的单位向量组"},
      {17, "："},
      {27, "，"},
      {28, "，"},
      {29, "，"},
      {30, "令"},
      {40, "则 Q 为正交矩阵。再令"},
      {44, "则"},
      {45, "。于是"},
  };
  for (const auto& [i, text] : fixed) EXPECT_EQ(cap(f, label1(i)), QString::fromUtf8(text)) << i;
}

// ------------------------------------------------------------ Frm5T15

TEST_F(Ch5Solutions14to15, Frm5T15ShowsTheScorersKey) {
  // Seed 16's third-order minor is -a² + 2a + 15.
  for (std::uint64_t seed : {2u, 15u, 16u, 33u}) {
    const ch5::Paper p = ch5test::drawPaper(seed);
    ch5test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm5T15"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), QStringLiteral("第15题解答"));
    std::array<std::string, 9> jd;
    // The nine entries of the matrix are shown twice, in labels 9 to 17 and 29 to 37.
    for (int k = 0; k < 9; ++k) {
      jd[k] = p.caption(ch5::arrayName("LabT15Jd", k));
      EXPECT_EQ(cap(f, label1(9 + k)), q(jd[k]));
      EXPECT_EQ(cap(f, label1(29 + k)), q(jd[k]));
    }
    // The second-order minor is the product of the first two diagonal entries less a², so entries
    // 0 and 4 appear once more in it.
    EXPECT_EQ(cap(f, label1(19)), q(jd[0]));
    EXPECT_EQ(cap(f, label1(22)), q(jd[4]));
    // The text comes from the paper's own key for this answer box, so the window and the scorer
    // cannot drift apart unnoticed. The label that carries it must stay hidden, as the next lines
    // check.
    const std::string key = p.keyAnswers().at("TxtT2(54)");
    EXPECT_EQ(cap(f, label1(50)), q(key)) << seed;
    EXPECT_FALSE(f->findChild<QWidget*>(label1(50))->isVisibleTo(f));
    const auto sol = ch5::t15Solve(jd);
    // The solver may return nothing, so this has to hold before `sol` is read.
    ASSERT_TRUE(sol);
    // lo and hi bound the final answer; s is the bound from the second-order minor alone, which is
    // symmetric about 0.
    EXPECT_EQ(cap(f, label1(45)), q(sol->lo + " < a < " + sol->hi));
    EXPECT_EQ(cap(f, label1(26)), q("-" + sol->s + " < a < " + sol->s + ","));
    // The third-order minor as a textbook writes it: -a², not -1a².
    EXPECT_EQ(cap(f, label1(39)), q(sol->A == "-1" ? "-" : sol->A)) << seed;
    if (seed == 16) EXPECT_EQ(cap(f, label1(39)), QStringLiteral("-"));
    expectReachable(f);
    ch5test::unloadAll();
  }
}

TEST_F(Ch5Solutions14to15, Frm5T15WorkedBankProblem45) {
  // M = (9, a, -3; a, 9, -3; -3, -3, 2): C = 0 and a root at 0.
  const ch5::Paper chapter = ch5test::drawPaper(8);
  ch5test::usePaper(chapter);
  vb::Form* f =
      open(QStringLiteral("Frm5T15"), {ch5::T15Input{{9, 0, -3, 0, 9, -3, -3, -3, 2}}, 14}, Source::Comprehensive);
  EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第14题解答"));
  // Label 49 is empty because the constant term is 0. Labels 45 and 50 hold the same range, with
  // blanks for display and without them in the key's form.
  const std::pair<int, const char*> shown[] = {
      {20, "a"},          {24, " + 81"}, {26, "-9 < a < 9,"}, {39, "-2"},
      {46, "+18"},        {49, ""},      {41, "0 < a < 9 。"}, {45, "0 < a < 9"},
      {50, "0<a<9"},      {23, "＝"},    {27, "- a"},         {28, "2"},
      {25, "> 0,由此解得"}, {40, "> 0,由此解得"}, {44, "所以当"},
      {48, "时，A 正定，从而二次型正定。"},
      {18, "显然 A 的一阶子式大于零，故 a 的取值应使 A 的二阶和三阶子式都大于零，即"},
  };
  for (const auto& [i, text] : shown) EXPECT_EQ(cap(f, label1(i)), QString::fromUtf8(text)) << i;
  // The pieces of the third-order minor follow one another on the line.
  int right = 0;
  // The labels are listed in reading order, which is not the order of their indices. An empty one,
  // such as 49 here, counts as having no width, so the next piece may start at the same place.
  for (int i : {39, 42, 43, 46, 47, 49, 40, 41}) {
    QWidget* w = f->findChild<QWidget*>(label1(i));
    EXPECT_GE(w->x(), right) << i;
    right = w->x() + (w->width() > 0 && !cap(f, label1(i)).isEmpty() ? w->width() : 0);
  }
  expectReachable(f);

  // The chapter's button afterwards keys the chapter paper.
  f = open(QStringLiteral("Frm5T15"));
  EXPECT_EQ(f->caption(), QStringLiteral("第15题解答"));
  EXPECT_EQ(cap(f, label1(50)), q(chapter.keyAnswers().at("TxtT2(54)")));
}

}  // namespace
