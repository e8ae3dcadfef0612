// Worked solution of problem 9 (and bank problem 21): X = A^-1 B.
#include <algorithm>
#include <array>

#include "algebra/algebra.h"
#include "answers/answer.h"
#include "chapter2/paper/ch2paper.h"
#include "chapter2/solutions/ch2solution.h"
#include "platform/formula/matrix_box.h"
#include "chapter2/solutions/solutions9to11.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch2 {
namespace frm2t9 {
namespace {

using chapters::labels1;
using chapters::qText;
using chapters::qTexts;
using shell::plainNumber;

constexpr double kLeft = 360;
constexpr double kGap = 120;  // between a matrix and its neighbours

// Form_Load prepares all the texts first and then lays out the rows. The determinant and the
// inverse are worked out here for display, while the entries of X come from t9Key.
class Frm2T9 : public Ch2Solution {
 public:
  Frm2T9() : Ch2Solution(QStringLiteral("Frm2T9"), QStringLiteral("第9题解答"), 12000, 3840, 21) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    const std::array<int, 8>& drawn = input<T9Input>().ab;
    // The drawn numbers are widened to 64 bits before any products are formed; the first four are
    // A, the last four B, row by row.
    std::array<long long, 8> ab;
    std::copy(drawn.begin(), drawn.end(), ab.begin());
    QStringList a, b;
    for (int i = 0; i < 4; ++i) {
      a << plainNumber(ab[i]);
      b << plainNumber(ab[4 + i]);
    }
    // A must be invertible: the text below states that the determinant is not 0, and the
    // reciprocal has no meaning otherwise.
    const long long det = ab[0] * ab[3] - ab[1] * ab[2];
    // The adjugate swaps the diagonal entries and negates the other two. For A = {1, 2, 3, 4} it
    // is {4, -2, -3, 1}.
    const long long adj[4] = {ab[3], -ab[1], -ab[2], ab[0]};
    // The reciprocal is kept as text with its sign in the numerator, so the denominator is
    // positive: a determinant of -2 gives "-1/2".
    const std::string f = det >= 1 ? "1/" + ans::plain(det) : "-1/" + ans::plain(-det);
    std::string inv[4];
    // Multiplying as fractions keeps the inverse exact. The example becomes {-2, 1, 3/2, -1/2}.
    for (int k = 0; k < 4; ++k) inv[k] = alg::fracMul(ans::blankLed(adj[k]), f);
    QStringList x;
    for (const std::string& e : t9Key(ab)) x << qText(e);

    auto l1 = line(kLeft, 300);
    l1.text(QStringLiteral("Label1(0)"),
            QStringLiteral("设 A、B 为已知矩阵，称等式　AX＝B　为关于 X 的矩阵方程。若 A 为可逆方阵，则该矩阵方程有惟"));
    auto l2 = line(kLeft, 780);
    l2.text(QStringLiteral("Label1(1)"), QStringLiteral("一解："));
    l2.formula(QStringLiteral("X=A^{-1}B。"));

    const double t3 = 1620;
    auto l3 = line(kLeft, t3);
    l3.text(QStringLiteral("Label1(2)"), QStringLiteral("在本题中，"));
    l3.text(QStringLiteral("Label1(3)"), QStringLiteral("A＝"));
    l3.matrix(labels1(6, 4), 2, 2, fx::BracketKind::Round, a);
    l3.gap(2 * kGap);
    l3.text(QStringLiteral("Label1(10)"), QStringLiteral("B＝"));
    l3.matrix(labels1(11, 4), 2, 2, fx::BracketKind::Round, b);
    l3.gap(2 * kGap);
    l3.text(QStringLiteral("Label1(15)"), QStringLiteral("且　|A|＝"));
    l3.matrix(labels1(16, 4), 2, 2, fx::BracketKind::Bars, a);
    vb::Label* value = l3.text(QStringLiteral("Label1(20)"), QStringLiteral(" = ") + plainNumber(det));
    text(QStringLiteral("Label1(21)"), QStringLiteral("≠0，可逆，所以"), twips::left(value) + twips::width(value) + 40,
         t3);

    const double t4 = 2820;
    auto l4 = line(kLeft, t4);
    l4.formula(QStringLiteral("X=A^{-1}B="));
    l4.gap(kGap);
    // The box is kept because the exponent's offset counts from the line's top: a box top at 2700
    // gives 2700 - 2820 - 60 = -180.
    fx::MatrixBox* m = l4.matrix(labels1(24, 4), 2, 2, fx::BracketKind::Round, a);
    // The exponent stands at the top right of the bracket.
    l4.script(QStringLiteral("Label2(0)"), QStringLiteral("-1"), twips::top(m) - t4 - 60);
    l4.gap(kGap / 2);
    l4.matrix(labels1(28, 4), 2, 2, fx::BracketKind::Round, b);
    l4.text(QStringLiteral("Label1(32)"), QStringLiteral("＝"));
    l4.matrix(labels1(33, 4), 2, 2, fx::BracketKind::Round, qTexts(inv, 4));
    l4.gap(kGap / 2);
    l4.matrix(labels1(37, 4), 2, 2, fx::BracketKind::Round, b);
    l4.text(QStringLiteral("Label1(41)"), QStringLiteral("＝"));
    l4.matrix(labels1(42, 4), 2, 2, fx::BracketKind::Round, x);
  }
};

}  // namespace
}  // namespace frm2t9

void registerFrm2T9() { vb::registerFormClass<frm2t9::Frm2T9>(QStringLiteral("Frm2T9")); }

}  // namespace ch2
