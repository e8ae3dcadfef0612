// The worked-solution windows of problems 12 to 14 against the papers they
// explain: the chapter paper, and for problems 12 and 13 a comprehensive
// paper's bank problems 39 and 40 under its own caption.
#include <gtest/gtest.h>

#include <QScrollBar>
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
// Builds the std::string key under which a paper stores a caption. The tests wrap it in q() when
// the same name has to find a control on the form.
std::string lab(const char* base, int i) { return ch4::arrayName(base, i); }

// Everything shown lies inside the window, and no two matrices or formulas
// overlap.
void expectLaidOut(vb::Form* f) {
  // Only matrices and formulas are collected here for the overlap check. Every other visible
  // widget is just held to the window's edges, so plain labels may touch each other.
  std::vector<QRect> blocks;
  for (QWidget* w : f->findChildren<QWidget*>()) {
    // isVisibleTo asks whether the widget would show if the form were shown, so the check does not
    // depend on the form being on screen. The direct children of a matrix box are skipped because
    // the box itself is measured for them.
    if (!w->isVisibleTo(f) || qobject_cast<fx::MatrixBox*>(w->parentWidget())) continue;
    // Positions are mapped to the form's coordinates; a nested widget's own x and y count from its
    // parent and could not be compared with the form's size.
    const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
    EXPECT_LE(r.right(), f->width()) << w->objectName().toStdString();
    EXPECT_LE(r.bottom(), f->height()) << w->objectName().toStdString();
    EXPECT_GE(r.left(), 0) << w->objectName().toStdString();
    EXPECT_GE(r.top(), 0) << w->objectName().toStdString();
    if (qobject_cast<fx::MatrixBox*>(w) || qobject_cast<fx::FormulaView*>(w)) blocks.push_back(r);
  }
  // Starting j after i compares each pair once and never a block with itself.
  for (size_t i = 0; i < blocks.size(); ++i)
    for (size_t j = i + 1; j < blocks.size(); ++j) EXPECT_FALSE(blocks[i].intersects(blocks[j])) << i << " " << j;
  // The window must also fit the screen's height, both measured in twips.
  EXPECT_LE(twips::height(f), twips::screenHeight());
}

bool shown(vb::Form* f, const QString& name) {
  // A name that finds no control gives false, just like a hidden control, so
  // EXPECT_FALSE(shown(...)) does not prove that the control exists.
  QWidget* w = f->findChild<QWidget*>(name);
  return w && w->isVisibleTo(f);
}

class Ch4Solutions12to14 : public ch4test::SolutionWindows<ch4::registerSolutions12to14> {};

// ------------------------------------------------------------ Frm4T12

TEST_F(Ch4Solutions12to14, Frm4T12ExplainsTheChapterPaper) {
  for (std::uint64_t seed : {2u, 9u, 31u}) {
    const ch4::Paper p = ch4test::drawPaper(seed);
    // The paper must be in use before open() is called with a name alone, because that form of the
    // call explains the paper in use.
    ch4test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm4T12"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), QStringLiteral("第12题解答"));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(cap(f, label1(7 + i)), q(p.caption(lab("LabT21201", i))));
    // The number of basis vectors is n - r: four unknowns less rank 2 gives 2.
    EXPECT_EQ(cap(f, label1(45)), QStringLiteral("2"));
    // The key's numbers run on while the window's jump: 1 to 15, the augmented matrix by rows, sit
    // at Label1(12) to (26); 16 to 23, the two basis vectors, at (47) to (54); 28 to 31, the
    // particular solution, at (63) to (66).
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(cap(f, label1(11 + n)), q(p.caption(lab("LabT11Jd", n)))) << n;
    for (int n = 16; n <= 23; ++n) EXPECT_EQ(cap(f, label1(31 + n)), q(p.caption(lab("LabT11Jd", n)))) << n;
    for (int n = 28; n <= 31; ++n) EXPECT_EQ(cap(f, label1(35 + n)), q(p.caption(lab("LabT11Jd", n)))) << n;
    // The reduced form: rows 1 and 2 lead with 1, row 3 is zero.
    for (int j = 0; j < 5; ++j) EXPECT_EQ(cap(f, label1(37 + j)), QStringLiteral("0"));
    // Two basis vectors: the third and its comma stay hidden.
    EXPECT_TRUE(shown(f, QStringLiteral("OLET21107(3)")));
    EXPECT_FALSE(shown(f, QStringLiteral("OLET21107(4)")));
    EXPECT_FALSE(shown(f, label1(61)));
    EXPECT_TRUE(shown(f, label1(60)));
    expectLaidOut(f);
    ch4test::unloadAll();
  }
}

