// Bank problems 41 to 45 on the sheet: chapter 5's problems 11 to 15 as that
// sheet sets them, each after its running number, with the bank's labels.
#include "chapters/names.h"
#include "chapters/statements.h"
#include "comprehensive/form/frmzonghe.h"

namespace zh {
// Named, not anonymous: the family files share a unity batch.
namespace sheet41to45 {

using chapters::elements;

constexpr double kRangeBox = 2895;  // "-97/13<a<13" with room for blanks

// Elements first .. last of the hidden key array of bank problem k.
void hiddenKeys(shell::Sheet& s, int k, int first, int last) {
  for (int i = first; i <= last; ++i) s.hidden(vb::arrayName(QStringLiteral("LabzhT%1Jd").arg(k), i));
}

}  // namespace sheet41to45

void Frmzonghe::buildBank41to45() {
  using namespace sheet41to45;

  // 41. Eigenvalues and the eigenvectors of each.
  problem(41, [](shell::Sheet& s) {
    chapters::eigenvectorProblem(s, QStringLiteral("设　 A＝"), elements("LabzhT41", 0, 9), boxesOf(41, 0, 12),
                                 [&s] { solution(s, 41); });
    hiddenKeys(s, 41, 0, 11);
  });

  // 42. x and y from the similarity of A and B.
  problem(42, [](shell::Sheet& s) {
    chapters::similarPairStatement(s, QStringLiteral("设矩阵 A＝"), elements("LabzhT42", 0, 9),
                                   elements("LabzhT42", 9, 3), boxOf(42), boxOf(42, 1));
    solution(s, 42);
    hiddenKeys(s, 42, 0, 8);
  });

  // 43. An invertible P and a diagonal B with P^-1 A P = B.
  problem(43, [](shell::Sheet& s) {
    chapters::diagonalisationProblem(s, QStringLiteral("已知 P"), elements("LabzhT43", 0, 9),
                                     boxesOf(43, 0, 9), boxesOf(43, 9, 3), [&s] { solution(s, 43); });
    hiddenKeys(s, 43, 0, 11);
  });

  // 44. A from its eigenvalues and the eigenvectors p1, p2.
  problem(44, [](shell::Sheet& s) {
    chapters::symmetricMatrixStatement(s, QStringLiteral("设 3 阶对称矩阵 A 的三个特征值为"),
                                       elements("LabzhT44", 0, 9), boxesOf(44, 0, 9));
    solution(s, 44);
    hiddenKeys(s, 44, 0, 20);
  });

  // 45. The range of a that makes the form positive definite (its fourth
  // label is the fixed "+ 2a"), the box under the form.
  problem(45, [](shell::Sheet& s) {
    const QStringList coefficients = elements("LabzhT45", 0, 6);
    chapters::positiveDefiniteStatement(s, QStringLiteral("设　f ="),
                                        {coefficients[0], coefficients[1], coefficients[2], coefficients[4],
                                         coefficients[5]},
                                        {{}, {}, {}, {}, {}, {}, {}, coefficients[3]});
    solution(s, 45);
    s.line();
    s.answer(boxOf(45), kRangeBox);
    hiddenKeys(s, 45, 0, 9);
  });
}

}  // namespace zh
