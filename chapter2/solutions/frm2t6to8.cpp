// Worked solutions of the fill-in problems 6 to 8.
#include <algorithm>
#include <cstdlib>

#include "chapter2/paper/ch2paper.h"
#include "chapter2/solutions/frm2t1to8.h"
#include "chapters/names.h"
#include "shell/line.h"
#include "platform/formula/matrix_box.h"
#include "platform/twips.h"

namespace ch2::sol {
namespace frm2t6to8 {
namespace {

using chapters::element;
using chapters::labels1;
using chapters::qText;
using shell::plainNumber;

// Equal matrices: x and y are the numbers facing them.
class Frm2T6 : public Ch2Solution {
 public:
  Frm2T6() : Ch2Solution(QStringLiteral("Frm2T6"), QStringLiteral("第6题解答"), 10560, 4080) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    auto first = line(kLeft, kTop);
    first.text(QStringLiteral("如果两个矩阵"));
    first.formula(QStringLiteral("A = (a_{ij})"));
    first.text(QStringLiteral("与"));
    first.formula(QStringLiteral("B = (b_{ij})"));
    first.text(QStringLiteral("都是 m×n 矩阵，并且它们的对应元素相等，即"));
    formula(QStringLiteral("a_{ij} = b_{ij}\\quad (i = 1, 2, \\cdots, m;\\ j = 1, 2, \\cdots, n)"), 2400, kTop + kStep);
    text(QStringLiteral("那末就称矩阵 A 与矩阵 B 相等，记作　　A = B ."), kLeft, kTop + 2 * kStep);
    text(QStringLiteral("在本题中，含有未知量的两个元素与另一个矩阵中的对应元素如下所示"), kLeft, kTop + 3 * kStep);

    const T6Input& in = input<T6Input>();
    QStringList entries;
    // The list must hold twelve texts: the first six are the left matrix row by row, the next six
    // the right one, as the two mid calls below split them.
    for (const std::string& e : t6Shown(in.a, in.x, in.y)) entries << qText(e);
    // key[0] is the value of x and key[1] that of y.
    const auto key = t6Key(in.a, in.x, in.y);
    auto row = line(2400, kTop + 5 * kStep - 120);
    row.matrix(vb::arrayNames(QStringLiteral("Label6"), 0, 6), 2, 3, fx::BracketKind::Round, entries.mid(0, 6));
    row.text(QStringLiteral(" = "));
    row.matrix(vb::arrayNames(QStringLiteral("Label6"), 6, 6), 2, 3, fx::BracketKind::Round, entries.mid(6, 6));
    // Each letter and the number it equals are shaded alike.
    for (int i = 0; i < 12; ++i) shade(i, vb::rgb(255, 255, 255));
    // in.x and in.y are cell positions from 0 to 5, and adding 6 gives the facing cell of the
    // other matrix. With x = 1 and y = 4, cells 1 and 7 get one colour, 10 and 4 the other. The
    // two positions must differ, or the second colour covers the first. The white pass has to come
    // before these calls.
    shade(in.x, vb::rgb(200, 200, 200));
    shade(in.x + 6, vb::rgb(200, 200, 200));
    shade(in.y + 6, vb::rgb(200, 200, 100));
    shade(in.y, vb::rgb(200, 200, 100));

    setNextIndex(9);
    auto last = line(kLeft, kTop + 7 * kStep - 120);
    last.text(QStringLiteral("因此，x = "));
    last.text(qText(key[0]));
    last.text(QStringLiteral("，y = "));
    last.text(qText(key[1]));
  }

 private:
  // Finds the cell by its object name, so the matrices must already have been created under the
  // Label6 names. An index without a widget is skipped silently.
  void shade(int i, const QColor& c) {
    if (QWidget* w = findChild<QWidget*>(element("Label6", i))) {
      vb::setBackColor(w, c);
    }
  }
};

// |k A^-1| = k^n / |A| and |k A*| = k^n |A|^(n-1). Also bank problem 20.
class Frm2T7 : public Ch2Solution {
 public:
  Frm2T7() : Ch2Solution(QStringLiteral("Frm2T7"), QStringLiteral("第7题解答"), 9600, 2880, 20) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    text(QStringLiteral("设 A 为 n 阶可逆方阵，k 为任意数，则有"), kLeft, kTop);
    formula(QStringLiteral("|kA| = k^n|A|,\\qquad |A^{-1}| = \\frac{1}{|A|},\\qquad |A^*| = |A|^{n-1}"), 1200,
            kTop + kStep);
    const double top = kTop + 3 * kStep;
    text(QStringLiteral("由此可得"), kLeft, top);

