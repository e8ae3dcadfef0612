// Section 二, the fill-in problems 6 to 10: orthogonal vectors, two
// eigenvalue products, the matrix of a quadratic form and its rank.
#include "chapter5/form/form50.h"

namespace ch5 {
namespace {

constexpr double kNumberBox = 975;  // "-3/2", "-1296", "1295029"
constexpr double kCellBox = 735;    // a cell of problem 9's matrix: "-3/2"

QString el(const char* base, int i) { return vb::arrayName(QString::fromLatin1(base), i); }
QString txt(int i) { return el("TxtT2", i); }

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
    s.param(el("LabT2902", t.coefficient));
    s.text(QString::fromLatin1(t.letters), el("LabT2902", t.letterLabel));
    if (t.squareLabel >= 0) s.sup(QStringLiteral("2"), el("LabT2902", t.squareLabel));
  }
}

}  // namespace

void Form50::buildProblems6to10() {
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label37"), QStringLiteral("二、填空题（每小题5分，共25分）"), kSectionGap,
            el("Frame4", 1));

  // 6. The t that makes two vectors orthogonal.
  s.problem(el("FrameT", 6), kAfterHeading);
  s.text(QStringLiteral("6. 设向量"), QStringLiteral("LabT2601"));
  s.formula(QStringLiteral("\\alpha=("), el("OLET2601", 0));
  for (int i = 0; i < 6; ++i) {
    if (i == 3) s.formula(QStringLiteral(")\\text{ 与 }\\beta=("), el("OLET2601", 1));
    s.param(el("LabT2602", i));
    if (i % 3 != 2) s.text(QStringLiteral(","), el("LabT2602", 6 + i - i / 3));
  }
  s.formula(QStringLiteral(")"), el("OLET2601", 2));
  s.text(QStringLiteral("正交，则　t ＝"), QStringLiteral("LabT2615"));
  s.answer(txt(6), kNumberBox);
  solution(6);

  // 7. |A| from the eigenvalues.
  s.problem(el("FrameT", 7), kProblemGap);
  s.text(QStringLiteral("7. 设三阶矩阵 A 的三个特征值为"), QStringLiteral("LabT2701"));
  s.param(QStringLiteral("LabT2702"));
  s.text(QStringLiteral("，则｜"), QStringLiteral("LabT2705"));
  s.text(QStringLiteral("A"), QStringLiteral("LabT2707"));
  s.text(QStringLiteral("｜＝"), QStringLiteral("LabT2709"));
  s.answer(txt(7), kNumberBox);
  solution(7);
  s.hidden(QStringLiteral("LabT7Jd"));

  // 8. The determinant of a polynomial in A.
  s.problem(el("FrameT", 8), kProblemGap);
  s.text(QStringLiteral("8. 设三阶矩阵 A 的三个特征值为"), el("LabT2801", 0));
  s.param(el("LabT2802", 0));
  s.text(QStringLiteral("，则 |A"), QStringLiteral("LabT2811"));
  s.sup(QString(), el("LabT2802", 1));
  s.param(el("LabT2802", 2));
  s.text(QStringLiteral("A"), el("LabT2802", 3));
  s.param(el("LabT2802", 4));
  s.text(QStringLiteral("E"), el("LabT2802", 5));
  s.text(QStringLiteral("| ="), el("LabT2802", 6));
  s.answer(txt(8), kNumberBox);
  solution(8);
  for (int i = 0; i <= 3; ++i) s.hidden(el("LabT8Jd", i));

  // 9. The matrix of a quadratic form, cell by cell.
  s.problem(el("FrameT", 9), kProblemGap);
  s.text(QStringLiteral("9. 二次型 "), el("LabT2901", 0));
  s.formula(QStringLiteral("f(x,y,z)="), QStringLiteral("OLET2905"));
  quadraticForm(s, {{0, "x", 1, 2}, {3, "y", 4, 5}, {6, "z", 7, 8}, {9, "xy", 10, -1}, {11, "xz", 12, -1},
                    {13, "yz", 14, -1}});
  s.text(QStringLiteral("的矩阵是"), el("LabT2902", 15));
  s.boxGrid(QStringLiteral("OLET2906"), 3, 3, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("TxtT2"), 9, 9),
            kCellBox);
  solution(9);
  for (int k = 10; k <= 18; ++k) s.hidden(el("LabT9Jd", k));

  // 10. The c that gives the form rank 2.
  s.problem(el("FrameT", 10), kProblemGap);
  s.text(QStringLiteral("10. 设二次型 "), el("LabT2901", 1));
  quadraticForm(s, {{31, "x", 30, 29}, {27, "y", 28, 26}, {24, "z", 25, 23}, {21, "xy", 22, -1}, {19, "xz", 20, -1},
                    {17, "yz", 18, -1}});
  s.text(QStringLiteral("的秩是 2，则 c ="), el("LabT2902", 16));
  s.answer(txt(18), kNumberBox);
  solution(10);
  for (int k = 0; k <= 9; ++k) s.hidden(el("LabT10Jd", k));
}

}  // namespace ch5
