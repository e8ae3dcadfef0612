// Bank problems 22 to 29 on the sheet: chapter 3's problems 6, 7 and 9,
// chapter 4's problems 7, 8 and 9 and chapter 5's problems 8 and 10 as those
// sheets set them, each after its running number, with the bank's labels.
#include "chapters/names.h"
#include "chapters/statements.h"
#include "comprehensive/form/frmzonghe.h"

namespace zh {
// Named, not anonymous: the family files share a unity batch.
namespace sheet22to29 {

using chapters::alpha;
using chapters::elements;

constexpr double kRankBox = 615;      // "11"
constexpr double kFormulaBox = 2895;  // "R(A)=R(A,b)" with room for blanks
constexpr double kEntryBox = 735;     // "-15", an entry of a vector
constexpr double kNumberBox = 975;    // "-2989/8", "1295029"
// Problems 22 to 24 set their box this far after a statement whose length
// the draw decides.
constexpr double kBoxGap = 300;

// Element i of the hidden key array of bank problem k, for i < count.
void hiddenKeys(shell::Sheet& s, int k, int count) {
  for (int i = 0; i < count; ++i) s.hidden(vb::arrayName(QStringLiteral("LabzhT%1Jd").arg(k), i));
}

}  // namespace sheet22to29

void Frmzonghe::buildBank22to29() {
  using namespace sheet22to29;

  // 22. The rank after a row and a column operation.
  problem(22, [](shell::Sheet& s) {
    chapters::rankAfterOperationsStatement(s, QStringLiteral("设矩阵 A 的秩 R(A) = "), elements("LabzhT22", 0, 5),
                                           {{}, {}, {}, {}, {}, {}, QStringLiteral("LabT3610")});
    chapters::roomBeforeBox(s, kBoxGap);
    s.answer(boxOf(22), kRankBox);
    solution(s, 22);
    s.hidden(QStringLiteral("LabzhT22Jd"));
  });

  // 23. The condition for a solution, typed as a formula.
  problem(23, [](shell::Sheet& s) {
    chapters::solvabilityStatement(s, QStringLiteral("线性方程组 A"), elements("LabzhT23", 0, 2),
                                   {{}, {}, QStringLiteral("LabT3705")});
    chapters::roomBeforeBox(s, kBoxGap);
    s.answer(boxOf(23), kFormulaBox);
    solution(s, 23);
    s.hidden(QStringLiteral("LabzhT23Jd"));
  });

  // 24. The bound of a rank.
  problem(24, [](shell::Sheet& s) {
    chapters::rankBoundStatement(s, QStringLiteral("设 R(A) = "), elements("LabzhT24", 0, 3));
    chapters::roomBeforeBox(s, kBoxGap);
    s.answer(boxOf(24), kRankBox);
    solution(s, 24);
    s.hidden(QStringLiteral("LabzhT24Jd"));
  });

  // 25. The value of a that makes the vectors dependent.
  problem(25, [](shell::Sheet& s) {
    s.text(QStringLiteral("设"));
    chapters::threeVectors(s, {{}, {}, {}}, elements("LabzhT25", 0, 9), {{}, {}});
    s.text(QStringLiteral("，则当 a ="));
    s.answer(boxOf(25), kEntryBox);
    s.text(QStringLiteral("时它们线性相关"));
    solution(s, 25);
    hiddenKeys(s, 25, 2);
  });

  // 26. The general solution from three solutions.
  problem(26, [](shell::Sheet& s) {
    s.text(QStringLiteral("设四元非齐次线性方程组的系数矩阵的秩是 2，"));
    solution(s, 26);
    s.line();
    for (int j = 1; j <= 3; ++j) {
      if (j > 1) s.text(QStringLiteral("，"));
      s.formula(alpha(j) + QStringLiteral("="));
      s.grid(QString(), 4, 1, fx::BracketKind::Round, elements("LabzhT26", 4 * (j - 1), 4));
    }
    s.text(QStringLiteral("是它的三个解，则它的通解是"));
    s.line();
    const char* const terms[] = {"c_1", "\\;+\\;c_2", "\\;+\\;"};
    for (int v = 0; v < 3; ++v) {
      s.formula(QString::fromLatin1(terms[v]));
      s.boxGrid(QString(), 4, 1, fx::BracketKind::Round, boxesOf(26, 4 * v, 4), kEntryBox);
    }
    hiddenKeys(s, 26, 12);
  });

  // 27. The dimension of the solution space.
  problem(27, [](shell::Sheet& s) {
    chapters::solutionSpaceStatement(s, QStringLiteral("设 A 是"), elements("LabzhT27", 0, 2));
    s.answer(boxOf(27), kRankBox);
    solution(s, 27);
    s.hidden(QStringLiteral("LabzhT27Jd"));
  });

  // 28. The determinant of a polynomial in A.
  problem(28, [](shell::Sheet& s) {
    chapters::matrixPolynomialStatement(s, QStringLiteral("设三阶矩阵 A 的三个特征值为"), elements("LabzhT28", 0, 4));
    s.answer(boxOf(28), kNumberBox);
    solution(s, 28);
    hiddenKeys(s, 28, 4);
  });

  // 29. The c that gives the form rank 2.
  problem(29, [](shell::Sheet& s) {
    s.text(QStringLiteral("设二次型 "));
    chapters::quadraticFormTerms(s, elements("LabzhT29", 0, 6));
    s.text(QStringLiteral("的秩是 2，则 c ="));
    s.answer(boxOf(29), kNumberBox);
    solution(s, 29);
    hiddenKeys(s, 29, 10);
  });
}

}  // namespace zh
