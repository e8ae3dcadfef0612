// Frm2T13: the matrix equation AB - B = A solved as A = E + (B - E)^-1.
// Also bank problem 32.
#include "chapter2/paper/ch2paper.h"
#include "platform/formula/formula_view.h"
#include "chapter2/solutions/solutions12to15.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch2::sol12 {
namespace frm2t13 {
namespace {

using chapters::label1;
using chapters::label2;
using chapters::labels1;
using chapters::qText;
using shell::plainNumber;

// E by rows, as texts ready for a 3x3 matrix box.
QStringList unit() {
  return {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"),
          QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")};
}

// The derivation is the same for every input; the numbers enter only in the last two lines, first
// E and B - E, then E, the inverse and the sum.
class Frm2T13 : public Ch2Solution {
 public:
  Frm2T13() : Ch2Solution(QStringLiteral("Frm2T13"), QStringLiteral("第13题解答"), 13320, 5520, 32) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    // B - E, its inverse, and A = E + (B - E)^-1, the key.
    const Matrix3& b = input<T13Input>().b;
    // All that follows rests on B - E and not on B. If B is diagonal with 3, 2, 2, then B - E has
    // 2, 1, 1, its inverse 1/2, 1, 1 and A has 3/2, 2, 2; AB - B gives 3/2, 2, 2 again.
    const Matrix3 n = minusE(b);
    QStringList t, v, x;
    for (long long e : n) t << plainNumber(e);
    const auto inverse = inverseKey(n);
    const auto key = t13Key(b);
    for (int k = 0; k < 9; ++k) {
      // If B - E has no inverse the cells are left blank instead of reading an empty result; the
      // key is tested in the same way.
      v << (inverse ? qText((*inverse)[k]) : QString());
      x << (key ? qText((*key)[k]) : QString());
    }

    // The derivation.
    text(label1(0), QStringLiteral("AB－B＝A 是一个关于 A 的矩阵方程，可用似类于初等代数中的解一元一次方程的方法求解。原方程变"),
         kLeft, 300);
    auto l1 = line(kLeft, 780);
    l1.text(label1(1), QStringLiteral("形为"));
    l1.formula(QStringLiteral("AB-AE=B，即 A(B-E)=B。"));
    l1.gap(120);
    l1.text(label1(2), QStringLiteral("若　B－E　可逆，则有"));
    l1.formula(QStringLiteral("A=B(B-E)^{-1}，"));
    l1.text(label1(3), QStringLiteral("此式"));
    l1.text(label1(4), QStringLiteral("可进一步地变形为"));
    auto l2 = line(kLeft, 1260);
    l2.formula(QStringLiteral("A=[(B-E)+E](B-E)^{-1}=(B-E)(B-E)^{-1}+E(B-E)^{-1}=E+(B-E)^{-1}"));
    l2.text(label1(5), QStringLiteral("。"));

    // The numbers of this paper.
    auto l3 = line(kLeft, 2400);
    l3.text(label1(8), QStringLiteral("所以"));
    l3.text(label1(9), QStringLiteral("A＝E＋（B－E）"));
    l3.script(label2(0), QStringLiteral("－1"), -90);
    l3.gap(60).text(label1(10), QStringLiteral("＝"));
    l3.gap(60).matrix(labels1(11, 9), 3, 3, fx::BracketKind::Round, unit());
    l3.gap(60).text(label1(20), QStringLiteral("＋"));
    l3.gap(60).matrix(labels1(21, 9), 3, 3, fx::BracketKind::Round, t);
    // The exponent belongs to the corner of a three-row matrix, so it is lifted much further than
    // the -90 used after plain text.
    l3.script(label2(1), QStringLiteral("－1"), -420);

    // Starts further right than the line above, as a continuation of its right-hand side.
    auto l4 = line(1320, 3840);
    l4.text(label1(30), QStringLiteral("＝"));
    l4.gap(60).matrix(labels1(31, 9), 3, 3, fx::BracketKind::Round, unit());
    l4.gap(60).text(label1(40), QStringLiteral("＋"));
    l4.gap(60).matrix(labels1(41, 9), 3, 3, fx::BracketKind::Round, v);
    l4.gap(60).text(label1(50), QStringLiteral("＝"));
    l4.gap(60).matrix(labels1(52, 9), 3, 3, fx::BracketKind::Round, x);
    // The matrix above used the names 52 to 60, so 61 is the next free one.
    setNextIndex(61);
  }
};

}  // namespace
}  // namespace frm2t13

void registerFrm2T13() { vb::registerFormClass<frm2t13::Frm2T13>(QStringLiteral("Frm2T13")); }

}  // namespace ch2::sol12
