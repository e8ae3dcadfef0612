// Worked solution of problem 15: the values of a that give non-zero
// solutions; its keys are kept in hidden labels of the sheet.
#include "algebra/terms.h"
#include "platform/formula/formula_view.h"
#include "chapter1/solutions/solution_common.h"
#include "platform/twips.h"

namespace ch1::sol {
namespace frm1t15 {

// For which a the homogeneous system (A - aE)x = 0 has nonzero solutions.
class Frm1T15 : public Ch1Solution {
 public:
  Frm1T15() : Ch1Solution(QStringLiteral("Frm1T15"), QStringLiteral("第15题解答"), 11175, 6615) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    text(QStringLiteral("本题涉及的知识点如下："), kLeft, kFirstTop);
    text(QStringLiteral("(1) 如果齐次线性方程组的系数行列式 D ≠ 0，则它没有非零解；"), kLeft, kFirstTop + kLineStep);
    text(QStringLiteral("(2) 如果齐次线性方程组有非零解，则它的系数行列式必为零。"), kLeft, kFirstTop + 2 * kLineStep);

    const T15Input& in = input<T15Input>();
    QStringList equations;
    for (const std::string& e : t15Equations(in.a)) equations << QString::fromStdString(e);
    auto system = line(kLeft, 2400);
    system.text(QStringLiteral("在本题中，方程组为"));
    system.gap(600);
    system.matrix({QStringLiteral("Label94(1)"), QStringLiteral("Label95(1)"), QStringLiteral("Label96(1)")}, 3, 1,
                  fx::BracketKind::Brace, equations);
    text(QStringLiteral("系数行列式为"), kLeft, 3360);

    // A - aE: the entries of A with "-a" on the diagonal.
    QStringList names, entries;
    for (int m = 0; m < 9; ++m) {
      names << element("Label1", 5 + m);
      const std::string entry = plain(in.a[m / 3 + 1][m % 3 + 1]);
      entries << QString::fromStdString(m % 4 == 0 ? alg::combination({{entry, ""}, {"-1", "a"}}) : entry);
    }
    // The three values of a and the factors a - value.
    QString roots[3], factors[3];
    for (int i = 0; i < 3; ++i) {
      roots[i] = plainNumber(in.e[i + 1]);
      factors[i] = QString::fromStdString(alg::coefficient(-in.e[i + 1], false, false));
    }
    auto det = line(1800, 4380);
    det.formula(QStringLiteral("D = "));
    det.matrix(names, 3, 3, fx::BracketKind::Bars, entries);
    det.formula(QStringLiteral(" = "));
    setNextIndex(14);
    det.text(QStringLiteral("-(a") + factors[0] + QStringLiteral(")(a") + factors[1] + QStringLiteral(")(a") + factors[2] +
             QStringLiteral(")"));
    auto solved = line(kLeft, 5580);
    solved.text(QStringLiteral("令系数行列式 D = 0，解得"));
    solved.text(QStringLiteral("a = ") + roots[0] + QStringLiteral(" 或 a = ") + roots[1] + QStringLiteral(" 或 a = ") +
                roots[2] + QStringLiteral(" 。"));
  }
};

}  // namespace frm1t15

void registerFrm1T15() { vb::registerFormClass<frm1t15::Frm1T15>(QStringLiteral("Frm1T15")); }

}  // namespace ch1::sol
