// The worked-solution windows of problems 14 and 15 against the papers they
// explain: the chapter paper and a comprehensive paper's input for bank
// problems 36 and 37, each under its own caption.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QWidget>

#include "chapter3/chapter3.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "tests/chapter3/solutions/solution_fixture.h"
#include "shell/solutionframe.h"
#include "platform/twips.h"

namespace {

using shell::Source;
using ch3test::cap;

using paperwin::q;
using paperwin::label1;

// Nothing shown sticks out to the right of the window (under the scroll bar
// when there is one) or, without a scroll bar, below it; no two matrices or
// formulas overlap.
void expectLaidOut(vb::Form* f) {
  // The bar may be absent, so it is tested before use. isVisibleTo(f) asks whether a widget would
  // show once the form does, so the check does not depend on the form being on screen.
  auto* bar = f->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  const bool scrolls = bar && bar->isVisibleTo(f);
  const int right = scrolls ? bar->x() : f->width();
  std::vector<QRect> blocks;
  for (QWidget* w : f->findChildren<QWidget*>()) {
    // The direct children of a matrix box are skipped, since the box itself is checked in their
    // place.
    if (!w->isVisibleTo(f) || w == bar || qobject_cast<fx::MatrixBox*>(w->parentWidget())) continue;
    // Frame1 holds the scrolled content and may be larger than the window. Its children are still
    // visited, because findChildren() searches recursively.
    if (w->objectName() == QStringLiteral("Frame1")) continue;
    // Widgets can have different parents, so their positions are brought into the form's
    // coordinates before they are compared.
    const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
    // QRect::right() is left + width - 1: a widget at x 10 with width 90 gives 99 against a limit
    // of 100.
    EXPECT_LE(r.right(), right) << f->objectName().toStdString() << ": " << w->objectName().toStdString();
    EXPECT_GE(r.left(), 0) << w->objectName().toStdString();
    // With a scroll bar, content may lie below the lower edge; expectReachable() then checks that
    // it can be scrolled into view.
    if (!scrolls) {
      EXPECT_LE(r.bottom(), f->height()) << w->objectName().toStdString();
    }
    // Only matrices and formulas enter the overlap check. Labels are held to the window's edges
    // but may share space with other widgets.
    if (qobject_cast<fx::MatrixBox*>(w) || qobject_cast<fx::FormulaView*>(w)) blocks.push_back(r);
  }
  // Starting j at i + 1 compares each pair once and no block with itself. Blocks that merely
  // touch, such as columns 0 to 9 and 10 to 19, do not intersect.
  for (size_t i = 0; i < blocks.size(); ++i)
    for (size_t j = i + 1; j < blocks.size(); ++j) EXPECT_FALSE(blocks[i].intersects(blocks[j])) << i << " " << j;
}

// The window is no taller than the screen; what does not fit scrolls into view.
void expectReachable(vb::Form* f) {
  EXPECT_LE(twips::height(f), twips::screenHeight());
  auto* bar = f->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  // Without a bar nothing scrolls, and the height check above is all that applies.
  if (!bar) return;
  QWidget* content = f->findChild<QWidget*>(QStringLiteral("Frame1"));
  // A failed ASSERT leaves this helper only; the calling test goes on.
  ASSERT_NE(content, nullptr);
  // At the bar's maximum the content's lower edge must have risen to the form's lower edge, with
  // 200 twips to spare. Afterwards the bar goes back to 0, so that the window is left at its top.
  bar->setValue(bar->maximum());
  EXPECT_LE(content->geometry().bottom(), f->height() + twips::toPx(200));
  bar->setValue(0);
}

class Solutions14to15 : public ch3test::SolutionWindows<ch3::registerSolutions14to15> {};

// ------------------------------------------------------------ Frm3T14

TEST_F(Solutions14to15, Frm3T14ExplainsTheChapterPaper) {
  // Fixed seeds make the papers repeatable. For each one the order matters: the paper is installed
  // before the window opens, because the window reads its numbers from it, and the windows are
  // unloaded before the next paper is drawn.
  for (std::uint64_t seed : {2u, 9u, 31u}) {
    const ch3::Paper p = ch3test::drawPaper(seed);
    ch3test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm3T14"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), QStringLiteral("第14题解答"));
    // LabT1401 holds A by rows in elements 0 to 8 and the 3 by 2 matrix B by rows in 9 to 14.
    // LabT14Jd holds the solution X, also 3 by 2.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(cap(f, label1(44 + i)), q(p.caption(ch3::arrayName("LabT1401", i))));
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(cap(f, label1(55 + i)), q(p.caption(ch3::arrayName("LabT1401", 9 + i))));
      EXPECT_EQ(cap(f, label1(96 + i)), q(p.caption(ch3::arrayName("LabT14Jd", i))));
    }
    // Both block matrices have rows of five labels, the first starting at 64 and the reduced one
    // at 80. For i = 1 and j = 2, label 71 must show LabT1401(5), while label 87 must show 0,
    // being off the diagonal.
    for (int i = 0; i < 3; ++i) {
      // (A, B) as drawn, and its reduced form (E, X).
      for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(cap(f, label1(64 + 5 * i + j)), q(p.caption(ch3::arrayName("LabT1401", 3 * i + j))));
        EXPECT_EQ(cap(f, label1(80 + 5 * i + j)), i == j ? QStringLiteral("1") : QStringLiteral("0"));
      }
      for (int j = 0; j < 2; ++j)
        EXPECT_EQ(cap(f, label1(83 + 5 * i + j)), q(p.caption(ch3::arrayName("LabT14Jd", 2 * i + j)))) << seed;
    }
    expectLaidOut(f);
    expectReachable(f);
    ch3test::unloadAll();
  }
}

