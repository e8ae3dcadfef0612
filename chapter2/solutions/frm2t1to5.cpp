// Worked solutions of the true/false problems 1 to 5.
#include <array>

#include "chapter2/paper/ch2paper.h"
#include "chapter2/solutions/ch2solution.h"
#include "chapter2/solutions/frm2t1to8.h"
#include "chapters/names.h"
#include "platform/formula/matrix_box.h"
#include "platform/twips.h"

namespace ch2::sol {
namespace frm2t1to5 {
namespace {

using chapters::qText;
using shell::blankLedNumber;
using shell::plainNumber;

// The argument says whether the problem's statement holds, so callers pass the tested property
// itself and not the student's answer.
QString verdict(bool right) { return right ? QStringLiteral("正确.") : QStringLiteral("不正确."); }

// Whether A + B or AB is defined for the shapes shown.
class Frm2T1 : public Ch2Solution {
 public:
  Frm2T1() : Ch2Solution(QStringLiteral("Frm2T1"), QStringLiteral("第1题解答"), 11040, 2880) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    text(QStringLiteral("两个矩阵 A 和 B 相加，要求它们是同型矩阵，即 A 的行数 ＝ B 的行数，A 的列数 ＝ B 的列"), kLeft,
         kTop);
    text(QStringLiteral("数；"), kLeft, kTop + kStep);
    text(QStringLiteral("两个矩阵 A 和 B 相乘，如 A 左乘 B，即 AB 要求 A 的列数 ＝ B 的行数，如 A 右乘 B ，即"), kLeft,
         kTop + 2 * kStep);
    text(QStringLiteral("BA，则要求 B 的列数 ＝ A 的行数。"), kLeft, kTop + 3 * kStep);
    const T1Input& in = input<T1Input>();
    // A is m×n and B is p×q, the order in which the two shape texts below use them.
    const auto [m, n, p, q] = in.shape;
    const QString op = qText(t1OperationText(in.sum));
    // The flag in.sum picks both the operation text and the key, so the sentence and its verdict
    // speak of the same operation. By the rule stated above, a 2×3 and a 3×4 matrix can be
    // multiplied, since 3 = 3, but not added.
    const bool defined = t1Key(in.shape, in.sum) == "1";
    auto row = line(kLeft, kTop + 4 * kStep);
    row.text(QStringLiteral("在本题中，A 是"));
    row.gap(60).text(qText(t1ShapeText(m, n)));
    row.text(QStringLiteral("，B 是"));
    row.gap(60).text(qText(t1ShapeText(p, q)));
    row.text(QStringLiteral("，故") + QStringLiteral(" ") + op + QStringLiteral(" ") +
             (defined ? QStringLiteral("有意义.") : QStringLiteral("无意义.")));
  }
};

// AB = O gives B = O exactly when A is invertible.
class Frm2T2 : public Ch2Solution {
 public:
  Frm2T2() : Ch2Solution(QStringLiteral("Frm2T2"), QStringLiteral("第2题解答"), 10800, 3000) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    text(QStringLiteral("矩阵的乘法不满足消去律，由 AB＝O 一般推不出 A＝O 或 B＝O。但若 A 可逆，"), kLeft, kTop);
    text(QStringLiteral("则在 AB＝O 的两边左乘 A 的逆矩阵，即得 B＝O。"), kLeft, kTop + kStep);

    const std::array<long long, 4>& a = input<T2Input>().a;
    QStringList entries;
    for (long long x : a) entries << plainNumber(x);
    // The entries are stored row by row, so {1, 2, 2, 4} gives 4 - 4 = 0, a singular matrix.
    const long long det = a[0] * a[3] - a[2] * a[1];
    // The verdict comes from t2Key while the determinant shown is computed here. The sentence is
    // consistent only as long as the key is "1" exactly when det is nonzero.
    const bool invertible = t2Key(a) == "1";