TEST_F(Ch4Solutions12to14, Frm4T12FixedTexts) {
  ch4test::usePaper(ch4test::drawPaper(4));
  vb::Form* f = open(QStringLiteral("Frm4T12"));
  // The gaps in the numbering are captions that come from the paper or its reduction, such as the
  // equations at 8 to 10, the matrix at 12 to 26 and the vector count at 45. They are checked in
  // the other tests.
  const std::pair<int, const char*> fixed[] = {
      {0, "非齐次线性方程组"},
      {1, "当 R(A) ≠ R(A，b) 时无解；当 R(A) = R(A，b) = r = n"},
      {2, "时有惟一解；当 R(A) = R(A，b) = r < n 时有无穷多个解，此时，它所对应的齐次线性方程组的"},
      {3, "基础解系由 n - r 个向量构成。求解方法是对增广矩阵 B = (A,b)进行初等行变换，先把 B 化成"},
      {4, "行阶梯形，由此确定方程组是否有解，在有解时，进一步地把 B 化成行最简形。把行最简形中每个"},
      {5, "非零行的第一个非零元所对应的未知量作为非自由未知量，其他未知量作为自由未知量，通过移项"},
      {6, "用自由未知量表示非自由未知量，最后令自由未知量等于任意常数，即可得到通解。"},
      {7, "在本题中，方程组是"},
      {11, "增广矩阵 B ="},
      {42, ">"},
      {43, "初等行变换"},
      {44, "所以它所对应的齐次方程的基础解系由"},
      {46, "个向量构成，一个基础解系是"},
      {59, "，"},
      {60, "，"},
      {62, "它的一个特解是　("},
      {67, "，"},
      {68, "，"},
      {69, "，"},
      {70, ")"},
      {71, "T"},
  };
  for (const auto& [i, text] : fixed) EXPECT_EQ(cap(f, label1(i)), QString::fromUtf8(text)) << i;
}

