// Worked solution of problem 10 (and bank problem 19): the determinant with
// one value on the diagonal and another elsewhere; its key is kept in a
// hidden label of the sheet.
#include "platform/formula/formula_view.h"
#include "chapter1/solutions/solution_common.h"
#include "platform/twips.h"

namespace ch1::sol {
namespace frm1t10 {

// A formula whose box is centred on the height `middle`.
fx::FormulaView* centred(shell::SolutionFrame* f, const QString& markup, double left, double middle) {
  fx::FormulaView* v = f->formula(markup, left, 0);
  twips::setTop(v, middle - twips::height(v) / 2);
  return v;
}

// A caption written above and another below a pair of parallel lines: the
// "=" of a transformation step.
void transformation(shell::SolutionFrame* f, const QString& above, const QString& below, double left, double right,
                    double y1, double y2) {
  f->hline(y1, left, right);
  f->hline(y2, left, right);
  vb::Label* a = f->text(above, 0, 0);
  vb::Label* b = f->text(below, 0, 0);
  twips::move(a, (left + right - twips::width(a)) / 2, y1 - twips::height(a) - 30);
  twips::move(b, (left + right - twips::width(b)) / 2, y2 + 30);
}

// The determinant with a on the diagonal and b elsewhere. Also bank
// problem 19.
class Frm1T10 : public Ch1Solution {
 public:
  Frm1T10() : Ch1Solution(QStringLiteral("Frm1T10"), QStringLiteral("第10题解答"), 12045, 7125, 19) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    text(QStringLiteral("三阶行列式有以下几种常用的计算方法：1　对角线法则；2　展开式定理；3　化为三角行列"), kLeft, kFirstTop);
    text(QStringLiteral("式。在本题中，三阶行列式的元素只有两个，主对角线上的元素相同，其它元素也相同。故可以用"), kLeft,
         kFirstTop + kLineStep);
    text(QStringLiteral("上述的第三种方法。下面先计算与本题属于同一类型的 n 阶行列式。"), kLeft, kFirstTop + 2 * kLineStep);

    const QString rows = QStringLiteral(R"(b&a&b&\cdots&b\\b&b&a&\cdots&b\\\vdots&\vdots&\vdots&\ddots&\vdots\\b&b&b&\cdots&a)");
    centred(this, QStringLiteral(R"(\vmat{a&b&b&\cdots&b\\)") + rows + QStringLiteral("}"), kLeft, 2700);
    transformation(this, QStringLiteral("所有的行加到第一行"), QStringLiteral("并提出第一行的公因子"), 4560, 7080, 2640,
                   2760);
    centred(this, QStringLiteral(R"((a+(n-1)b)\vmat{1&1&1&\cdots&1\\)") + rows + QStringLiteral("}"), 7200, 2700);
    transformation(this, QStringLiteral("第一行乘以 -b 加到"), QStringLiteral("其它各行得"), kLeft, 2880, 4920, 5040);
    centred(this,
            QStringLiteral(R"((a+(n-1)b)\vmat{1&1&1&\cdots&1\\0&a-b&0&\cdots&0\\0&0&a-b&\cdots&0\\)"
                           R"(\vdots&\vdots&\vdots&\ddots&\vdots\\0&0&0&\cdots&a-b} = (a+(n-1)b)(a-b)^{n-1})"),
            3000, 4980);

    // The diagonal value a, the other value b and the key (a + 2b)(a - b)^2.
    const T10Input& in = input<T10Input>();
    const QString a = plainNumber(in.diagonal);
    const QString b = plainNumber(in.other);
    const QString value = plainNumber(t10Key(in.other, in.diagonal));
    setNextIndex(7);
    auto first = line(kLeft, 6180);
    first.text(QStringLiteral("在本题中，n = 3，a ="));
    first.text(a);
    first.text(QStringLiteral("，b ="));
    first.text(b);
    first.text(QStringLiteral("，代入上式计算得"));
    auto second = line(kLeft, 6660);
    second.text(QStringLiteral("D = "));
    second.text(value);
  }
};

}  // namespace frm1t10

void registerFrm1T10() { vb::registerFormClass<frm1t10::Frm1T10>(QStringLiteral("Frm1T10")); }

}  // namespace ch1::sol
