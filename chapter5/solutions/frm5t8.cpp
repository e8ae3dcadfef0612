// Worked solution of problem 8 (and bank problem 28): the eigenvalues of
// f(A) are f(lambda), so |f(A)| is the product of the three values. One
// frame per kind of f; only the drawn one is made and shown. The values are
// the paper's key, computed from the drawn f.
#include <QStringList>
#include <algorithm>

#include "algebra/terms.h"
#include "answers/answer.h"
#include "platform/formula/formula_view.h"
#include "chapter5/solutions/solutions6to10.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch5 {
namespace frm5t8 {
namespace {

using chapters::element;
using chapters::label1;
using chapters::label2;
using chapters::qText;
using namespace t6to10;
using shell::plainNumber;

constexpr double kFrameLeft = 120;
constexpr double kFrameTop = 3000;
constexpr double kRaise = -90;  // an exponent above the line's top

// The names of one frame's labels (indexes into LabT2802, Label2, Label3,
// Label4, LabT2811), line by line; -1 where the frame has no such label.
struct FrameNames {
  // line 1: "在本题中…特征值为" L，所求为 |A^X CA A CB E|。 and its last words
  int intro, list, x1, a1, letterA1, b1, e1, close1, then1;
  const char* then1Text;
  // line 2: an opening text, |A| = D，故令 (the adjugate), then phi(A) = D A^X CA A CB E
  int open2;
  const char* open2Text;
  int det2, let2, detFactor2, x2, a2, letterA2, b2, e2;
  // line 3: 则 phi(lambda) = lambda^X or num/lambda, CA lambda CB' 是 phi(A) 的特征值。于是
  int then3, x3, numerator3, a3, b3, is3, eigen3;
  // lines 4 to 6
  int lambda[3], value[3];
  // line 7: |A^X CA A CB E| = phi(l1) phi(l2) phi(l3) = K0
  int x7, a7, letterA7, b7, e7, eq7, lambda7[3], key7;
};

constexpr FrameNames kFrames[3] = {
    // A^3 + aA + bE
    {0, 0, 1, 2, 3, 4, 5, 6, 1, "令", -1, "", -1, -1, -1, 10, 9, 8, 7, 11, 2, 15, -1, 14, 12, 3, 4,
     {5, 7, 9}, {6, 8, 10}, 16, 17, 18, 19, 13, 20, {11, 12, 13}, 14},
    // A^-1 + aA + bE
    {29, 36, 37, 38, 39, 40, 35, 41, 28, "因为 A 的三", 30, "个特征值都不为 0，所以 A 可逆。令", -1, -1, -1, 31,
     32, 33, 34, 30, 27, -1, 31, 28, 29, 26, 25, {24, 22, 20}, {23, 21, 19}, 25, 24, 23, 22, 26, 21, {18, 17, 16},
     15},
    // A* + aA + bE
    {34, 46, 45, 44, 43, 42, 47, 27, 35, "因为", 33, "|A| =", 49, 50, 51, 51, 50, 49, 48, 52, 36, -1, 32, 54, 53, 37,
     38, {39, 41, 43}, {40, 42, 44}, 56, 57, 58, 59, 55, 60, {45, 46, 47}, 48},
};

QString lab(int i) { return element("LabT2802", i); }

// The drawn f as the lines show it.
struct Texts {
  QString list;         // the three eigenvalues, as the paper lists them
  QString x, ca, cb;    // f(A) = A^x + ca A + cb E
  QString constant;     // cb as the constant of phi(lambda): "+1" for "+"
  QString det;          // |A|, the product of the eigenvalues
  QString detFactor;    // |A| before A^-1: "" for 1, "-" for -1
  QStringList lambda;   // each eigenvalue
  QStringList key;      // |f(A)|, then phi of each eigenvalue
};

Texts textsOf(const T8Params& f) {
  const std::array<std::string, 4> texts = t8Texts(f);
  Texts t;
  t.list = qText(texts[0]);
  t.x = qText(texts[1]);
  t.ca = qText(texts[2]);
  t.cb = qText(texts[3]);
  for (const std::string& k : t8Key(f)) t.key << qText(k);
  for (int l : f.lambda) t.lambda << plainNumber(l);
  t.constant = qText(alg::coefficient(f.b, false, false));
  // |A| in the adjugate's frame: the product of the eigenvalues.
  const long long det = static_cast<long long>(f.lambda[0]) * f.lambda[1] * f.lambda[2];
  t.det = plainNumber(det);
  t.detFactor = qText(alg::coefficient(det, true, true));
  return t;
}

// The kind of f by its power: 0 for A^3, 1 for A^-1, 2 for A*; -1 for none.
int kindOf(const QString& x) {
  const QStringList kinds = {QStringLiteral("3"), QStringLiteral("-1"), QStringLiteral("*")};
  return static_cast<int>(kinds.indexOf(x));
}

constexpr double kStep = 600;  // between the lines of a frame

class Frm5T8 : public Ch5Solution {
 public:
  Frm5T8() : Ch5Solution(QStringLiteral("Frm5T8"), QStringLiteral("第8题解答"), 9600, 4200, 28) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    const Texts t = textsOf(input<T8Input>().f);
    const double bottom = header();
    const int variant = kindOf(t.x);
    for (int v = 0; v < 3; ++v) {
      if (v == variant) continue;
      auto* unused = new QWidget(this);
      unused->setObjectName(element("Frame1", v));
      unused->hide();
    }
    if (variant < 0) {
      fitToContent();
      return;
    }