TEST_F(Ch4Solutions12to14, Frm4T12ExplainsBankProblem39UnderTheComprehensiveCaption) {
  // (1, 1, -3, -1 | 1), (3, -1, -3, 4 | 4) and 3 row 2 - 2 row 1.
  const ch4::T12Input bank{{{{1, 1, -3, -1, 1}, {3, -1, -3, 4, 4}, {7, -5, -3, 14, 10}}}};
  // Laid out like LabT11Jd: 0 is the number of basis vectors, 1 to 15 the matrix by rows, 16 to 23
  // the two basis vectors and 28 to 31 the particular solution. Only the vectors and the solution
  // are compared below.
  const char* jd[32] = {"2",   "1",   "1", "-3", "-1",   "1",   "3",   "-1", "-3", "4", "4",
                        "7",   "-5",  "-3", "14", "10",  "3/2", "3/2", "1",  "0",  "-3/4", "7/4",
                        "0",   "1",   "",  "",   "",     "",    "5/4", "-1/4", "0", "0"};
  const ch4::Paper chapter = ch4test::drawPaper(6);
  // A chapter paper is in use at the same time, so the checks below also show that the window
  // takes the input handed to it and not that paper.
  ch4test::usePaper(chapter);

  vb::Form* f = open(QStringLiteral("Frm4T12"), {bank, 12}, Source::Comprehensive);
  EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第12题解答"));
  EXPECT_EQ(cap(f, label1(8)), QStringLiteral("x+y-3z-w=1"));
  // Row 2 - 3 row 1 is (0, -4, 6, 7 | 1), and dividing by -4 gives (0, 1, -3/2, -7/4 | -1/4).
  // Taking that from row 1 leaves (1, 0, -3/2, 3/4 | 5/4). Moving z and w across changes their
  // signs, hence 3/2 and -3/4 in the basis vectors.
  const char* reduced[] = {"1", "0", "-3/2", "3/4", "5/4", "0", "1", "-3/2", "-7/4", "-1/4", "0", "0", "0", "0", "0"};
  for (int i = 0; i < 15; ++i) EXPECT_EQ(cap(f, label1(27 + i)), QString::fromLatin1(reduced[i])) << i;
  for (int n = 16; n <= 23; ++n) EXPECT_EQ(cap(f, label1(31 + n)), QString::fromLatin1(jd[n]));
  for (int n = 28; n <= 31; ++n) EXPECT_EQ(cap(f, label1(35 + n)), QString::fromLatin1(jd[n]));
  expectLaidOut(f);

  // The chapter's button afterwards explains the chapter paper again.
  f = open(QStringLiteral("Frm4T12"));
  EXPECT_EQ(f->caption(), QStringLiteral("第12题解答"));
  EXPECT_EQ(cap(f, label1(8)), q(chapter.caption("LabT21201(1)")));
}

// ------------------------------------------------------------ Frm4T13

TEST_F(Ch4Solutions12to14, Frm4T13ExplainsTheChapterPaper) {
  for (std::uint64_t seed : {3u, 12u, 40u}) {
    const ch4::Paper p = ch4test::drawPaper(seed);
    ch4test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm4T13"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), QStringLiteral("第13题解答"));
    // 62 to 70 are the three basis vectors, one after the other, and 74 to 76 are beta.
    for (int i : {62, 63, 64, 65, 66, 67, 68, 69, 70, 74, 75, 76})
      EXPECT_EQ(cap(f, q(lab("LabT3501", i))), q(p.caption(lab("LabT3501", i)))) << i;
    // M = (alpha1, alpha2, alpha3, beta) by rows, and (E | x) after reduction.
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) {
        // The paper numbers entries vector by vector, the window row by row with four to a row.
        // For i = 2, j = 3, Label1(21) must show LabT3501(69).
        EXPECT_EQ(cap(f, label1(15 + 4 * (i - 1) + j - 1)), q(p.caption(lab("LabT3501", 61 + 3 * (j - 1) + i))));
        EXPECT_EQ(cap(f, label1(27 + 4 * (i - 1) + j - 1)), i == j ? QStringLiteral("1") : QStringLiteral("0"));
      }
      EXPECT_EQ(cap(f, label1(15 + 4 * (i - 1) + 3)), q(p.caption(lab("LabT3501", 73 + i))));
      // The coordinates of beta, which the key counts from 0, stand again at Label1(45) to (47).
      EXPECT_EQ(cap(f, label1(44 + i)), q(p.caption(lab("LabT13Jd", i - 1)))) << seed;
    }
    expectLaidOut(f);
    ch4test::unloadAll();
  }
}

