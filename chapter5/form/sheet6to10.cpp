// Section 二, the fill-in problems 6 to 10: orthogonal vectors, two
// eigenvalue products, the matrix of a quadratic form and its rank.
#include "chapter5/form/form50.h"
#include "chapters/window_helpers.h"

namespace ch5 {
namespace sheet6to10 {
namespace {

using chapters::element;
using chapters::frameT;
using chapters::txtT2;

constexpr double kNumberBox = 975;  // "-3/2", "-1296", "1295029"
constexpr double kCellBox = 735;    // a cell of problem 9's matrix: "-3/2"

// The letters and squares of a quadratic form after its coefficient labels:
// coefficient, letters, exponent "2" (for the square terms), in the order the
// statement reads them; -1 stands for no exponent.
struct Term {
  int coefficient;
  const char* letters;
  int letterLabel;
  int squareLabel;
};

void quadraticForm(shell::Sheet& s, const Term (&terms)[6]) {
  for (const Term& t : terms) {
    s.param(element("LabT2902", t.coefficient));
    s.text(QString::fromLatin1(t.letters), element("LabT2902", t.letterLabel));
    if (t.squareLabel >= 0) s.sup(QStringLiteral("2"), element("LabT2902", t.squareLabel));
  }
}

}  // namespace
}  // namespace sheet6to10

void Form50::buildProblems6to10() {
  using namespace sheet6to10;
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label37"), chapters::fillInHeading(), kSectionGap, element("Frame4", 1));

  // 6. The t that makes two vectors orthogonal.
  s.problem(frameT(6), kAfterHeading);
  s.text(QStringLiteral("6. 设向量"), QStringLiteral("LabT2601"));
  s.formula(QStringLiteral("\\alpha=("), element("OLET2601", 0));
  for (int i = 0; i < 6; ++i) {
    if (i == 3) s.formula(QStringLiteral(")\\text{ 与 }\\beta=("), element("OLET2601", 1));
    s.param(element("LabT2602", i));
    if (i % 3 != 2) s.text(QStringLiteral(","), element("LabT2602", 6 + i - i / 3));
  }
  s.formula(QStringLiteral(")"), element("OLET2601", 2));
  s.text(QStringLiteral("正交，则　t ＝"), QStringLiteral("LabT2615"));
  s.answer(txtT2(6), kNumberBox);
  solution(6);

  // 7. |A| from the eigenvalues.
  s.problem(frameT(7), kProblemGap);
  s.text(QStringLiteral("7. 设三阶矩阵 A 的三个特征值为"), QStringLiteral("LabT2701"));
  s.param(QStringLiteral("LabT2702"));
  s.text(QStringLiteral("，则｜"), QStringLiteral("LabT2705"));
  s.text(QStringLiteral("A"), QStringLiteral("LabT2707"));
  s.text(QStringLiteral("｜＝"), QStringLiteral("LabT2709"));
  s.answer(txtT2(7), kNumberBox);
  solution(7);
  s.hidden(QStringLiteral("LabT7Jd"));

  // 8. The determinant of a polynomial in A.
  s.problem(frameT(8), kProblemGap);
  s.text(QStringLiteral("8. 设三阶矩阵 A 的三个特征值为"), element("LabT2801", 0));
  s.param(element("LabT2802", 0));
  s.text(QStringLiteral("，则 |A"), QStringLiteral("LabT2811"));
  s.sup(QString(), element("LabT2802", 1));
  s.param(element("LabT2802", 2));
  s.text(QStringLiteral("A"), element("LabT2802", 3));
  s.param(element("LabT2802", 4));
  s.text(QStringLiteral("E"), element("LabT2802", 5));
  s.text(QStringLiteral("| ="), element("LabT2802", 6));
  s.answer(txtT2(8), kNumberBox);
  solution(8);
  for (int i = 0; i <= 3; ++i) s.hidden(element("LabT8Jd", i));

  // 9. The matrix of a quadratic form, cell by cell.
  s.problem(frameT(9), kProblemGap);
  s.text(QStringLiteral("9. 二次型 "), element("LabT2901", 0));
  s.formula(QStringLiteral("f(x,y,z)="), QStringLiteral("OLET2905"));
  quadraticForm(s, {{0, "x", 1, 2}, {3, "y", 4, 5}, {6, "z", 7, 8}, {9, "xy", 10, -1}, {11, "xz", 12, -1},
                    {13, "yz", 14, -1}});
  s.text(QStringLiteral("的矩阵是"), element("LabT2902", 15));
  s.boxGrid(QStringLiteral("OLET2906"), 3, 3, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("TxtT2"), 9, 9),
            kCellBox);
  solution(9);
  for (int k = 10; k <= 18; ++k) s.hidden(element("LabT9Jd", k));

  // 10. The c that gives the form rank 2.
  s.problem(frameT(10), kProblemGap);
  s.text(QStringLiteral("10. 设二次型 "), element("LabT2901", 1));
  quadraticForm(s, {{31, "x", 30, 29}, {27, "y", 28, 26}, {24, "z", 25, 23}, {21, "xy", 22, -1}, {19, "xz", 20, -1},
                    {17, "yz", 18, -1}});
  s.text(QStringLiteral("的秩是 2，则 c ="), element("LabT2902", 16));
  s.answer(txtT2(18), kNumberBox);
  solution(10);
  for (int k = 0; k <= 9; ++k) s.hidden(element("LabT10Jd", k));
}

}  // namespace ch5
