// Frm2T14: from A² + sA + tE = O, factored as (A + p1E)(A + p2E) = p3E, the
// matrix A + p1E is invertible with inverse (A + p2E)/p3. Also bank
// problem 33, where p2 may be 1 or -1.
#include "algebra/terms.h"
#include "chapter2/paper/ch2paper.h"
#include "chapter2/solutions/solutions12to15.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch2::sol12 {
namespace frm2t14 {
namespace {

using chapters::label1;
using chapters::label2;
using chapters::qText;
using shell::plainNumber;

constexpr alg::TermStyle kSpaced{.spaced = true};

// The combination aA + bE: "A + E", "A - 3E", "-A + 3E".
QString combination(long long a, long long b) {
  // A term with coefficient 0 drops out and a coefficient of 1 is not written, so combination(0,
  // 2) reads "2E" and combination(1, -3) reads "A - 3E".
  return qText(alg::combination({{std::to_string(a), "A"}, {std::to_string(b), "E"}}, kSpaced));
}
QString factor(long long p) { return combination(1, p); }

class Frm2T14 : public Ch2Solution {
 public:
  Frm2T14() : Ch2Solution(QStringLiteral("Frm2T14"), QStringLiteral("第14题解答"), 9840, 5640, 33) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    const T14Input& t = input<T14Input>();
    // x1 is the factor shown to be invertible and x2 the one its inverse is built from; swapping
    // p1 and p2 would explain a different matrix.
    const QString x1 = factor(t.p1), x2 = factor(t.p2);
    const QString z = combination(0, t.p3);
    const QString p3 = plainNumber(t.p3);
    const QString pair = QStringLiteral("(") + x1 + QStringLiteral(")(") + x2 + QStringLiteral(")");

    // The given equation is the factored form multiplied out. With p1 = 1, p2 = -3 and p3 = 2, s =
    // -2 and t = -3 - 2 = -5, so it reads A² - 2A - 5E = O.
    auto l0 = line(kLeft, 360);
    l0.text(label1(0), QStringLiteral("将已知等式"));
    l0.gap(60);
    l0.text(label1(1), QStringLiteral("A"));
    l0.script(label2(0), QStringLiteral("2"), -60);
    // A² + sA + tE = O with s = p1 + p2, t = p1p2 - p3.
    l0.text(label1(2), qText(t14Relation(t.p1 + t.p2, static_cast<long long>(t.p1) * t.p2 - t.p3)));
    l0.gap(60);
    l0.text(label1(3), QStringLiteral("变形得"));

    auto l1 = line(1800, 900);
    l1.text(label1(4), pair + QStringLiteral("=") + z);
    // The mark that the division step further down refers back to.
    text(QStringLiteral("Label3"), QStringLiteral("（1）"), 7200, 900);

    auto l2 = line(kLeft, 1440);
    l2.text(label1(5), QStringLiteral("等式两边取行列式，得"));
    // |p3 E| = p3^n, a negative p3 in brackets; |E| = 1.
    vb::Label* six = l2.text(label1(6), QStringLiteral("|") + pair + QStringLiteral("|=|") + z + QStringLiteral("|=") +
                                            (t.p3 < 0 ? QStringLiteral("(") + p3 + QStringLiteral(")") : p3));
    vb::Label* n = l2.script(label2(1), QStringLiteral("n"), -60);
    // Puts the exponent 20 past the end of the number, whatever the width of its text.
    twips::setLeft(n, twips::left(six) + twips::width(six) + 20);
    // For p3 = 1 the exponent is hidden, as 1 to the power n is plainly 1; for -1 it stays. The "≠
    // 0" then has to follow whichever label is the last one visible.
    n->setVisible(t.p3 != 1);
    const QWidget* last = t.p3 != 1 ? static_cast<QWidget*>(n) : six;
    text(label1(7), QStringLiteral("≠ 0"), twips::left(last) + twips::width(last) + 40, 1440);

    auto l3 = line(kLeft, 1980);
    l3.text(label1(8), QStringLiteral("而"));
    // The determinant of a product is the product of the determinants; as that product is not 0,
    // neither factor can be 0, which the next line uses.
    l3.text(label1(9), QStringLiteral("|") + pair + QStringLiteral("| = |") + x1 + QStringLiteral("||") + x2 +
                           QStringLiteral("|"));
    l3.text(label1(10), QStringLiteral("，于是"));
    vb::Label* eleven = l3.text(label1(11), QStringLiteral("|") + x1 + QStringLiteral("||") + x2 + QStringLiteral("|"));
    text(label1(12), QStringLiteral("≠ 0"), twips::left(eleven) + twips::width(eleven) + 40, 1980);

    auto l4 = line(kLeft, 2520);
    l4.text(label1(13), QStringLiteral("所以"));
    vb::Label* fourteen = l4.text(label1(14), QStringLiteral("|") + x1 + QStringLiteral("|"));
    vb::Label* fifteen = text(label1(15), QStringLiteral("≠ 0"), twips::left(fourteen) + twips::width(fourteen) + 40, 2520);
    // The "≠ 0" was placed by position and did not move the line's cursor, so its width and the 40
    // before it are added by hand.
    l4.gap(40 + twips::width(fifteen));
    l4.text(label1(16), QStringLiteral("，即"));
    l4.text(label1(17), x1);
    l4.text(label1(18), QStringLiteral("可逆。"));

    // Dividing by p3 needs p3 ≠ 0, a condition on the input that is not tested here.
    auto l5 = line(kLeft, 3480);
    l5.text(label1(19), QStringLiteral("（1）式两边除以"));
    l5.text(label1(20), p3);
    l5.text(label1(21), QStringLiteral("，得"));
    l5.text(label1(22), QStringLiteral("(") + x1 + QStringLiteral(")"));
    fraction(this, l5, label1(24), x2, label1(23), p3, QStringLiteral("Line1"));
    l5.text(label1(25), QStringLiteral("= E"));

    // The inverse; for p3 < 0 the sign goes into the numerator.
    auto l6 = line(kLeft, 4680);
    l6.text(label1(26), QStringLiteral("由此可得"));
    l6.text(label1(27), QStringLiteral("(") + x1 + QStringLiteral(")"));
    l6.script(label2(2), QStringLiteral("－1"), -60);
    l6.text(label1(28), QStringLiteral("="));
    // Moves the sign up so that the denominator is positive: p2 = -3 and p3 = -2 give (-A + 3E)/2.
    const QString numerator = t.p3 < 0 ? combination(-1, -t.p2) : x2;
    // With a denominator of 1 there is no fraction; the numerator stands alone, and neither label
    // 29 nor Line2 is made.
    if (t.p3 == 1 || t.p3 == -1) {
      l6.gap(60);
      l6.text(label1(30), numerator);
    } else {
      fraction(this, l6, label1(30), numerator, label1(29), plainNumber(t.p3 < 0 ? -t.p3 : t.p3), QStringLiteral("Line2"));
    }
    setNextIndex(31);
  }
};

}  // namespace
}  // namespace frm2t14

void registerFrm2T14() { vb::registerFormClass<frm2t14::Frm2T14>(QStringLiteral("Frm2T14")); }

}  // namespace ch2::sol12
