// Worked solution of problem 7: the determinant of a matrix is the product
// of its eigenvalues.
#include <QStringList>

#include "platform/formula/formula_view.h"
#include "chapter5/solutions/solutions6to10.h"
#include "chapters/names.h"

namespace ch5 {
namespace frm5t7 {
namespace {

using chapters::element;
using chapters::label1;
using chapters::qText;
using namespace t6to10;

// States two rules on eigenvalues, then uses the second to work out |A| from the three drawn ones.
// The same lambda array gives the displayed list, the factors of the product and the key, so a
// change to how t7Shown separates its values also affects the split in Form_Load.
class Frm5T7 : public Ch5Solution {
 public:
  Frm5T7() : Ch5Solution(QStringLiteral("Frm5T7"), QStringLiteral("第7题解答"), 8400, 2400) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    setNextIndex(9);  // punctuation after the numbered labels
    const std::array<int, 3>& lambda = input<T7Input>().lambda;
    const QString list = qText(t7Shown(lambda));
    // A negative factor stands in parentheses.
    QStringList factors = list.split(QLatin1Char(','));
    // For the list "2,-1,3" the joined product reads 2 * (-1) * 3. The sign is tested on a trimmed
    // copy, so a space after a comma does not hide it.
    for (QString& e : factors)
      if (e.trimmed().startsWith(QLatin1Char('-'))) e = QLatin1Char('(') + e + QLatin1Char(')');

    auto l0 = line(kLeft, row(0));
    l0.text(label1(0), QStringLiteral("设"));
    l0.formula(QStringLiteral("\\lambda_1,\\lambda_2,\\cdots,\\lambda_n"))->setObjectName(element("OLE1", 0));
    l0.text(label1(1), QStringLiteral("是 n 阶矩阵 A 的 n 个特征值，则有"));
    auto l1 = line(kLeft + 480, row(1) + 60);
    // Both rules share one formula and carry their numbers inside it. The line on this problem
    // cites (2), so renumbering here means changing that text too.
    l1.formula(QStringLiteral("(1)\\ \\lambda_1+\\lambda_2+\\cdots+\\lambda_n=a_{11}+a_{22}+\\cdots+a_{nn}；\\quad"
                              "(2)\\ \\lambda_1\\lambda_2\\cdots\\lambda_n=|A|。"))
        ->setObjectName(element("OLE1", 1));

    auto l2 = line(kLeft, row(2) + 180);
    l2.text(label1(2), QStringLiteral("在本题中，3 阶矩阵 A 的三个特征值为"));
    l2.text(label1(3), list);
    l2.gap(40).text(label1(4), QStringLiteral("，由 (2) 可得"));

    auto l3 = line(kLeft + 480, row(3) + 180);
    l3.text(label1(5), QStringLiteral("|A| ="));
    l3.gap(100).text(label1(6), factors.join(QStringLiteral(" * ")));
    l3.gap(100).text(label1(7), QStringLiteral(" ="));
    // The value comes from the key function, not from multiplying the factors shown.
    l3.gap(100).text(label1(8), qText(t7Key(lambda)));
    l3.text(QStringLiteral("。"));
    fitToContent();
  }
};

}  // namespace
}  // namespace frm5t7

void registerFrm5T7() { vb::registerFormClass<frm5t7::Frm5T7>(QStringLiteral("Frm5T7")); }

}  // namespace ch5