    QWidget* frame = openFrame(variant, bottom);
    const FrameNames& n = kFrames[variant];
    // Line 3 may hold a fraction over lambda: the lines around it stand
    // further apart.
    const double around3 = variant == 0 ? kStep : kStep + 240;
    double top = 120;
    question(n, t, variant, top);
    top += kStep;
    phiOfA(n, t, variant, top);
    top += around3;
    phiOfLambda(n, t, variant, top);
    top += around3;
    values(n, t, top);
    top += 3 * kStep;
    product(n, t, variant, top);

    const QPoint end = frame->childrenRect().bottomRight();
    frame->resize(end.x() + twips::toPx(240), end.y() + twips::toPx(120));
    fitToContent();
  }

 private:
  // The frame of the drawn kind, which holds the seven lines, below the rule.
  QWidget* openFrame(int variant, double bottom) {
    offsetCanvas(kFrameLeft, std::max(kFrameTop, bottom + 240));
    QWidget* frame = canvas();
    frame->setObjectName(element("Frame1", variant));
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, Qt::white);
    frame->setPalette(pal);
    return frame;
  }

  // Line 1: the eigenvalues and |f(A)| asked for.
  void question(const FrameNames& n, const Texts& t, int variant, double top) {
    auto l1 = line(kLeft, top);
    l1.text(label2(n.intro), QStringLiteral("在本题中，三阶矩阵 A 的三个特征值为"));
    l1.text(lab(n.list), t.list);
    l1.text(element("LabT2811", variant), QStringLiteral("，所求为 |A"));
    l1.script(lab(n.x1), t.x, kRaise);
    l1.text(lab(n.a1), t.ca);
    l1.text(lab(n.letterA1), QStringLiteral("A"));
    l1.text(lab(n.b1), t.cb);
    l1.text(lab(n.e1), QStringLiteral("E"));
    l1.text(lab(n.close1), QStringLiteral("|。"));
    l1.text(label2(n.then1), QString::fromUtf8(n.then1Text));
  }

  // Line 2: phi(A), with A^-1 for the adjugate.
  void phiOfA(const FrameNames& n, const Texts& t, int variant, double top) {
    auto l2 = line(kLeft, top);
    if (n.open2 >= 0) l2.text(label2(n.open2), QString::fromUtf8(n.open2Text));
    if (n.det2 >= 0) {
      l2.gap(60).text(label2(n.det2), t.det);
      l2.text(label2(n.let2), QStringLiteral("，故令"));
    }
    l2.formula(QStringLiteral("\\varphi(A)="));
    if (n.detFactor2 >= 0) l2.text(label2(n.detFactor2), t.detFactor);
    l2.text(element("Label3", variant), QStringLiteral("A"));
    l2.script(lab(n.x2), variant == 2 ? QStringLiteral("-1") : t.x, kRaise);
    l2.text(lab(n.a2), t.ca);
    l2.text(lab(n.letterA2), QStringLiteral("A"));
    l2.text(lab(n.b2), t.cb);
    l2.text(lab(n.e2), QStringLiteral("E"));
    l2.text(QStringLiteral("，"));
  }

