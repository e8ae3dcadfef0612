// Worked solution of problem 10 (and bank problem 29): the rank of a
// quadratic form is the rank of its matrix; row reduction with c left as a
// letter shows the one value of c that leaves two non-zero rows.
#include <QStringList>
#include <algorithm>

#include "answers/answer.h"
#include "chapter5/paper/ch5paper.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "chapter5/solutions/solutions6to10.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch5 {
namespace frm5t10 {
namespace {

using chapters::element;
using chapters::label1;
using chapters::labels1;
using chapters::qText;
using namespace t6to10;

// A term of the form: its coefficient label, letters, letter label and the
// exponent label of a square (-1: none), under the test window's names.
struct Term {
  int coefficient;
  const char* letters;
  int letterLabel;
  int squareLabel;
};
constexpr Term kTerms[] = {{31, "x", 30, 29},   {27, "y", 28, 26},   {24, "z", 25, 23},
                           {21, "xy", 22, -1}, {19, "xz", 20, -1}, {17, "yz", 18, -1}};

class Frm5T10 : public Ch5Solution {
 public:
  Frm5T10() : Ch5Solution(QStringLiteral("Frm5T10"), QStringLiteral("第10题解答"), 10200, 4800, 29) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    setNextIndex(28);  // punctuation after the numbered labels
    const std::array<long long, 9> m = t10Matrix(input<T10Input>().d);
    const std::array<std::string, 6> coefficients = t10Shown(m);

    text(label1(0), QStringLiteral("二次型的秩即为它所对应的矩阵的秩，故本题即为要求参数 c 的值，使二次型所对应的矩阵"),
         kLeft, row(0));
    text(label1(1), QStringLiteral("的秩为 2 。求解方法是：利用矩阵的初等行变换把二次型的矩阵化成行阶梯形，由此确定参数 c"),
         kLeft, row(1));
    text(label1(2), QStringLiteral("的值，使矩阵的秩为 2 。"), kLeft, row(2));

    auto l3 = line(kLeft, row(3) + 120);
    l3.text(label1(3), QStringLiteral("在本题中，二次型为"));
    l3.formula(QStringLiteral("f(x,y,z)="))->setObjectName(element("OLE1", 0));
    for (int i = 0; i < 6; ++i) {
      const Term& t = kTerms[i];
      l3.text(element("LabT2902", t.coefficient), qText(coefficients[i]));
      l3.text(element("LabT2902", t.letterLabel), QString::fromLatin1(t.letters));
      if (t.squareLabel >= 0) l3.script(element("LabT2902", t.squareLabel), QStringLiteral("2"), -60);
    }
    l3.text(label1(4), QStringLiteral("，它对应的矩阵为"));

    std::array<std::string, 9> b;
    QStringList given;
    for (int k = 0; k < 9; ++k) {
      b[k] = ans::plain(m[k]);
      given << (k == 8 ? QStringLiteral("c") : qText(b[k]));
    }
    QStringList echelon;
    for (const std::string& e : t10Echelon(b)) echelon << qText(e);

    auto l4 = line(kLeft + 480, row(5) + 240);
    l4.formula(QStringLiteral("A="))->setObjectName(element("OLE1", 1));
    fx::MatrixBox* a = l4.matrix(labels1(5, 9), 3, 3, fx::BracketKind::Round, given);
    a->setObjectName(element("OLE1", 2));
    const double middle = twips::top(a) + twips::height(a) / 2;
    const double right = reductionArrow(label1(23), QStringLiteral(">"), label1(24), l4.cursor() + 180, middle);
    fx::MatrixBox* r = matrix(labels1(14, 9), 3, 3, fx::BracketKind::Round, echelon,
                              right + 180, twips::top(a));
    r->setObjectName(element("OLE1", 3));
    twips::setTop(r, middle - twips::height(r) / 2);

    const double below = std::max(twips::top(a) + twips::height(a), twips::top(r) + twips::height(r)) + 240;
    auto l5 = line(kLeft, below);
    l5.text(label1(25), QStringLiteral("由此可得"));
    l5.gap(120).text(label1(26), QStringLiteral("c ="));
    l5.gap(80).text(label1(27), qText(t10Key(m)));
    l5.text(QStringLiteral("。"));
    fitToContent();
  }
};

}  // namespace
}  // namespace frm5t10

void registerFrm5T10() { vb::registerFormClass<frm5t10::Frm5T10>(QStringLiteral("Frm5T10")); }

}  // namespace ch5
