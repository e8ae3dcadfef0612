// Bank problems 17 to 21 on the sheet: chapter 1's problems 6, 8 and 10 and
// chapter 2's problems 7 and 9 as those sheets set them, each after its
// running number, with the bank's labels.
#include "chapters/names.h"
#include "chapters/statements.h"
#include "comprehensive/form/frmzonghe.h"

namespace zh {
// Named, not anonymous: the family files share a unity batch.
namespace sheet17to21 {

using chapters::element;
using chapters::elements;

constexpr double kShortBox = 615;      // "28", "+"
constexpr double kNumberBox = 855;     // "833"
constexpr double kLongBox = 1215;      // "-59049", "-81/2"
constexpr double kFractionBox = 1095;  // "-81/65"

// The one box of 17 to 20 ends the statement; the key stays hidden.
void boxAndKey(shell::Sheet& s, int k, double width) {
  s.answer(boxOf(k), width);
  solution(s, k);
  s.hidden(QStringLiteral("LabzhT%1Jd").arg(k));
}

}  // namespace sheet17to21

void Frmzonghe::buildBank17to21() {
  using namespace sheet17to21;

  // 17. The inversion number of a permutation.
  problem(17, [](shell::Sheet& s) {
    s.text(QStringLiteral("排列"));
    s.param(QStringLiteral("LabzhT17"));
    s.text(QStringLiteral("的逆序数为"));
    boxAndKey(s, 17, kShortBox);
  });

  // 18. The sign of a term of a 3rd-order determinant.
  problem(18, [](shell::Sheet& s) {
    chapters::termSignStatement(s, QStringLiteral("3 阶行列式 D = det(a"), elements("LabzhT18", 0, 3));
    boxAndKey(s, 18, kShortBox);
  });

  // 19. b on the diagonal, a elsewhere.
  problem(19, [](shell::Sheet& s) {
    s.text(QStringLiteral("行列式"));
    s.grid(QString(), 3, 3, true, elements("LabzhT19", 0, 9));
    s.text(QStringLiteral("="));
    boxAndKey(s, 19, kNumberBox);
  });

  // 20. |dA⁻¹| or |dA*| from the order and |A|.
  problem(20, [](shell::Sheet& s) {
    chapters::scaledInverseStatement(s, QStringLiteral("设 A 为"), elements("LabzhT20", 0, 4));
    boxAndKey(s, 20, kLongBox);
  });

  // 21. AX = B, X in four boxes.
  problem(21, [](shell::Sheet& s) {
    chapters::matrixEquationStatement(s, QStringLiteral("设 "), elements("LabzhT21", 0, 4), elements("LabzhT21", 4, 4),
                                      boxesOf(21, 0, 4), kFractionBox);
    solution(s, 21);
    for (int i = 0; i < 4; ++i) s.hidden(element("LabzhT21Jd", i));
  });
}

}  // namespace zh
