// Worked solution of problem 9: a quadratic form and its symmetric matrix,
// the halves of the mixed coefficients off the diagonal.
#include <QStringList>
#include <iterator>

#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "chapter5/solutions/solutions6to10.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch5 {
namespace frm5t9 {
namespace {

using chapters::element;
using chapters::label1;
using chapters::labels1;
using chapters::qText;
using namespace t6to10;

// A term of the form: the coefficient label, its letters and, for a square,
// the exponent label, all under the test window's names.
struct Term {
  // Index into the LabT2902 names, as are the two label fields below.
  int coefficient;
  const char* letters;
  int letterLabel;
  int squareLabel;  // -1: none
};
// The order x², y², z², xy, xz, yz must match that of t9Shown, because Form_Load pairs the two by
// position. The label numbers run from 0 to 14 without a repeat, three for each square and two for
// each mixed term.
constexpr Term kTerms[] = {{0, "x", 1, 2},     {3, "y", 4, 5},      {6, "z", 7, 8},
                           {9, "xy", 10, -1}, {11, "xz", 12, -1}, {13, "yz", 14, -1}};

// Builds the page from top to bottom: the general quadratic form, its matrix notation, then the
// drawn form and its matrix. The lines after the general matrix are placed from that formula's
// measured height instead of fixed rows, and both the printed form and the resulting matrix come
// from the same six coefficients.
class Frm5T9 : public Ch5Solution {
 public:
  Frm5T9() : Ch5Solution(QStringLiteral("Frm5T9"), QStringLiteral("第9题解答"), 9600, 6000) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    // Labels 0 to 6 are named one by one and 7 to 15 go to the nine matrix cells, so 16 is the
    // first free index for unnamed texts.
    setNextIndex(16);  // punctuation after the numbered labels
    auto l0 = line(kLeft, row(0));
    l0.text(label1(0), QStringLiteral("含有 n 个变量"));
    l0.formula(QStringLiteral("x_1,x_2,\\cdots,x_n"))->setObjectName(element("OLE1", 0));
    l0.text(label1(1), QStringLiteral("的二次齐次函数"));
    auto l1 = line(kLeft + 480, row(1) + 60);
    l1.formula(QStringLiteral("f(x_1,x_2,\\cdots,x_n)=a_{11}x_1^2+a_{22}x_2^2+\\cdots+a_{nn}x_n^2"
                              "+2a_{12}x_1x_2+2a_{13}x_1x_3+\\cdots+2a_{n-1,n}x_{n-1}x_n"))
        ->setObjectName(element("OLE1", 1));
    auto l2 = line(kLeft, row(2) + 120);
    l2.text(label1(2), QStringLiteral("称为二次型。若令"));
    l2.formula(QStringLiteral("a_{ji}=a_{ij}\\ (i<j)"))->setObjectName(element("OLE1", 2));
    l2.text(QStringLiteral("，"));
    l2.text(label1(3), QStringLiteral("则二次型 f 可写成矩阵形式："));
    const double matrixTop = row(3) + 180;
    auto* general = formula(QStringLiteral("f=x^TAx,\\quad A=\\pmat{a_{11}&a_{12}&\\cdots&a_{1n}\\\\a_{21}&a_{22}&"
                                           "\\cdots&a_{2n}\\\\\\vdots&\\vdots&&\\vdots\\\\a_{n1}&a_{n2}&\\cdots&"
                                           "a_{nn}},\\quad x=\\pmat{x_1\\\\x_2\\\\\\vdots\\\\x_n}"),
                            kLeft + 480, matrixTop);
    general->setObjectName(element("OLE1", 3));
    // Everything further down hangs from this position, so a taller or shorter general matrix
    // moves the rest along with it.
    const double below = matrixTop + twips::height(general) + 180;
    text(label1(4), QStringLiteral("对称矩阵 A 为二次型所对应的矩阵。二次型与对称矩阵是一一对应的。"), kLeft, below);

    auto l5 = line(kLeft, below + kLineStep + 120);
    const std::array<int, 6>& c = input<T9Input>().c;
    const std::array<std::string, 6> coefficients = t9Shown(c);
    l5.text(label1(5), QStringLiteral("在本题中，二次型为"));
    l5.formula(QStringLiteral("f(x,y,z)="))->setObjectName(element("OLE1", 4));
    // The loop is bounded by kTerms but also indexes the six coefficients, so a new term needs a
    // matching entry in that array.
    for (std::size_t i = 0; i < std::size(kTerms); ++i) {
      const Term& t = kTerms[i];
      l5.text(element("LabT2902", t.coefficient), qText(coefficients[i]));
      l5.text(element("LabT2902", t.letterLabel), QString::fromLatin1(t.letters));
      // Only the squares carry an exponent; for a mixed term the label is -1 and no script is
      // made.
      if (t.squareLabel >= 0) l5.script(element("LabT2902", t.squareLabel), QStringLiteral("2"), -60);
    }
    l5.text(label1(6), QStringLiteral("，于是它所对应的矩阵为"));

    QStringList cells;
    // The general form writes mixed terms as 2a_{ij}, so a coefficient 4 of xy stands as 2 in both
    // the xy and the yx cell. As the matrix is symmetric, the cells read the same by rows or by
    // columns.
    for (const std::string& cell : t9Key(c)) cells << qText(cell);
    auto l6 = line(kLeft + 480, below + 2 * kLineStep + 600);
    l6.formula(QStringLiteral("A="));
    // The nine names match the 3 by 3 cells, and they are the reason the unnamed labels start
    // after 15.
    l6.matrix(labels1(7, 9), 3, 3, fx::BracketKind::Round, cells)
        ->setObjectName(element("OLE1", 5));
    l6.text(QStringLiteral("。"));
    fitToContent();
  }
};

}  // namespace
}  // namespace frm5t9

void registerFrm5T9() { vb::registerFormClass<frm5t9::Frm5T9>(QStringLiteral("Frm5T9")); }

}  // namespace ch5
