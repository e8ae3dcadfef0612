// Section 二, the fill-in problems 6 to 10: orthogonal vectors, two
// eigenvalue products, the matrix of a quadratic form and its rank.
#include "chapter5/form/form50.h"
#include "chapters/names.h"
#include "chapters/statements.h"

namespace ch5 {
namespace sheet6to10 {
namespace {

using chapters::element;
using chapters::frameT;
using chapters::txtT2;

constexpr double kNumberBox = 975;  // "-3/2", "-1296", "1295029"
constexpr double kCellBox = 735;    // a cell of problem 9's matrix: "-3/2"

// A quadratic form's terms on LabT2902: the coefficients, letters and raised
// 2s at these indexes, in the order the statement reads them.
void quadraticForm(shell::Sheet& s, std::initializer_list<int> coefficients, std::initializer_list<int> letters,
                   std::initializer_list<int> squares) {
  auto names = [](std::initializer_list<int> at) {
    QStringList out;
    for (int i : at) out << element("LabT2902", i);
    return out;
  };
  chapters::quadraticFormTerms(s, names(coefficients), names(letters), names(squares));
}

}  // namespace
}  // namespace sheet6to10

void Form50::buildProblems6to10() {
  using namespace sheet6to10;
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label37"), chapters::fillInHeading(), kSectionGap, element("Frame4", 1));

  // 6. The t that makes two vectors orthogonal.
  s.later(frameT(6), kAfterHeading, [](shell::Sheet& s) {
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
    solution(s, 6);
  });

  // 7. |A| from the eigenvalues.
  s.later(frameT(7), kProblemGap, [](shell::Sheet& s) {
    s.text(QStringLiteral("7. 设三阶矩阵 A 的三个特征值为"), QStringLiteral("LabT2701"));
    s.param(QStringLiteral("LabT2702"));
    s.text(QStringLiteral("，则｜"), QStringLiteral("LabT2705"));
    s.text(QStringLiteral("A"), QStringLiteral("LabT2707"));
    s.text(QStringLiteral("｜＝"), QStringLiteral("LabT2709"));
    s.answer(txtT2(7), kNumberBox);
    solution(s, 7);
    s.hidden(QStringLiteral("LabT7Jd"));
  });

  // 8. The determinant of a polynomial in A.
  s.later(frameT(8), kProblemGap, [](shell::Sheet& s) {
    chapters::matrixPolynomialStatement(s, QStringLiteral("8. 设三阶矩阵 A 的三个特征值为"),
                                        {element("LabT2802", 0), element("LabT2802", 1), element("LabT2802", 2),
                                         element("LabT2802", 4)},
                                        {element("LabT2801", 0), QStringLiteral("LabT2811"), element("LabT2802", 3),
                                         element("LabT2802", 5), element("LabT2802", 6)});
    s.answer(txtT2(8), kNumberBox);
    solution(s, 8);
    for (int i = 0; i <= 3; ++i) s.hidden(element("LabT8Jd", i));
  });

  // 9. The matrix of a quadratic form, cell by cell.
  s.later(frameT(9), kProblemGap, [](shell::Sheet& s) {
    s.text(QStringLiteral("9. 二次型 "), element("LabT2901", 0));
    s.formula(QStringLiteral("f(x,y,z)="), QStringLiteral("OLET2905"));
    quadraticForm(s, {0, 3, 6, 9, 11, 13}, {1, 4, 7, 10, 12, 14}, {2, 5, 8});
    s.text(QStringLiteral("的矩阵是"), element("LabT2902", 15));
    s.boxGrid(QStringLiteral("OLET2906"), 3, 3, fx::BracketKind::Round,
              vb::arrayNames(QStringLiteral("TxtT2"), 9, 9), kCellBox);
    solution(s, 9);
    for (int k = 10; k <= 18; ++k) s.hidden(element("LabT9Jd", k));
  });

  // 10. The c that gives the form rank 2.
  s.later(frameT(10), kProblemGap, [](shell::Sheet& s) {
    s.text(QStringLiteral("10. 设二次型 "), element("LabT2901", 1));
    quadraticForm(s, {31, 27, 24, 21, 19, 17}, {30, 28, 25, 22, 20, 18}, {29, 26, 23});
    s.text(QStringLiteral("的秩是 2，则 c ="), element("LabT2902", 16));
    s.answer(txtT2(18), kNumberBox);
    solution(s, 10);
    for (int k = 0; k <= 9; ++k) s.hidden(element("LabT10Jd", k));
  });
}

}  // namespace ch5