    // The extra 240 twips make room for the matrix, which is taller than a text line: 300 + 960 +
    // 240 = 1500.
    const double top = kTop + 2 * kStep + 240;
    auto row = line(kLeft, top);
    row.text(QStringLiteral("在本题中，A＝"));
    row.matrix(vb::arrayNames(QStringLiteral("Label2"), 0, 4), 2, 2, fx::BracketKind::Round, entries);
    row.text(QStringLiteral("，A 的行列式 ｜A｜＝"));
    // The same four entries are drawn a second time between bars, under Label2(4) to Label2(7), so
    // that the names do not clash with the first matrix.
    row.matrix(vb::arrayNames(QStringLiteral("Label2"), 4, 4), 2, 2, fx::BracketKind::Bars, entries);
    row.text(QStringLiteral(" = ") + blankLedNumber(det));
    row.text(invertible ? QStringLiteral("，故 A 可逆.") : QStringLiteral("，故 A 不可逆."));
    auto last = line(kLeft, top + 2 * kStep - 120);
    last.text(QStringLiteral("因此结论"));
    // The conclusion B = O holds just when A can be cancelled from the left, so the invertible
    // flag serves directly as the verdict.
    last.text(verdict(invertible));
  }
};

// The order law of transposes and inverses of a product. Also bank problem 3.
class Frm2T3 : public Ch2Solution {
 public:
  // The last argument is the bank problem number; windows that serve no bank problem leave it out.
  Frm2T3() : Ch2Solution(QStringLiteral("Frm2T3"), QStringLiteral("第3题解答"), 10080, 2760, 3) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    text(QStringLiteral("两个矩阵相乘有以下性质："), kLeft, kTop);
    auto first = line(kLeft + 360, kTop + kStep);
    first.text(QStringLiteral("（1）对任意矩阵 A、B，只要乘积 AB 有意义，就有"));
    first.formula(QStringLiteral("(AB)^T = B^TA^T"));
    first.text(QStringLiteral("；"));
    auto second = line(kLeft + 360, kTop + 2 * kStep);
    second.text(QStringLiteral("（2）若 A、B 是同阶可逆方阵，则 AB 也可逆，且"));
    second.formula(QStringLiteral("(AB)^{-1} = B^{-1}A^{-1}"));
    second.text(QStringLiteral("。"));
    text(QStringLiteral("即乘积的转置（逆）等于因子的转置（逆）按相反次序的乘积。"), kLeft, kTop + 3 * kStep);
    // Fixes the running label index, so the numbers of the labels in the last row do not depend on
    // how many pieces the lines above create.
    setNextIndex(9);
    auto row = line(kLeft, kTop + 4 * kStep);
    row.text(QStringLiteral("故本题的结论"));
    // The flag bFirst is the only thing that varies in this problem; the explanation above is the
    // same for each drawing.
    row.text(verdict(t3Key(input<T3Input>().bFirst) == "1"));
  }
};

// Only square matrices have determinants. Also bank problem 4.
class Frm2T4 : public Ch2Solution {
 public:
  Frm2T4() : Ch2Solution(QStringLiteral("Frm2T4"), QStringLiteral("第4题解答"), 11400, 3240, 4) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    text(QStringLiteral("只有方阵才有行列式。两个非方阵的乘积可能是方阵，例如"), kLeft, kTop);
    text(QStringLiteral("A 是 2*3 矩阵，B 是 3*2 矩阵，则 |A|、|B| 都没有意义，而 AB 是 2 阶方阵，|AB| 有意义。"),
         kLeft + 360, kTop + kStep);
    text(QStringLiteral("若 A、B 是同阶方阵，则"), kLeft, kTop + 2 * kStep);
    text(QStringLiteral("|AB| = |BA| = |A||B|。"), kLeft + 360, kTop + 3 * kStep);
    // A is d[0]×d[1] and B is d[2]×d[3].
    const std::array<int, 4>& d = input<T4Input>().shape;
    // One flag is enough for both factors. When AB is defined and square, d[1] = d[2] and d[0] =
    // d[3], so A square forces B square of the same order. With {2, 3, 3, 2}, AB is 2×2 but
    // neither factor has a determinant.
    const bool square = t4Key(d) == "1";
    auto row = line(kLeft, kTop + 4 * kStep);
    row.text(QStringLiteral("在本题中，A 是"));
    row.gap(60).text(qText(t4ShapeText(d[0], d[1])) + QStringLiteral(" 矩阵，"));
    row.text(QStringLiteral("B 是"));
    row.gap(60).text(qText(t4ShapeText(d[2], d[3])) + QStringLiteral(" 矩阵，"));
    // This is stated without a test, so the input must describe a product that exists and is
    // square.
    row.text(QStringLiteral("|AB| 有意义，"));
    auto last = line(kLeft, kTop + 5 * kStep);
    last.text(square ? QStringLiteral("且 |A|、|B| 也都有意义，故结论") : QStringLiteral("但 |A|、|B| 都没意义，故结论"));
    last.text(verdict(square));
  }
};

