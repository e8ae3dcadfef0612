// Worked solutions of the fill-in problems 6 to 8.
#include <algorithm>
#include <cstdlib>

#include "chapter2/paper/ch2paper.h"
#include "chapter2/solutions/frm2t1to8.h"
#include "shell/line.h"
#include "platform/formula/matrix_box.h"
#include "platform/twips.h"

namespace ch2::sol {
namespace {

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

    QStringList entries;
    for (int i = 0; i < 12; ++i) entries << form20(vb::arrayName(QStringLiteral("LabT2602"), i));
    const int ix = static_cast<int>(entries.indexOf(QStringLiteral("x")));
    const int iy = static_cast<int>(entries.indexOf(QStringLiteral("y")));
    auto row = line(2400, kTop + 5 * kStep - 120);
    row.matrix(vb::arrayNames(QStringLiteral("Label6"), 0, 6), 2, 3, fx::BracketKind::Round, entries.mid(0, 6));
    row.text(QStringLiteral(" = "));
    row.matrix(vb::arrayNames(QStringLiteral("Label6"), 6, 6), 2, 3, fx::BracketKind::Round, entries.mid(6, 6));
    // Each letter and the number it equals are shaded alike.
    for (int i = 0; i < 12; ++i) shade(i, vb::rgb(255, 255, 255));
    if (ix >= 0 && ix < 6) {
      shade(ix, vb::rgb(200, 200, 200));
      shade(ix + 6, vb::rgb(200, 200, 200));
    }
    if (iy >= 6) {
      shade(iy, vb::rgb(200, 200, 100));
      shade(iy - 6, vb::rgb(200, 200, 100));
    }

    setNextIndex(9);
    auto last = line(kLeft, kTop + 7 * kStep - 120);
    last.text(QStringLiteral("因此，x = "));
    last.text(ix >= 0 && ix < 6 ? entries[ix + 6] : QString());
    last.text(QStringLiteral("，y = "));
    last.text(iy >= 6 ? entries[iy - 6] : QString());
  }

