// The worked solution of problem 15: the entries its paper hands it, the
// augmented matrix before and after the elimination, the three conclusions
// and the key parts, which are the ones the scorer accepts.
#include <gtest/gtest.h>

#include <QScrollBar>

#include "chapter4/chapter4.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "tests/chapter4/solutions/solution_fixture.h"
#include "platform/twips.h"

namespace {

using ch4test::cap;

// Gives the name of one element of a control array, in the QString form that cap() and findChild
// take.
QString label(const char* base, int i) { return vb::arrayName(QString::fromLatin1(base), i); }

class Ch4Solutions15 : public ch4test::SolutionWindows<ch4::registerSolutions15> {};

// A paper's input of these entries, rows of the augmented matrix.
ch4::T15Input entries(const char* const rows[3][4]) {
  // The entries are handed over as text, so the parameters a and b can stand among the numbers.
  ch4::T15Input in;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) in.e[i][j] = rows[i][j];
  return in;
}

// Nothing sticks out of the window; no two matrices or formulas overlap.
void expectLaidOutInWindow(vb::Form* f) {
  std::vector<QRect> blocks;
  for (QWidget* w : f->findChildren<QWidget*>()) {
    // A matrix box is measured as a whole, so its direct children are left out; otherwise a
    // formula in a cell would count as overlapping its own box.
    if (!w->isVisibleTo(f) || qobject_cast<fx::MatrixBox*>(w->parentWidget())) continue;
    const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
    EXPECT_LE(r.right(), f->width()) << w->objectName().toStdString();
    EXPECT_LE(r.bottom(), f->height()) << w->objectName().toStdString();
    EXPECT_GE(r.left(), 0) << w->objectName().toStdString();
    if (qobject_cast<fx::MatrixBox*>(w) || qobject_cast<fx::FormulaView*>(w)) blocks.push_back(r);
  }
  for (size_t i = 0; i < blocks.size(); ++i)
    for (size_t j = i + 1; j < blocks.size(); ++j) EXPECT_FALSE(blocks[i].intersects(blocks[j])) << i << " " << j;
}

TEST_F(Ch4Solutions15, TheEliminationAndTheConclusions) {
  // In the first case row 2 - 2 row 1 gives (0, -3, -2a+1, b-6), and row 3 - row 1 less that row
  // gives (0, 0, a+1, -b+4). So a = -1 with b ≠ 4 has no solution, a ≠ -1 exactly one, and a = -1
  // with b = 4 infinitely many. The second case leads with 2 and brings in fractions. The parts
  // list the same conditions singly, with <> for ≠.
  const struct Case {
    const char* rows[3][4];
    const char* after[3][4];
    const char* conditions[3];
    const char* parts[5];
  } cases[] = {
      {{{"1", "2", "a", "3"}, {"2", "1", "1", "b"}, {"1", "-1", "2", "1"}},
       {{"1", "2", "a", "3"}, {"0", "-3", "-2a+1", "b-6"}, {"0", "0", "a+1", "-b+4"}},
       {"a = -1 且 b ≠ 4", "a ≠ -1", "a = -1 且 b = 4"},
       {"a=-1", "b<>4", "a<>-1", "a=-1", "b=4"}},
      {{{"2", "1", "a", "1"}, {"3", "2", "1", "b"}, {"1", "3", "1", "2"}},
       {{"2", "1", "a", "1"}, {"0", "1/2", "-3/2a+1", "b-3/2"}, {"0", "0", "7a-4", "-5b+9"}},
       {"a = 4/7 且 b ≠ 9/5", "a ≠ 4/7", "a = 4/7 且 b = 9/5"},
       {"a=4/7", "b<>9/5", "a<>4/7", "a=4/7", "b=9/5"}},
  };
  for (const Case& c : cases) {
    // The entries go straight to open(), so no paper has to be put in use first.
    vb::Form* f = open(QStringLiteral("Frm4T15"), entries(c.rows), shell::Source::Chapter);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->caption(), QStringLiteral("第15题解答"));
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(cap(f, label("LabT3501", ch4::t15::labelIndex(i + 1, j + 1))), QString::fromUtf8(c.rows[i][j]));
        EXPECT_EQ(cap(f, label("LabT415", 4 * i + j + 1)), QString::fromUtf8(c.rows[i][j]));
        // LabT415 counts both matrices in one run, 1 to 12 before the elimination and 13 to 24
        // after it. Row 3, column 3 of the result is number 23, a+1 in the first case.
        EXPECT_EQ(cap(f, label("LabT415", 13 + 4 * i + j)), QString::fromUtf8(c.after[i][j]));
      }
    // Each conclusion takes five labels, from 30, 35 and 40 on, with its condition in the second.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(cap(f, label("Label1", 31 + 5 * k)), QString::fromUtf8(c.conditions[k]));
    for (int k = 0; k < 5; ++k) EXPECT_EQ(cap(f, label("LabT15Jd", k)), QString::fromUtf8(c.parts[k]));
    EXPECT_EQ(cap(f, label("Label1", 32)), QStringLiteral("线性表示；"));
    EXPECT_EQ(cap(f, label("Label1", 42)), QStringLiteral("线性表示，且表示式不惟一。"));
    // Each conclusion line reads left to right in the order of its labels.
    for (int k = 0; k < 3; ++k) {
      const int base = 30 + 5 * k;
      // Starting below zero lets the first label stand at the window's very edge.
      int x = -1;
      // The screen order differs from the numbering: the first line reads 30, 31, 34, 33, 32.
      for (int n : {base, base + 1, base + 4, base + 3, base + 2}) {
        QWidget* w = f->findChild<QWidget*>(label("Label1", n));
        ASSERT_NE(w, nullptr) << n;
        EXPECT_GT(w->x(), x) << n;
        x = w->x();
      }
    }
    expectLaidOutInWindow(f);
    ch4test::unloadAll();
  }
}

TEST_F(Ch4Solutions15, TheKeyPartsAreWhatTheScorerAccepts) {
  for (std::uint64_t seed : {3u, 17u, 40u}) {
    const ch4::Paper p = ch4test::drawPaper(seed);
    // Window and scorer must work from the same paper, so p is put in use here and passed to
    // T15score below.
    ch4test::usePaper(p);
    vb::Form* f = open(QStringLiteral("Frm4T15"));
    ASSERT_NE(f, nullptr);
    const QString a1 = cap(f, label("LabT15Jd", 0)), b1 = cap(f, label("LabT15Jd", 1));
    const QString a2 = cap(f, label("LabT15Jd", 2));
    const QString a3 = cap(f, label("LabT15Jd", 3)), b3 = cap(f, label("LabT15Jd", 4));
    ans::Score s;
    // The parts are joined in two ways on purpose: b before a with 且 in the first answer, a before
    // b with "and" in the third. Full points therefore need the scorer to take either order and
    // either word.
    const int points = ch4::T15score(p,
                                     {{"TxtT2(85)", (b1 + QStringLiteral(" 且 ") + a1).toStdString()},
                                      {"TxtT2(86)", a2.toStdString()},
                                      {"TxtT2(87)", (a3 + QStringLiteral(" and ") + b3).toStdString()}},
                                     s);
    EXPECT_EQ(points, 9) << seed;
    expectLaidOutInWindow(f);
    ch4test::unloadAll();
  }
}

}  // namespace