// The determinant of an antisymmetric matrix of odd order is 0.
class Frm2t5 : public Ch2Solution {
 public:
  Frm2t5() : Ch2Solution(QStringLiteral("Frm2t5"), QStringLiteral("第5题解答"), 10080, 3720) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    auto first = line(kLeft, kTop);
    first.text(QStringLiteral("若方阵 A 满足"));
    first.formula(QStringLiteral("A^T = A"));
    first.text(QStringLiteral("，则称 A 为对称矩阵；若 A 满足"));
    first.formula(QStringLiteral("A^T = -A"));
    first.text(QStringLiteral("，则称 A 为反对称矩阵。"));
    auto second = line(kLeft, kTop + kStep);
    second.text(QStringLiteral("设 A 是 n 阶反对称矩阵，则"));
    second.formula(QStringLiteral("|A| = |A^T| = |-A| = (-1)^n|A|"));
    second.text(QStringLiteral("。"));
    auto third = line(kLeft, kTop + 2 * kStep);
    third.text(QStringLiteral("当 n 为奇数时，"));
    third.formula(QStringLiteral("|A| = -|A|"));
    third.text(QStringLiteral("，故"));
    third.formula(QStringLiteral("|A| = 0"));
    third.text(QStringLiteral("；"));
    auto fourth = line(kLeft, kTop + 3 * kStep);
    fourth.text(QStringLiteral("当 n 为偶数时，"));
    fourth.formula(QStringLiteral("|A| = |A|"));
    fourth.text(QStringLiteral("，|A| 不一定等于 0。"));
    // The general explanation above is fixed text; from here on the labels depend on the drawn
    // order and are numbered from 20.
    setNextIndex(20);
    const int order = input<T5Input>().order;
    // For order 3 the factor (-1)^3 turns the identity into |A| = -|A|, which forces 0. An even
    // order gives no such condition: the antisymmetric matrix with rows (0, 1) and (-1, 0) has
    // determinant 1.
    const bool odd = t5Key(order) == "1";
    auto row = line(kLeft, kTop + 4 * kStep + 120);
    row.text(QStringLiteral("在本题中，A 的阶数是"));
    row.text(blankLedNumber(order));
    row.text(odd ? QStringLiteral("，是奇数，故结论") : QStringLiteral("，是偶数，故结论"));
    row.text(verdict(odd));
  }
};

}  // namespace
}  // namespace frm2t1to5

// Each string equals the form name that the class passes to its base constructor, so the two must
// be changed together. This includes the lower-case t of Frm2t5.
void registerTrueFalse() {
  vb::registerFormClass<frm2t1to5::Frm2T1>(QStringLiteral("Frm2T1"));
  vb::registerFormClass<frm2t1to5::Frm2T2>(QStringLiteral("Frm2T2"));
  vb::registerFormClass<frm2t1to5::Frm2T3>(QStringLiteral("Frm2T3"));
  vb::registerFormClass<frm2t1to5::Frm2T4>(QStringLiteral("Frm2T4"));
  vb::registerFormClass<frm2t1to5::Frm2t5>(QStringLiteral("Frm2t5"));
}

}  // namespace ch2::sol
