// Frm2T12: the inverse of a 3x3 matrix through its adjugate. Also bank
// problem 31.
#include "chapter2/paper/ch2paper.h"
#include "platform/formula/formula_view.h"
#include "chapter2/solutions/solutions12to15.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch2::sol12 {
namespace frm2t12 {
namespace {

using chapters::label1;
using chapters::label2;
using chapters::labels1;
using chapters::qText;
using shell::plainNumber;

// Goes from the general rule to |A|, then the nine cofactors, and last the adjugate over |A|
// beside the finished inverse. The cofactors are worked out here, while the inverse comes from
// inverseKey.
class Frm2T12 : public Ch2Solution {
 public:
  Frm2T12() : Ch2Solution(QStringLiteral("Frm2T12"), QStringLiteral("第12题解答"), 13320, 8280, 31) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    const Matrix3& a = input<T12Input>().a;
    QStringList shown;
    for (long long x : a) shown << shell::blankLedNumber(x);

    // The rule.
    auto rule = line(kLeft, 300);
    rule.text(label1(0), QStringLiteral("设"));
    rule.formula(QStringLiteral("A=(a_{ij})"));
    rule.text(label1(1), QStringLiteral("为 n 阶方阵，若 |A| ≠ 0，则 A 可逆，其逆矩阵的计算公式如下"));
    auto formula = line(kLeft, 1500);
    formula.formula(QStringLiteral("A^{-1}=\\frac{1}{|A|}A^*\\,，"));
    formula.gap(120);
    formula.text(label1(2), QStringLiteral("其中"));
    formula.formula(QStringLiteral(
        "A^*=\\pmat{A_{11}&A_{21}&\\cdots&A_{n1}\\\\A_{12}&A_{22}&\\cdots&A_{n2}\\\\\\vdots&\\vdots&&\\vdots\\\\"
        "A_{1n}&A_{2n}&\\cdots&A_{nn}}"));
    formula.gap(120);
    formula.text(label1(3), QStringLiteral("称为矩阵 A 的伴随矩阵，"));
    formula.formula(QStringLiteral("A_{ij}"));
    formula.text(label1(4), QStringLiteral("为"));
    formula.formula(QStringLiteral("a_{ij}"));
    formula.text(label1(5), QStringLiteral("的代数余子式。"));

    // |A|.
    const long long d = det3(a);
    auto det = line(kLeft, 2760);
    det.text(label1(6), QStringLiteral("在本题中，|A|="));
    det.gap(60);
    det.matrix(labels1(7, 9), 3, 3, fx::BracketKind::Bars, shown);
    det.text(label1(16), QStringLiteral(" = ") + plainNumber(d));
    // The "≠ 0" is fixed text and d is not tested, so the input must hold a matrix with a nonzero
    // determinant.
    det.text(label1(17), QStringLiteral("≠ 0，所以可逆。下面计算代数余子式："));

    // The nine cofactors, a 3 x 3 grid of small determinants.
    long long adj[3][3] = {};
    const double columns[3] = {kLeft, 4680, 9000};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        // Numbers the cofactors 0 to 8 by rows. Each takes four label names from 18 + 4k, so the
        // last ends at 53 and the closing line can start at 54.
        const int k = 3 * i + j;
        QStringList minor;
        long long m[4];
        int n = 0;
        for (int r = 0; r < 3; ++r)
          for (int c = 0; c < 3; ++c)
            if (r != i && c != j) {
              // Skipping row i and column j leaves the four entries by rows, so m[0]·m[3] -
              // m[1]·m[2] is the minor.
              m[n++] = a[3 * r + c];
              minor << plainNumber(a[3 * r + c]);
            }
        // For A with rows (2 0 1), (1 3 2), (0 1 1) and i = 0, j = 1 the minor is 1·1 - 2·0 = 1; i
        // + j is odd, so the cofactor is -1.
        const long long cof = (m[0] * m[3] - m[1] * m[2]) * ((i + j) % 2 == 0 ? 1 : -1);
        // Stored with the indices swapped, since the adjugate is the transpose of the cofactor
        // matrix; adj can then be printed by rows as it stands.
        adj[j][i] = cof;
        auto cell = line(columns[j], 3900 + 900 * i);
        // The formula counts rows and columns from 1. Each arg() call replaces both places of its
        // marker.
        cell.formula(QStringLiteral("A_{%1%2}=(-1)^{%1+%2}").arg(i + 1).arg(j + 1));
        cell.gap(60);
        cell.matrix(labels1(18 + 4 * k, 4), 2, 2, fx::BracketKind::Bars, minor);
        cell.text(label2(k), QStringLiteral(" = ") + plainNumber(cof));
      }

    // A^-1 = adj / |A|, the key of the problem.
    QStringList adjText, inverse;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) adjText << plainNumber(adj[i][j]);
    const auto key = inverseKey(a);
    // When inverseKey gives no value the nine cells stay blank, so the matrix still gets the nine
    // texts it has names for.
    for (int k = 0; k < 9; ++k) inverse << (key ? qText((*key)[k]) : QString());
    auto result = line(kLeft, 7200);
    result.text(label1(54), QStringLiteral("所以"));
    result.formula(QStringLiteral("A^{-1}="));
    fraction(this, result, label1(55), QStringLiteral("1"), label1(56), plainNumber(d));
    result.matrix(labels1(57, 9), 3, 3, fx::BracketKind::Round, adjText);
    result.gap(60);
    result.text(label1(66), QStringLiteral("＝"));
    result.gap(60);
    result.matrix(labels1(67, 9), 3, 3, fx::BracketKind::Round, inverse);
    // One past the last name used above, 75.
    setNextIndex(76);
  }
};

}  // namespace
}  // namespace frm2t12

void registerFrm2T12() { vb::registerFormClass<frm2t12::Frm2T12>(QStringLiteral("Frm2T12")); }

}  // namespace ch2::sol12
