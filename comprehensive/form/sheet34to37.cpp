// Bank problems 34 to 37 on the sheet: chapter 3's problems 11, 12, 14 and
// 15 as that sheet sets them, each after its running number, with the bank's
// labels and boxes.
#include "chapters/names.h"
#include "chapters/statements.h"
#include "comprehensive/form/frmzonghe.h"

namespace zh {
// Named, not anonymous: the family files share a unity batch.
namespace sheet34to37 {

using chapters::elements;

constexpr double kEntryBox = 975;      // "-11/14", an entry of 34's reduced form
constexpr double kRankBox = 615;
constexpr double kMatrixBox = 1215;    // "-125/213", an entry of 36's X
constexpr double kSolutionBox = 1095;  // "-23/17", a component in 37

// The hidden key labels LabzhT<k>Jd(0 .. count - 1).
void hiddenKeys(shell::Sheet& s, int k, int count) {
  for (int i = 0; i < count; ++i) s.hidden(vb::arrayName(QStringLiteral("LabzhT%1Jd").arg(k), i));
}

}  // namespace sheet34to37

void Frmzonghe::buildBank34to37() {
  using namespace sheet34to37;

  // 34. The reduced row echelon form.
  problem(34, [](shell::Sheet& s) {
    chapters::reducedFormStatement(s, QStringLiteral("已知 A＝"), elements("LabzhT34", 0, 12),
                                   boxesOf(34, 0, 12), kEntryBox);
    solution(s, 34);
    hiddenKeys(s, 34, 12);
  });

  // 35. The rank; the keys hold the echelon form the solution shows.
  problem(35, [](shell::Sheet& s) {
    chapters::matrixRankStatement(s, QStringLiteral("已知 A＝"), elements("LabzhT35", 0, 20));
    s.answer(boxOf(35), kRankBox);
    solution(s, 35);
    hiddenKeys(s, 35, 21);
  });

  // 36. AX = B by row reduction.
  problem(36, [](shell::Sheet& s) {
    s.text(QStringLiteral("求解矩阵方程"));
    s.line();
    chapters::matrixEquation3Statement(s, elements("LabzhT36", 0, 9), elements("LabzhT36", 9, 6),
                                       boxesOf(36, 0, 6), kMatrixBox);
    solution(s, 36);
    hiddenKeys(s, 36, 6);
  });

  // 37. The general solution; the keys hold the basis, the particular
  // solution and the augmented matrix.
  problem(37, [](shell::Sheet& s) {
    s.text(QStringLiteral("求解方程组"));
    s.line();
    chapters::generalSolutionStatement(s, elements("LabzhT37", 0, 3), boxesOf(37, 0, 12),
                                       kSolutionBox);
    solution(s, 37);
    hiddenKeys(s, 37, 27);
  });
}

}  // namespace zh