    const T7Input& in = input<T7Input>();
    // The sheet leaves a factor 1 unwritten and writes -1 as "-"; the
    // working writes both out.
    const QString written = qText(t7FactorText(in.k));
    const QString sup = qText(t7SuperscriptText(in.inverse));
    const QString factor = plainNumber(in.k);
    const long long det = in.det;
    const long long k = in.k;
    // The clamp bounds the powers. With |k| and |A| at most 9 in size and n at most 8, the largest
    // result is 9^8 * 9^7 = 9^15, about 2.06 * 10^14, which fits in 64 bits.
    const long long n = std::clamp(static_cast<long long>(in.n), 0LL, 8LL);
    const bool inverse = in.inverse;
    // The papers keep |A| and k small; anything else has no value to show.
    const bool small = det != 0 && std::llabs(det) < 10 && std::llabs(k) < 10;
    // The value belongs to the variant chosen by inverse. For n = 3, |A| = 2 and k = 2 it is 8 / 2
    // = 4 for the inverse and 8 * 4 = 32 for the adjugate. Outside the small range, which also
    // excludes |A| = 0, the text stays empty and nothing follows the equals sign.
    const QString value = small ? qText(t7Key(n, det, k, inverse)) : QString();

    auto row = line(kLeft + 1200, top);
    row.text(QStringLiteral("Label1(12)"), QStringLiteral("|"));
    vb::Label* before = row.text(QStringLiteral("Label1(13)"), written);
    if (written.isEmpty()) {
      // An empty label still has a width; a factor 1 takes no room.
      row.gap(-twips::width(before));
      // The resize must come after the gap call, because the cursor moves back by the width the
      // label had when it was placed.
      before->resize(0, before->height());
    }
    row.text(QStringLiteral("Label1(14)"), QStringLiteral("A"));
    row.script(QStringLiteral("Label2(4)"), sup, -kRaise);
    row.text(QStringLiteral("Label1(15)"), QStringLiteral("| = ("));
    row.text(QStringLiteral("Label1(16)"), factor);
    row.text(QStringLiteral("Label1(17)"), QStringLiteral(")"));
    row.script(QStringLiteral("Label2(5)"), plainNumber(n), -kRaise);
    row.gap(60);
    vb::Label* times = row.text(QStringLiteral("Label1(18)"), QStringLiteral("*"));

    // 1/|A| = value
    const double left = twips::left(times) + twips::width(times) + 60;
    // The two parts are first placed at the line's top and moved afterwards, since centring them
    // needs their measured sizes.
    vb::Label* one = text(QStringLiteral("Label1(20)"), QStringLiteral("1"), left, top);
    vb::Label* below = text(QStringLiteral("Label1(19)"), plainNumber(det), left, top);
    // The bar on the middle of the line, the parts just above and below it.
    const double barY = top + twips::height(times) / 2;
    twips::setTop(one, barY - 30 - twips::height(one));
    twips::setTop(below, barY + 30);
    // The bar is 60 twips longer than the wider part. Parts 100 and 160 wide give a bar of 220,
    // with the upper part inset by 60 and the lower one by 30.
    const double width = std::max(twips::width(one), twips::width(below)) + 60;
    twips::setLeft(one, left + (width - twips::width(one)) / 2);
    twips::setLeft(below, left + (width - twips::width(below)) / 2);
    shell::Line* bar = hline(barY, left, left + width, 1);
    bar->setObjectName(QStringLiteral("Line2"));
    vb::Label* quotient = text(QStringLiteral("Label1(21)"), QStringLiteral(" = ") + value, left + width + 20, top);