TEST_F(Ch4Solutions12to14, Frm4T13ExplainsBankProblem40UnderTheComprehensiveCaption) {
  // alpha1 = (1, 0, -1), alpha2 = (0, 2, 0), alpha3 = (1, 0, 1); beta = (3, -4, 1).
  ch4test::usePaper(ch4test::drawPaper(8));
  // A by rows: the basis vectors are its columns.
  vb::Form* f = open(QStringLiteral("Frm4T13"), {ch4::T13Input{{1, 0, 1, 0, 2, 0, -1, 0, 1}, {3, -4, 1}}, 13},
                     Source::Comprehensive);
  EXPECT_EQ(f->caption(), QStringLiteral("综合测试题第13题解答"));
  // Third component of alpha1, which is row 3, column 1 of A. A mix-up of rows and columns would
  // show 1 here, the entry in row 1, column 3.
  EXPECT_EQ(cap(f, QStringLiteral("LabT3501(64)")), QStringLiteral("-1"));
  EXPECT_EQ(cap(f, QStringLiteral("LabT3501(75)")), QStringLiteral("-4"));
  // alpha1 - 2 alpha2 + 2 alpha3 = (1 + 2, -4, -1 + 2) = (3, -4, 1), which is beta.
  const char* coordinates[] = {"1", "-2", "2"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(cap(f, label1(45 + i)), QString::fromLatin1(coordinates[i]));
  EXPECT_EQ(cap(f, label1(39)), QStringLiteral(">"));
  EXPECT_EQ(cap(f, label1(40)), QStringLiteral("初等行变换"));
  expectLaidOut(f);
}

// ------------------------------------------------------------ Frm4T14

TEST_F(Ch4Solutions12to14, Frm4T14ExplainsTheChapterPaper) {
  for (std::uint64_t seed : {5u, 17u, 44u}) {
    const ch4::Paper p = ch4test::drawPaper(seed);
    ch4test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm4T14"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), QStringLiteral("第14题解答"));
    // 83 to 91 hold A and 94 to 102 hold B, each column by column; 92 and 93 belong to neither.
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(cap(f, q(lab("LabT3501", 83 + i))), q(p.caption(lab("LabT3501", 83 + i))));
      EXPECT_EQ(cap(f, q(lab("LabT3501", 94 + i))), q(p.caption(lab("LabT3501", 94 + i))));
    }
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) {
        // C = (A, B) by rows, its reduced form (E, P), and P.
        EXPECT_EQ(cap(f, label1(13 + 6 * (i - 1) + j - 1)), q(p.caption(lab("LabT3501", 82 + 3 * (j - 1) + i))));
        // A row of C has six entries, B's three following A's. For i = 2, j = 1, A's entry is at
        // Label1(19) and B's at Label1(22), taken from LabT3501(84) and (95).
        EXPECT_EQ(cap(f, label1(13 + 6 * (i - 1) + j + 2)), q(p.caption(lab("LabT3501", 93 + 3 * (j - 1) + i))));
        EXPECT_EQ(cap(f, label1(31 + 6 * (i - 1) + j - 1)), i == j ? QStringLiteral("1") : QStringLiteral("0"));
        // Unlike A and B, the key stores P by rows. The same entry must appear twice, in the right
        // half of the reduced form and in the answer matrix from Label1(52) on.
        const QString key = q(p.caption(lab("LabT14Jd", 3 * (i - 1) + j - 1)));
        EXPECT_EQ(cap(f, label1(31 + 6 * (i - 1) + j + 2)), key);
        EXPECT_EQ(cap(f, label1(52 + 3 * (i - 1) + j - 1)), key) << seed;
      }
    expectLaidOut(f);
    ch4test::unloadAll();
  }
}

TEST_F(Ch4Solutions12to14, Frm4T14ServesOnlyTheChapter) {
  const ch4::Paper p = ch4test::drawPaper(21);
  ch4test::usePaper(p);
  vb::Form* f = open(QStringLiteral("Frm4T14"));
  EXPECT_EQ(f->caption(), QStringLiteral("第14题解答"));
  EXPECT_EQ(cap(f, label1(49)), QStringLiteral(">"));
  EXPECT_EQ(cap(f, label1(50)), QStringLiteral("初等行变换"));
  // The last entry of P: row 3, column 3 falls on 52 + 6 + 2 = 60 and on key 8.
  EXPECT_EQ(cap(f, label1(60)), q(p.caption("LabT14Jd(8)")));
}

}  // namespace
