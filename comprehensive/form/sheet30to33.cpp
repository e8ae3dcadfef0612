// Bank problems 30 to 33 on the sheet: chapter 1's problem 11 and chapter
// 2's problems 12 to 14 as those sheets set them, each after its running
// number, with the bank's labels.
#include "chapters/names.h"
#include "chapters/statements.h"
#include "comprehensive/form/frmzonghe.h"

namespace zh {
// Named, not anonymous: the family files share a unity batch.
namespace sheet30to33 {

using chapters::element;
using chapters::elements;

constexpr double kShortBox = 615;        // "是"
constexpr double kNumberBox = 1215;      // "-160000"
constexpr double kFractionBox = 975;     // "-12/35"
constexpr double kExpressionBox = 2415;  // "-(A-12E)/11"

// LabzhT<k>Jd(0 .. count - 1).
void hiddenKeys(shell::Sheet& s, int k, int count) {
  for (int i = 0; i < count; ++i) s.hidden(vb::arrayName(QStringLiteral("LabzhT%1Jd").arg(k), i));
}

}  // namespace sheet30to33

void Frmzonghe::buildBank30to33() {
  using namespace sheet30to33;

  // 30. A 4th-order determinant.
  problem(30, [](shell::Sheet& s) {
    s.text(QStringLiteral("行列式"));
    s.grid(QString(), 4, 4, true, elements("LabzhT30", 0, 16));
    s.text(QStringLiteral("="));
    s.answer(boxOf(30), kNumberBox);
    solution(s, 30);
    s.hidden(QStringLiteral("LabzhT30Jd"));
  });

  // 31. The inverse of A.
  problem(31, [](shell::Sheet& s) {
    chapters::inverseStatement(s, QStringLiteral("已知 A＝"), elements("LabzhT31", 0, 9), boxesOf(31, 0, 9),
                               kFractionBox);
    solution(s, 31);
    hiddenKeys(s, 31, 9);
  });

  // 32. A from AB - B = A; LabzhT32(0) keeps the relation as the sheet sets it.
  problem(32, [](shell::Sheet& s) {
    chapters::matrixRelationStatement(s, QStringLiteral("已知方阵 A、B 满足"), elements("LabzhT32", 1, 9),
                                      boxesOf(32, 0, 9), kFractionBox, {QString(), element("LabzhT32", 0)});
    solution(s, 32);
    hiddenKeys(s, 32, 9);
  });

  // 33. Whether A + c1E is invertible, and its inverse as an expression.
  problem(33, [](shell::Sheet& s) {
    chapters::quadraticRelationStatement(s, QStringLiteral("设方阵 A 满足　A"), elements("LabzhT33", 0, 2));
    s.answer(boxOf(33), kShortBox);
    solution(s, 33);
    s.line();
    s.text(QStringLiteral("若可逆，其逆阵是"));
    s.answer(boxOf(33, 1), kExpressionBox);
    hiddenKeys(s, 33, 3);
  });
}

}  // namespace zh