TEST_F(Solutions14to15, Frm3T14FixedTexts) {
  ch3test::usePaper(ch3test::drawPaper(4));
  vb::Form* f = open(QStringLiteral("Frm3T14"));
  // Pairs of a Label1 index and its text. Exponents have labels of their own, so 6, 7 and 8
  // together read as A to the power -1, times B.
  const std::pair<int, const char*> fixed[] = {
      {0, "若矩阵 A 可逆，则可用矩阵的初等行变换解矩阵方程　AX=B。具体步骤如下："},
      {1, "第一步　构造分块矩阵 （A，B）；"},
      {2, "第二步　对矩阵 （A，B）进行初等行变换并化为行最简形，设其行最简形为　（E，Y），则"},
      {3, "X＝Y。"},
      {4, "证明："},
      {5, "若矩阵 A 可逆，则矩阵方程　AX=B　的解为　X＝"},
      {6, "A"},
      {7, "-1"},
      {8, "B。"},
      {9, "因为矩阵 A 可逆，所以"},
      {10, "A ∽ E，且 A 可经过单纯的初等行变换化为标准形 E，即"},
      {13, "上式两端先右乘 A"},
      {14, "-1"},
      {15, "，再右乘 B，得"},
      {25, "用分块矩阵的形式，上述两式可合并为"},
      {43, "在本题中，"},
      {53, "A＝"},
      {54, "，所以"},
      {61, "（A，B）＝"},
      {62, ">"},
      {63, "，B＝"},
      {79, "初等行变换"},
      {95, "于是　　　　　　　　　　X＝"},
  };
  // The literals hold Chinese text and need fromUtf8(); fromLatin1() would turn each byte into a
  // character of its own.
  for (const auto& [i, text] : fixed) EXPECT_EQ(cap(f, label1(i)), QString::fromUtf8(text)) << i;
}

TEST_F(Solutions14to15, Frm3T14ExplainsBankProblem36UnderTheComprehensiveCaption) {
  // The worked example: A rows (1, 2, 0), (0, 1, -1), (2, 0, 1).
  const ch3::T14Input bank{{1, 2, 0, 0, 1, -1, 2, 0, 1, 1, -2, 3, 0, -1, 4}};
  // X by rows, the solution of AX = B with B rows (1, -2), (3, 0), (-1, 4). The first column (1,
  // 0, -3) checks as 1 + 0 = 1, 0 + 3 = 3 and 2 - 3 = -1.
  const char* x[] = {"1", "10/3", "0", "-8/3", "-3", "-8/3"};
  const ch3::Paper chapter = ch3test::drawPaper(6);
  ch3test::usePaper(chapter);

  // The chapter paper stays installed, so the window has to prefer the input it is given. The 14
  // is the number for the caption, not the bank's number 36.
  vb::Form* f = open(QStringLiteral("Frm3T14"), {bank, 14}, Source::Comprehensive);
  EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第14题解答"));
  for (int i = 0; i < 9; ++i) EXPECT_EQ(cap(f, label1(44 + i)), QString::number(bank.ab[i]));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(cap(f, label1(55 + i)), QString::number(bank.ab[9 + i]));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(cap(f, label1(96 + i)), QString::fromLatin1(x[i]));
  // (E, X) by rows of five: the first row is 1, 0, 0 from E and then 1, 10/3 from X.
  const char* reduced[] = {"1", "0", "0", "1", "10/3", "0", "1", "0", "0", "-8/3", "0", "0", "1", "-3", "-8/3"};
  for (int i = 0; i < 15; ++i) EXPECT_EQ(cap(f, label1(80 + i)), QString::fromLatin1(reduced[i])) << i;

  // The chapter's button afterwards explains the chapter paper again.
  f = open(QStringLiteral("Frm3T14"));
  EXPECT_EQ(f->caption(), QStringLiteral("第14题解答"));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(cap(f, label1(96 + i)), q(chapter.caption(ch3::arrayName("LabT14Jd", i))));
}

// ------------------------------------------------------------ Frm3T15