 private:
  void shade(int i, const QColor& c) {
    if (QWidget* w = findChild<QWidget*>(vb::arrayName(QStringLiteral("Label6"), i))) {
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

    const auto& t7 = shared().T7;
    const QString written = QString::fromStdString(t7[2]);
    const QString sup = QString::fromStdString(t7[3]);
    QString factor = written;
    if (factor.isEmpty()) factor = QStringLiteral("1");
    if (factor == QStringLiteral("-")) factor = QStringLiteral("-1");
    const long long det = valueOf(QString::fromStdString(t7[1]));
    const long long k = valueOf(factor);
    const long long n = std::clamp(valueOf(QString::fromStdString(t7[0])), 0LL, 8LL);
    const bool inverse = sup == QStringLiteral("-1");
    // The papers keep |A| and k small; anything else has no value to show.
    const bool small = det != 0 && std::llabs(det) < 10 && std::llabs(k) < 10;
    const QString value = small ? QString::fromStdString(t7Key(n, det, k, inverse)) : QString();

    auto row = line(kLeft + 1200, top);
    row.text(QStringLiteral("Label1(12)"), QStringLiteral("|"));
    vb::Label* before = row.text(QStringLiteral("Label1(13)"), written);
    if (written.isEmpty()) {
      // An empty label still has a width; a factor 1 takes no room.
      row.gap(-twips::width(before));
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
    vb::Label* one = text(QStringLiteral("Label1(20)"), QStringLiteral("1"), left, top);
    vb::Label* below = text(QStringLiteral("Label1(19)"), QString::fromStdString(t7[1]), left, top);
    // The bar on the middle of the line, the parts just above and below it.
    const double barY = top + twips::height(times) / 2;
    twips::setTop(one, barY - 30 - twips::height(one));
    twips::setTop(below, barY + 30);
    const double width = std::max(twips::width(one), twips::width(below)) + 60;
    twips::setLeft(one, left + (width - twips::width(one)) / 2);
    twips::setLeft(below, left + (width - twips::width(below)) / 2);
    shell::Line* bar = hline(barY, left, left + width, 1);
    bar->setObjectName(QStringLiteral("Line2"));
    vb::Label* quotient = text(QStringLiteral("Label1(21)"), QStringLiteral(" = ") + value, left + width + 20, top);

    // |A|^(n-1) = value, each 20 twips after the one before.
    vb::Label* bars = text(QStringLiteral("Label1(22)"), QStringLiteral("|A|"), left, top);
    vb::Label* exponent = text(QStringLiteral("Label2(6)"), plainNumber(n - 1),
                               twips::left(bars) + twips::width(bars) + 20, top - kRaise, 9);
    vb::Label* product = text(QStringLiteral("Label1(23)"), QStringLiteral(" = ") + value,
                              twips::left(exponent) + twips::width(exponent) + 20, top);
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
    const QString c = form20(QStringLiteral("LabT2812"));
    const auto at = c.indexOf(QLatin1Char('A'));
    QString aText, bText;
    if (at >= 0) {
      aText = c.left(at).trimmed();
      const QString rest = c.mid(at + 1);
      bText = rest.left(std::max<qsizetype>(0, rest.size() - 1)).trimmed();
    }
    long long aFactor = valueOf(aText);
    if (aText.isEmpty()) aFactor = 1;
    if (aText == QStringLiteral("-")) aFactor = -1;
    long long bFactor = valueOf(bText);
    if (bText == QStringLiteral("-")) bFactor = -1;
    if (bText == QStringLiteral("+")) bFactor = 1;

    QStringList a, b, aa, bb, sum;
    for (int i = 0; i < 4; ++i) {
      a << form20(vb::arrayName(QStringLiteral("LabT2802"), i));
      b << form20(vb::arrayName(QStringLiteral("LabT2802"), i + 4));
      const long long x = aFactor * valueOf(a.back()), y = bFactor * valueOf(b.back());
      aa << plainNumber(x);
      bb << plainNumber(y);
      sum << plainNumber(x + y);
    }
    text(QStringLiteral("Label3"), QStringLiteral("数乘矩阵是用这个数乘矩阵的每一个元素，两个同型矩阵相加是把对应元素相加："),
         kLeft, kTop);
    const auto round = fx::BracketKind::Round;
    auto first = line(kLeft, kTop + 2 * kStep);
    vb::Label* lead = first.text(c + QStringLiteral(" ＝ "));
    first.text(aText);
    first.matrix(vb::arrayNames(QStringLiteral("Label1"), 2, 4), 2, 2, round, a);
    setNextIndex(6);
    first.gap(60);
    first.text(bText);
    first.matrix(vb::arrayNames(QStringLiteral("Label1"), 7, 4), 2, 2, round, b);
    setNextIndex(11);
    auto second = line(twips::left(lead) + twips::width(lead) - 360, kTop + 4 * kStep + 120);
    second.text(QStringLiteral("＝"));
    second.gap(40).matrix(vb::arrayNames(QStringLiteral("Label1"), 12, 4), 2, 2, round, aa);
    setNextIndex(16);
    second.text(QStringLiteral(" + "));
    second.matrix(vb::arrayNames(QStringLiteral("Label1"), 17, 4), 2, 2, round, bb);
    setNextIndex(21);
    second.gap(40).text(QStringLiteral("＝"));
    second.gap(40).matrix(vb::arrayNames(QStringLiteral("Label1"), 22, 4), 2, 2, round, sum);
  }
};

}  // namespace

void registerFillIn() {
  vb::registerFormClass<Frm2T6>(QStringLiteral("Frm2T6"));
  vb::registerFormClass<Frm2T7>(QStringLiteral("Frm2T7"));
  vb::registerFormClass<Frm2T8>(QStringLiteral("Frm2T8"));
}

}  // namespace ch2::sol
