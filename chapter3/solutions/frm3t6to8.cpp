// Worked solutions of the fill-in problems 6 to 8.
#include "platform/controls.h"
#include "chapter3/solutions/solutions1to8.h"
#include "chapters/names.h"

namespace ch3 {
namespace frm3t6to8 {
namespace {

using chapters::labels1;
using chapters::qText;
using namespace t1to8;
using shell::plainNumber;

// Elementary operations keep the rank. Also bank problem 22.
class Frm3T6 : public Ch3Solution {
 public:
  Frm3T6() : Ch3Solution(QStringLiteral("Frm3T6"), QStringLiteral("第6题解答"), 9000, 1800, 22) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    text(QStringLiteral("矩阵的初等变换不改变矩阵的秩，即若矩阵 A 经初等变换变成矩阵 B，（称 A 与 B等价）"), kLeft,
         row(0));
    text(QStringLiteral("则 R(A) = R(B)。"), kLeft, row(1));
    auto l2 = line(kLeft, row(2));
    // Equivalence carries over from A to C through B, so the rank asked for is that of A.
    l2.text(QStringLiteral("在本题中，A ∽ B，B ∽ C，所以　A ∽ C.于是"));
    l2.text(QStringLiteral(" R(C) = R(A)"));
    l2.gap(60);
    // Joined into one label, so that the equals sign and the full stop stay with the number; a key
    // of 3 reads "= 3.".
    l2.text(QStringLiteral("= ") + qText(t6Key(input<T6Input>().rank)) + QStringLiteral("."));
    fitToContent();
  }
};

// The conditions of solvability. Also bank problem 23.
class Frm3T7 : public Ch3Solution {
 public:
  Frm3T7() : Ch3Solution(QStringLiteral("Frm3T7"), QStringLiteral("第7题解答"), 9000, 2400, 23) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    auto l0 = line(kLeft, row(0));
    l0.text(QStringLiteral("齐次线性方程组 A"));
    l0.script(QStringLiteral("Label1(1)"), QStringLiteral("m*n"), kSubShift);
    // Index 1 went to the named subscript, so the unnamed labels resume at 2. The second subscript
    // takes 4, and they resume at 5.
    setNextIndex(2);
    l0.text(QStringLiteral("x = 0 有非零解的充分必要条件是 R(A) < n ;"));
    auto l1 = line(kLeft, row(1));
    l1.text(QStringLiteral("非齐次线性方程组 A"));
    l1.script(QStringLiteral("Label1(4)"), QStringLiteral("m*n"), kSubShift);
    setNextIndex(5);
    l1.text(QStringLiteral("x = b 有解的充分必要条件是系数矩阵的秩等于增广矩阵的秩，即"));
    // Set in from the left margin as a displayed condition on a row of its own.
    text(QStringLiteral("R(A) = R(A,b)"), kLeft + 3840, row(2));
    auto l3 = line(kLeft, row(3));
    l3.text(QStringLiteral("所以本题的答案是："));
    // Both conditions are always shown; the flag only selects which one is given as the answer.
    l3.text(qText(t7Key(input<T7Input>().homogeneous)));
    fitToContent();
  }
};

// P read off from how B arises from A.
class Frm3T8 : public Ch3Solution {
 public:
  Frm3T8() : Ch3Solution(QStringLiteral("Frm3T8"), QStringLiteral("第8题解答"), 9000, 4200) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    const T8Input& in = input<T8Input>();
    // B is worked out from A, the variant and the side P stands on, while P below depends on the
    // variant alone.
    const std::array<long long, 9> product = t8B(in.a, in.variant, in.left);
    const std::array<std::string, 9> key = t8Key(in.variant);
    QStringList a, b, p;
    for (int i = 0; i < 9; ++i) {
      a << plainNumber(in.a[i]);
      b << plainNumber(product[i]);
      p << qText(key[i]);
    }
    const QString relation = qText(t8Relation(in.left));
    // Multiplying by P on the right acts on the columns of A, on the left on its rows. The word
    // chosen here goes into each description below.
    const bool columns = !in.left;
    const QString w = columns ? QStringLiteral("列") : QStringLiteral("行");
    QString how;
    if (in.variant == 1)
      how = QStringLiteral("第1") + w + QStringLiteral("与第2") + w + QStringLiteral("交换而得到,");
    else if (in.variant == 2)
      how = QStringLiteral("第1") + w + QStringLiteral("与第3") + w + QStringLiteral("交换而得到,");
    else if (columns)
      how = QStringLiteral("第1") + w + QStringLiteral("的－1倍加到第3") + w + QStringLiteral("上去而得到,");
    else
      how = QStringLiteral("第3") + w + QStringLiteral("的－1倍加到第1") + w + QStringLiteral("上去而得到,");

    // The three lines stand at 600, 1680 and 2760, 1080 apart and not on the row() grid, because
    // the first and last hold matrices of three rows.
    const double matrixRow = 600;
    auto l0 = line(kLeft, matrixRow);
    l0.text(QStringLiteral("在本题中，A = "));
    l0.matrix(labels1(1, 9), 3, 3, fx::BracketKind::Round, a);
    // Named because the matrices on this line take their indexes from fixed ranges: 1 to 9 for A
    // and 11 to 19 for B, leaving 10 and 20 for the texts.
    l0.text(QStringLiteral("Label1(10)"), QStringLiteral("，B = "));
    l0.matrix(labels1(11, 9), 3, 3, fx::BracketKind::Round, b);
    l0.gap(60);
    l0.text(QStringLiteral("Label1(20)"), QStringLiteral(",") + relation + QStringLiteral(","));

    auto l1 = line(kLeft, 1680);
    // Three texts on this line and two on the next use 21 to 25, which ends just before the labels
    // of P at 26. One more unnamed text would run into them.
    setNextIndex(21);
    l1.text(QStringLiteral("可以看出，B 是把 A 的"));
    l1.text(how);
    l1.gap(20);
    l1.text(QStringLiteral("即 A 经一次初等变换得到 B,"));

    auto l2 = line(kLeft, 2760);
    l2.text(QStringLiteral("所以 P 为初等矩阵："));
    l2.text(QStringLiteral("P = "));
    l2.matrix(labels1(26, 9), 3, 3, fx::BracketKind::Round, p);
    fitToContent();
  }
};

}  // namespace
}  // namespace frm3t6to8

// The names here match those given in the constructors; keep both the same when a form is renamed.
void registerFillInSolutions() {
  vb::registerFormClass<frm3t6to8::Frm3T6>(QStringLiteral("Frm3T6"));
  vb::registerFormClass<frm3t6to8::Frm3T7>(QStringLiteral("Frm3T7"));
  vb::registerFormClass<frm3t6to8::Frm3T8>(QStringLiteral("Frm3T8"));
}

}  // namespace ch3
