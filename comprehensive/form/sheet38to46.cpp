// Bank problems 38, 39, 40 and 46 on the sheet: chapter 4's problems 11,
// 12, 13 and 15 as that sheet sets them, each after its running number,
// with the bank's labels and boxes. 38 also names the matrix's columns.
#include "chapter4/form/form40.h"
#include "chapters/names.h"
#include "chapters/statements.h"
#include "comprehensive/form/frmzonghe.h"

namespace zh {
// Named, not anonymous: the family files share a unity batch.
namespace sheet38to46 {

using chapters::elements;

// LabzhT<k>Jd(0 .. count - 1).
void hiddenKeys(shell::Sheet& s, int k, int count) {
  for (int i = 0; i < count; ++i) s.hidden(vb::arrayName(QStringLiteral("LabzhT%1Jd").arg(k), i));
}

}  // namespace sheet38to46

void Frmzonghe::buildBank38to46() {
  using namespace sheet38to46;

  // 38. Rank, a maximal independent set and the other columns by it.
  problem(38, [](shell::Sheet& s) {
    chapters::columnRankProblem(s, QStringLiteral("设 A＝"), elements("LabzhT38", 0, 20), boxesOf(38, 0, 32),
                                [&s] { solution(s, 38); },
                                QStringLiteral("=(\\alpha_1,\\,\\alpha_2,\\,\\alpha_3,\\,\\alpha_4,\\,\\alpha_5)"));
    // The rank and the pivot columns; those past the rank stay unwritten.
    hiddenKeys(s, 38, 33);
    ch4::greyByRank(s, boxesOf(38, 0, 32));
  });

  // 39. A basis of the solutions and a particular solution.
  problem(39, [](shell::Sheet& s) {
    chapters::solutionBasisProblem(s, QStringLiteral("设有线性方程组"), elements("LabzhT39", 0, 3),
                                   boxesOf(39, 0, 17), [&s] { solution(s, 39); });
    // 24..27 (a third basis vector) are never written and keep the design's caption.
    for (int i = 0; i < 32; ++i)
      s.hidden(vb::arrayName(QStringLiteral("LabzhT39Jd"), i), i >= 24 && i <= 27 ? QStringLiteral("Label6") : QString());
    ch4::greyByCount(s, boxesOf(39, 0, 17));
  });

  // 40. Coordinates in a basis.
  problem(40, [](shell::Sheet& s) {
    chapters::coordinatesProblem(s, QStringLiteral("设"), elements("LabzhT40", 0, 12), boxesOf(40, 0, 3),
                                 [&s] { solution(s, 40); });
    hiddenKeys(s, 40, 3);
  });
}

void Frmzonghe::buildBank46() {
  using namespace sheet38to46;

  // 46. When beta is a combination of alpha1, alpha2, alpha3(a), and how.
  problem(46, [](shell::Sheet& s) {
    chapters::representationProblem(s, QStringLiteral("设有向量组 A："), elements("LabzhT46", 0, 12),
                                    boxesOf(46, 0, 3), [&s] { solution(s, 46); });
    s.line();
    // The typing formats as typed: upright, every character as it is.
    s.formula(QStringLiteral("(注意：\"a = 1 且 b ≠ 2\" 的输入格式为 \\text{a=1 and b<>2}，"
                             "\"a = 1 或 b = 2\" 的输入格式为 \\text{a=1 or b=2})"));
    // u and v, the roots the conditions are made of.
    hiddenKeys(s, 46, 3);
  });
}

}  // namespace zh
