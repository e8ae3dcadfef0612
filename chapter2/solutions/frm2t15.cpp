// Frm2T15: |A^k| of the block-diagonal matrix A = diag(C, D) as
// (|C||D|)^k.
#include "chapter2/paper/ch2paper.h"
#include "chapter2/solutions/solutions12to15.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch2::sol12 {
namespace frm2t15 {
namespace {

using chapters::label1;
using chapters::labels1;
using shell::plainNumber;

// Form_Load builds the window top to bottom in three rows: the split of A into blocks, the
// determinant of A, then its k-th power. The Label1 indices run without a break from 0 to 58
// across these rows, so an extra label shifts every later index and the value given to
// setNextIndex.
class Frm2T15 : public Ch2Solution {
 public:
  Frm2T15() : Ch2Solution(QStringLiteral("Frm2T15"), QStringLiteral("第15题解答"), 11520, 4440) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    const T15Input& in = input<T15Input>();
    const std::array<long long, 4>& c = in.c;
    const std::array<long long, 4>& d = in.d;
    const QString k = plainNumber(in.k);
    // All 16 cells start as "0"; the loop below overwrites the two diagonal blocks, which leaves
    // the O blocks as zeros.
    QStringList a;
    for (int i = 0; i < 16; ++i) a << QStringLiteral("0");
    // Row-major positions in the 4×4 matrix, 4 * row + column. C fills rows and columns 0 and 1, D
    // rows and columns 2 and 3, so d[2] goes to row 3, column 2, which is cell 14.
    const int cAt[] = {0, 1, 4, 5}, dAt[] = {10, 11, 14, 15};
    QStringList cs, ds;
    for (int i = 0; i < 4; ++i) {
      a[cAt[i]] = plainNumber(c[i]);
      a[dAt[i]] = plainNumber(d[i]);
      cs << plainNumber(c[i]);
      ds << plainNumber(d[i]);
    }

    auto l0 = line(kLeft, 600);
    l0.text(label1(0), QStringLiteral("将矩阵分块："));
    l0.text(label1(1), QStringLiteral("A＝"));
    l0.matrix(labels1(2, 16), 4, 4, fx::BracketKind::Round, a);
    l0.text(label1(18), QStringLiteral("＝"));
    l0.matrix(labels1(19, 4), 2, 2, fx::BracketKind::Round,
              {QStringLiteral("C"), QStringLiteral("O"), QStringLiteral("O"), QStringLiteral("D")});
    l0.text(label1(23), QStringLiteral("，其中"));
    l0.gap(120);
    l0.text(label1(24), QStringLiteral("C＝"));
    l0.matrix(labels1(25, 4), 2, 2, fx::BracketKind::Round, cs);
    l0.text(label1(29), QStringLiteral("，"));
    l0.text(label1(30), QStringLiteral("D＝"));
    l0.matrix(labels1(31, 4), 2, 2, fx::BracketKind::Round, ds);
    l0.text(label1(35), QStringLiteral("。"));

    text(label1(36), QStringLiteral("由分块对角矩阵的行列式等于其对角块的行列式之积，得"), kLeft, 1680);
    // Both blocks are stored row by row, so c = {1, 2, 3, 4} gives 1 * 4 - 2 * 3 = -2.
    const long long detC = c[0] * c[3] - c[1] * c[2], detD = d[0] * d[3] - d[1] * d[2];
    auto l1 = line(kLeft, 2520);
    l1.text(label1(37), QStringLiteral("|A|＝"));
    l1.matrix(labels1(38, 4), 2, 2, fx::BracketKind::Bars,
              {QStringLiteral("C"), QStringLiteral("O"), QStringLiteral("O"), QStringLiteral("D")});
    l1.text(label1(42), QStringLiteral("＝|C||D|＝"));
    l1.matrix(labels1(43, 4), 2, 2, fx::BracketKind::Bars, cs);
    l1.gap(60);
    l1.matrix(labels1(47, 4), 2, 2, fx::BracketKind::Bars, ds);
    l1.text(label1(51), QStringLiteral("＝"));
    l1.text(label1(52), plainNumber(detC * detD));
    l1.text(label1(53), QStringLiteral("，"));

    auto l2 = line(kLeft, 3480);
    l2.text(label1(54), QStringLiteral("所以　|A"));
    l2.script(QStringLiteral("Label2(0)"), k, -60);
    l2.text(label1(55), QStringLiteral("|＝|A|"));
    l2.script(QStringLiteral("Label2(1)"), k, -60);
    l2.text(label1(56), QStringLiteral("＝"));
    // The parentheses keep a negative base readable: determinants -2 and 3 with k = 2 give
    // (-6)^{2}.
    l2.formula(QStringLiteral("(") + plainNumber(detC * detD) + QStringLiteral(")^{") + k + QStringLiteral("}"));
    l2.text(label1(57), QStringLiteral("＝"));
    // The final value comes from t15Key, which gets the same entries and the numeric exponent, not
    // from the product worked out above.
    l2.text(label1(58), plainNumber(t15Key(c, d, in.k)));
    setNextIndex(59);
  }
};

}  // namespace
}  // namespace frm2t15

void registerFrm2T15() { vb::registerFormClass<frm2t15::Frm2T15>(QStringLiteral("Frm2T15")); }

}  // namespace ch2::sol12
