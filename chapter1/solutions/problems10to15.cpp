// Worked solutions of problems 10, 14 and 15, whose keys the sheet keeps in
// hidden labels.
#include "algebra/terms.h"
#include "platform/formula/formula_view.h"
#include "chapter1/solutions/solution_common.h"
#include "platform/twips.h"

namespace ch1::sol::problems10to15 {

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

}  // namespace ch1::sol::problems10to15

namespace ch1::sol {

void registerProblems10to15() {
  using namespace problems10to15;
  vb::registerFormClass<Frm1T10>(QStringLiteral("Frm1T10"));
  vb::registerFormClass<Frm1T14>(QStringLiteral("Frm1T14"));
  vb::registerFormClass<Frm1T15>(QStringLiteral("Frm1T15"));
}

}  // namespace ch1::sol