    // |A|^(n-1) = value, each 20 twips after the one before.
    vb::Label* bars = text(QStringLiteral("Label1(22)"), QStringLiteral("|A|"), left, top);
    // The exponent is n - 1 because |A*| = |A|^(n-1), while the factor k contributes the full
    // power n written earlier in the row.
    vb::Label* exponent = text(QStringLiteral("Label2(6)"), plainNumber(n - 1),
                               twips::left(bars) + twips::width(bars) + 20, top - kRaise, 9);
    vb::Label* product = text(QStringLiteral("Label1(23)"), QStringLiteral(" = ") + value,
                              twips::left(exponent) + twips::width(exponent) + 20, top);
    // Both endings are always built and overlap, so exactly one group must be visible. The bar
    // belongs to the fraction and is switched with it.
    for (QWidget* w : std::initializer_list<QWidget*>{one, below, bar, quotient}) w->setVisible(inverse);
    for (QWidget* w : std::initializer_list<QWidget*>{bars, exponent, product}) w->setVisible(!inverse);
  }

 private:
  static constexpr double kRaise = 90;  // an exponent above the line's top (twips)
};

// a A - b B or a A + b B entry by entry.
class Frm2T8 : public Ch2Solution {
 public:
  Frm2T8() : Ch2Solution(QStringLiteral("Frm2T8"), QStringLiteral("第8题解答"), 9360, 3240) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    const T8Input& in = input<T8Input>();
    const QString c = qText(t8CombinationText(in.a, in.b, in.minus));
    // The factors as the combination writes them, the sign with b's.
    const QString aText = plainNumber(in.a);
    const QString bText = (in.minus ? QStringLiteral("- ") : QStringLiteral("+ ")) + plainNumber(in.b);
    // The minus sign is moved into the factor, so the second line can always join its matrices
    // with a plus. For 2A - 3B the factor is -3, and entries 1 and 5 become 2 and -15, with the
    // sum -13.
    const long long bFactor = in.minus ? -in.b : in.b;

    const auto key = t8Key(in.e, in.a, in.b, in.minus);
    QStringList a, b, aa, bb, sum;
    // The first four numbers of in.e are A and the last four B, both row by row, so i and i + 4
    // are corresponding entries.
    for (std::size_t i = 0; i < 4; ++i) {
      a << plainNumber(in.e[i]);
      b << plainNumber(in.e[i + 4]);
      // The cast comes before the multiplication so that the product is formed in 64 bits.
      aa << plainNumber(static_cast<long long>(in.a) * in.e[i]);
      bb << plainNumber(bFactor * in.e[i + 4]);
      sum << qText(key[i]);
    }
    text(QStringLiteral("Label3"), QStringLiteral("数乘矩阵是用这个数乘矩阵的每一个元素，两个同型矩阵相加是把对应元素相加："),
         kLeft, kTop);
    const auto round = fx::BracketKind::Round;
    auto first = line(kLeft, kTop + 2 * kStep);
    vb::Label* lead = first.text(c + QStringLiteral(" ＝ "));
    first.text(aText);
    first.matrix(labels1(2, 4), 2, 2, round, a);
    // The matrix cells take Label1(2) to Label1(5) by explicit name, so the running index is set
    // past them before the next unnamed label. The same step follows each matrix that has text
    // after it; a change in the number of labels means adjusting these values and the labels1
    // ranges together.
    setNextIndex(6);
    first.gap(60);
    first.text(bText);
    first.matrix(labels1(7, 4), 2, 2, round, b);
    setNextIndex(11);
    // The second line starts 360 twips before the end of the lead text, which brings its equals
    // sign roughly under the one that closes the lead.
    auto second = line(twips::left(lead) + twips::width(lead) - 360, kTop + 4 * kStep + 120);
    second.text(QStringLiteral("＝"));
    second.gap(40).matrix(labels1(12, 4), 2, 2, round, aa);
    setNextIndex(16);
    second.text(QStringLiteral(" + "));
    second.matrix(labels1(17, 4), 2, 2, round, bb);
    setNextIndex(21);
    second.gap(40).text(QStringLiteral("＝"));
    second.gap(40).matrix(labels1(22, 4), 2, 2, round, sum);
  }
};

}  // namespace
}  // namespace frm2t6to8

void registerFillIn() {
  vb::registerFormClass<frm2t6to8::Frm2T6>(QStringLiteral("Frm2T6"));
  vb::registerFormClass<frm2t6to8::Frm2T7>(QStringLiteral("Frm2T7"));
  vb::registerFormClass<frm2t6to8::Frm2T8>(QStringLiteral("Frm2T8"));
}

}  // namespace ch2::sol