TEST_F(Solutions14to15, Frm3T15ExplainsTheChapterPaper) {
  for (std::uint64_t seed : {3u, 12u, 40u}) {
    const ch3::Paper p = ch3test::drawPaper(seed);
    ch3test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm3T15"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), QStringLiteral("第15题解答"));
    // The augmented matrix has three rows of five and begins at element 16 of LabT21501; the
    // twelve key values are three vectors of four.
    for (int i = 0; i < 15; ++i) EXPECT_EQ(cap(f, label1(14 + i)), q(p.caption(ch3::arrayName("LabT21501", 16 + i))));
    for (int i = 0; i < 12; ++i) EXPECT_EQ(cap(f, label1(46 + i)), q(p.caption(ch3::arrayName("LabT15Jd", i))));
    // The reduced form: column 1 a pivot column, row 3 zero.
    EXPECT_EQ(cap(f, label1(31)), QStringLiteral("1"));
    // Labels 41 to 45 are the third row of the reduced matrix, 31 + 2 * 5 onwards.
    for (int j = 0; j < 5; ++j) EXPECT_EQ(cap(f, label1(41 + j)), QStringLiteral("0"));
    expectLaidOut(f);
    expectReachable(f);
    ch3test::unloadAll();
  }
}

TEST_F(Solutions14to15, Frm3T15ExplainsBankProblem37UnderTheComprehensiveCaption) {
  // (-3, -3, 4, 2 | 3), (4, 4, -4, -4 | 4): pivots in columns 1 and 3.
  const ch3::T15Input bank{{{{-3, -3, 4, 2, 3}, {4, 4, -4, -4, 4}, {18, 18, -20, -16, 6}}}};
  // The key, then the augmented matrix by rows.
  const char* jd[27] = {"-1", "1", "0", "0", "2", "0", "1", "1", "7", "0", "6", "0", "-3", "-3",
                        "4",  "2", "3", "4", "4", "-4", "-4", "4", "18", "18", "-20", "-16", "6"};
  // The third equation is -2 times the first plus 3 times the second, for instance 6 + 12 = 18 in
  // column 1, so the rank is 2 and two unknowns stay free. This test installs no chapter paper:
  // the input passed here is what the window explains.
  vb::Form* f = open(QStringLiteral("Frm3T15"), {bank, 15}, Source::Comprehensive);
  EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第15题解答"));
  const char* reduced[] = {"1", "1", "0", "-2", "7", "0", "0", "1", "-1", "6", "0", "0", "0", "0", "0"};
  for (int i = 0; i < 15; ++i) {
    // The matrix begins at jd[12], after the twelve values of the key.
    EXPECT_EQ(cap(f, label1(14 + i)), QString::fromLatin1(jd[12 + i]));
    EXPECT_EQ(cap(f, label1(31 + i)), QString::fromLatin1(reduced[i])) << i;
  }
  // The key follows from the reduced rows x1 + x2 - 2 x4 = 7 and x3 - x4 = 6. Setting x2 = 1 gives
  // the basis vector (-1, 1, 0, 0), x4 = 1 gives (2, 0, 1, 1), and both at 0 give the particular
  // solution (7, 0, 6, 0).
  for (int i = 0; i < 12; ++i) EXPECT_EQ(cap(f, label1(46 + i)), QString::fromLatin1(jd[i]));

  // Full names are used here because the texts come from two label arrays, Label1 and LabT21501.
  const std::pair<QString, const char*> fixed[] = {
      {label1(0), "对于 n 元线性方程组 Ax = b"},
      {label1(1), "(i) 无解的充分必要条件是　R(A) < R(A,b)；"},
      {label1(2), "(ii) 有惟一解的充分必要条件是　R(A) = R(A,b) = n；"},
      {label1(3), "(iii) 有无限多解的充分必要条件是　R(A) = R(A,b) < n 。"},
      {label1(7), "第二步　若 R(A) = R(B)，则进一步把 B 化成行最简形。而对于齐次线性方程组，则把系"},
      {label1(8), "矩阵 A 化成行最简形。"},
      {label1(11), "由 B(或A)的行最简形，即可写出含 n - r 个参数的通解。"},
      {label1(12), "在本题中，增广矩阵 B 为"},
      {label1(13), "B＝"},
      {label1(29), ">"},
      {label1(30), "初等行变换"},
      {label1(58), "所以通解为"},
      {QStringLiteral("LabT21501(6)"), "x"},
      {QStringLiteral("LabT21501(9)"), "w"},
      {QStringLiteral("LabT21501(10)"), "＝ C"},
      {QStringLiteral("LabT21501(11)"), "1"},
      {QStringLiteral("LabT21501(12)"), "2"},
      {QStringLiteral("LabT21501(13)"), "+ C"},
      {QStringLiteral("LabT21501(15)"), "+"},
  };
  for (const auto& [name, text] : fixed) EXPECT_EQ(cap(f, name), QString::fromUtf8(text)) << name.toStdString();
  expectLaidOut(f);
}

}  // namespace
