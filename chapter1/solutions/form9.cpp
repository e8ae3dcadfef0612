// Worked solution of problem 9: the cofactor of an element.
#include <algorithm>

#include "chapter1/solutions/solution_common.h"
#include "platform/twips.h"

namespace ch1::sol {
namespace form9 {

// Room either side of an equals sign between formula pieces (twips).
constexpr double kEqualsGap = 90;

// Cofactor of an element of a 3x3 determinant.
class Form9 : public Ch1Solution {
 public:
  Form9() : Ch1Solution(QStringLiteral("Form9"), QStringLiteral("第9题解答"), 10320, 5490) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    const QString aij = QStringLiteral("a_{ij}");
    auto l1 = line(kLeft, kFirstTop);
    l1.text(QStringLiteral("在 n 阶行列式中，把元素"));
    l1.formula(aij);
    l1.text(QStringLiteral("所在的第 i 行和第 j 列划去后，留下来的 n - 1 阶"));
    auto l2 = line(kLeft, kFirstTop + kLineStep);
    l2.text(QStringLiteral("行列式叫做元素"));
    l2.formula(aij);
    l2.text(QStringLiteral("的余子式，记作"));
    l2.formula(QStringLiteral("M_{ij}"));
    l2.text(QStringLiteral("；记"));
    line(3600, kFirstTop + 2 * kLineStep + 60).formula(QStringLiteral("A_{ij} = (-1)^{i+j}M_{ij}"));
    auto l4 = line(kLeft, kFirstTop + 3 * kLineStep + 120);
    l4.formula(QStringLiteral("A_{ij}"));
    l4.text(QStringLiteral("叫做元素"));
    l4.formula(aij);
    l4.text(QStringLiteral("的代数余子式。"));

    // The matrix and the element asked about.
    const T9Input& in = input<T9Input>();
    const auto& m0 = in.m;
    // The matrix is indexed from 0, while the row and column in the input count from 1.
    const QStringList entries = cellTexts(m0, 0, 3);
    const QString r = plainNumber(in.r), c = plainNumber(in.s);
    // Joins two texts, it does not add: row 2, column 3 gives the subscript "23".
    const QString t = r + c;

    auto ex1 = line(840, 3240);
    ex1.text(QStringLiteral("在本题中，行列式"));
    cells(QStringLiteral("Label2"), 0, 3, 3, entries, {3120, 3720, 4320}, {2760, 3240, 3720}, 495, 255, 14.25);
    vline(3000, 2680, 4060);
    vline(4920, 2680, 4060);
    // Moves the row's cursor to 5040 whatever the width of the opening words, so the sentence
    // resumes 120 to the right of the second bar.
    ex1.gap(5040 - ex1.cursor());
    ex1.text(QStringLiteral("的元素 a"));
    ex1.script(QStringLiteral("Label3(0)"), t, 100);
    ex1.text(QStringLiteral("的代数余子式为"));

    // The minor: M without row r and column c (both counted from 1).
    long long minor[2][2] = {};
    const int ri = in.r - 1, ci = in.s - 1;
    // For row 2, column 3 the loops skip index 1 and index 2, leaving rows 0 and 2 with columns 0
    // and 1. The bounds on mi and mj keep writes inside the 2x2 array even if r or s matches no
    // row or column.
    for (int i = 0, mi = 0; i < 3 && mi < 2; ++i) {
      if (i == ri) continue;
      for (int j = 0, mj = 0; j < 3 && mj < 2; ++j) {
        if (j == ci) continue;
        minor[mi][mj++] = m0[i][j];
      }
      // Reached only for a kept row, so the minor's rows stay contiguous.
      ++mi;
    }
    auto ex2 = line(2280, 4680);
    vb::Label* a = ex2.text(QStringLiteral("Label4"), QStringLiteral("A"), 15);
    // Measured before the font changes, because the gap below corrects for the difference between
    // the upright and the italic width.
    const double upright = twips::width(a);
    QFont italic = a->font();
    italic.setItalic(true);
    a->setFont(italic);
    // Refits the label to the italic font; the width read next depends on it.
    vb::autoSize(a);
    // The subscript tucks under the slant of the italic letter.
    ex2.gap(twips::width(a) - upright - 90);
    ex2.script(QStringLiteral("Label3(1)"), t, 100);
    ex2.gap(kEqualsGap);
    ex2.text(QStringLiteral("Label5"), QStringLiteral("="));
    ex2.gap(kEqualsGap);
    setNextIndex(10);
    ex2.text(QStringLiteral("(-1)"));
    // The offset is negative here, unlike the 100 of the two subscripts, because this text is an
    // exponent.
    ex2.script(QStringLiteral("Label3(2)"), r + QStringLiteral("+") + c, -150);
    // Starts at element 9, since the 3x3 determinant above already uses Label2 elements 0 to 8.
    cells(QStringLiteral("Label2"), 9, 2, 2,
          {plainNumber(minor[0][0]), plainNumber(minor[0][1]), plainNumber(minor[1][0]), plainNumber(minor[1][1])},
          {4080, 4680}, {4440, 4920}, 495, 255, 14.25);
    vline(3960, 4340, 5280);
    vline(5280, 4340, 5280);
    // t9Key() takes the row and column counted from 1. The value includes the sign: for row 2,
    // column 3 the exponent is 5, so it is the negated minor.
    text(QStringLiteral("= ") + plainNumber(t9Key(m0, in.r, in.s)), 5400, 4680);
  }
};

}  // namespace form9

void registerForm9() { vb::registerFormClass<form9::Form9>(QStringLiteral("Form9")); }

}  // namespace ch1::sol
