// Worked solution of problem 14: the sum of the minors of one row; its key
// is kept in a hidden label of the sheet.
#include "platform/formula/formula_view.h"
#include "chapter1/solutions/solution_common.h"
#include "platform/twips.h"

namespace ch1::sol {
namespace frm1t14 {

// The sum of the minors of row k as a determinant with the signs in row k.
class Frm1T14 : public Ch1Solution {
 public:
  Frm1T14() : Ch1Solution(QStringLiteral("Frm1T14"), QStringLiteral("第14题解答"), 12120, 9240) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    auto head = line(kLeft, kFirstTop);
    head.text(QStringLiteral("本题要用到以下两个知识点："));
    head.text(QStringLiteral("(1) 余子式和代数余子式的定义；"));
    head.gap(120);
    head.text(QStringLiteral("(2) 行列式按行（列）展开法则。"));
    text(QStringLiteral("由此，本题有两种求解方法，一是直接求出四个余子式的和；二是利用展开法则构造一个新的四阶行列式。"), kLeft,
         kFirstTop + kLineStep);
    text(QStringLiteral("构造方法如下："), kLeft, kFirstTop + 2 * kLineStep);
    const QString r1 = QStringLiteral(R"(a_{11}&a_{12}&a_{13}&a_{14}\\)");
    const QString r2 = QStringLiteral(R"(a_{21}&a_{22}&a_{23}&a_{24}\\)");
    const QString r34 = QStringLiteral(R"(a_{31}&a_{32}&a_{33}&a_{34}\\a_{41}&a_{42}&a_{43}&a_{44})");
    auto given = line(kLeft, 2520);
    given.text(QStringLiteral("设行列式为"));
    given.formula(QStringLiteral(R"(D = \vmat{)") + r1 + r2 + r34 + QStringLiteral("}"));
    given.text(QStringLiteral("，则第 2 行的四个元素的余子式之和"));
    line(1200, 4560).formula(QStringLiteral(R"(M_{21}+M_{22}+M_{23}+M_{24} = -A_{21}+A_{22}-A_{23}+A_{24} = \vmat{)") + r1 +
                             QStringLiteral(R"(-1&1&-1&1\\)") + r34 + QStringLiteral("}"));

    const T14Input& in = input<T14Input>();
    const QString k = plainNumber(in.k);
    auto app = line(kLeft, 6360);
    app.text(QStringLiteral("所以本题第"));
    app.text(k);
    app.text(QStringLiteral("行的四个元素的余子式之和所构造的行列式为"));

    // The given matrix with row k replaced by the signs (-1)^(k+j).
    QStringList entries = cellTexts(in.m, 1, 4, &blankLedNumber);
    const int row = in.k;
    if (row >= 1 && row <= 4)
      for (int j = 1; j <= 4; ++j) entries[4 * (row - 1) + (j - 1)] = (row + j) % 2 == 0 ? QStringLiteral("1") : QStringLiteral("-1");
    cells(QStringLiteral("Label1"), 10, 4, 4, entries, {3360, 3960, 4560, 5160}, {7320, 7800, 8280, 8760}, 375, 240);
    // The bars stand as far from the first and the last column.
    vline(3240, 7200, 9100);
    vline(5655, 7200, 9100);
    setNextIndex(26);
    auto value = line(5800, 8040);
    value.text(QStringLiteral("＝"));
    value.text(QString::fromStdString(t14Key(in.m, in.k)));
  }
};

}  // namespace frm1t14

void registerFrm1T14() { vb::registerFormClass<frm1t14::Frm1T14>(QStringLiteral("Frm1T14")); }

}  // namespace ch1::sol