  // Line 3: phi(lambda) is an eigenvalue of phi(A).
  void phiOfLambda(const FrameNames& n, const Texts& t, int variant, double top) {
    auto l3 = line(kLeft, top);
    l3.text(label2(n.then3), QStringLiteral("则"));
    l3.formula(QStringLiteral("\\varphi(\\lambda)="));
    if (n.numerator3 >= 0) {
      fraction(l3, n.numerator3, variant == 1 ? QStringLiteral("1") : t.det);
    } else {
      l3.formula(QStringLiteral("\\lambda"));
      l3.script(lab(n.x3), t.x, kRaise);
    }
    l3.text(lab(n.a3), t.ca);
    l3.formula(QStringLiteral("\\lambda"));
    l3.text(lab(n.b3), t.constant);
    l3.text(label2(n.is3), QStringLiteral("是"));
    l3.formula(QStringLiteral("\\varphi(A)"));
    l3.text(label2(n.eigen3), QStringLiteral("的特征值。于是"));
  }

  // Lines 4 to 6: phi of each eigenvalue.
  void values(const FrameNames& n, const Texts& t, double top) {
    for (int i = 0; i < 3; ++i) {
      auto li = line(kLeft + 480, top + i * kStep);
      li.formula(QStringLiteral("\\varphi("));
      li.text(label2(n.lambda[i]), t.lambda[i]);
      li.formula(QStringLiteral(")="));
      li.gap(60).text(label2(n.value[i]), t.key.value(i + 1));
      li.text(i < 2 ? QStringLiteral("，") : QStringLiteral("。"));
    }
  }

  // Line 7: |f(A)| as the product of the three values.
  void product(const FrameNames& n, const Texts& t, int variant, double top) {
    auto l7 = line(kLeft, top);
    l7.text(element("Label4", variant), QStringLiteral("|A"));
    l7.script(lab(n.x7), t.x, kRaise);
    l7.text(lab(n.a7), t.ca);
    l7.text(lab(n.letterA7), QStringLiteral("A"));
    l7.text(lab(n.b7), t.cb);
    l7.text(lab(n.e7), QStringLiteral("E"));
    l7.text(lab(n.eq7), QStringLiteral("| ="));
    for (int i = 0; i < 3; ++i) {
      l7.formula(QStringLiteral("\\varphi("));
      l7.text(label2(n.lambda7[i]), t.lambda[i]);
      l7.formula(i < 2 ? QStringLiteral(")\\cdot") : QStringLiteral(")="));
    }
    l7.gap(60).text(label2(n.key7), t.key.value(0));
    l7.text(QStringLiteral("。"));
  }

  // The rule of the window above the frames; returns its bottom.
  double header() {
    setNextIndex(3);
    auto l0 = line(kLeft, row(0));
    l0.text(label1(0), QStringLiteral("设"));
    l0.formula(QStringLiteral("\\lambda"));
    l0.text(label1(1), QStringLiteral("是方阵 A 的特征值，"));
    l0.formula(QStringLiteral("\\varphi(x)=a_mx^m+a_{m-1}x^{m-1}+\\cdots+a_1x+a_0"));
    l0.text(label1(2), QStringLiteral("，则"));
    const QString facts[] = {
        QStringLiteral("(1)\\ \\varphi(\\lambda)\\ 是\\ \\varphi(A)=a_mA^m+a_{m-1}A^{m-1}+\\cdots+a_1A+a_0E\\ "
                       "的特征值；"),
        QStringLiteral("(2)\\ 当\\ A\\ 可逆时，\\frac{1}{\\lambda}\\ 是\\ A^{-1}\\ 的特征值；"),
        QStringLiteral("(3)\\ 当\\ A\\ 可逆时，\\frac{|A|}{\\lambda}\\ 是\\ A^*\\ 的特征值，其中\\ A^*=|A|A^{-1}。"),
    };
    double top = row(1) + 60;
    for (const QString& f : facts) {
      fx::FormulaView* v = formula(f, kLeft + 480, top);
      top += std::max(twips::height(v), kLineStep) + 60;
    }
    return top;
  }

  // numerator / lambda as a built fraction; the numerator's label keeps the
  // value under its name.
  void fraction(shell::TextLine& l, int numeratorLabel, const QString& numerator) {
    text(label2(numeratorLabel), numerator, l.cursor(), l.top())->hide();
    l.formula(QStringLiteral("\\frac{%1}{\\lambda}").arg(numerator));
  }
};

}  // namespace
}  // namespace frm5t8

void registerFrm5T8() { vb::registerFormClass<frm5t8::Frm5T8>(QStringLiteral("Frm5T8")); }

}  // namespace ch5
