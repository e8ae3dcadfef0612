// Worked solution of problem 15 (and bank problem 37): the general solution
// of a system from the reduced form of its augmented matrix.
#include "answers/answer.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "chapter3/solutions/solutions14to15.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch3 {
namespace frm3t15 {
namespace {

using chapters::clientHeight;
using chapters::element;
using chapters::label1;
using chapters::labels1;
using chapters::qText;
using shell::plainNumber;

constexpr double kWidth = 12300;
constexpr double kContent = 10400;
constexpr double kLeft = 360;
constexpr double kStep = 480;

// Names a label of the array used for the general solution; the rest of the form uses Label1.
QString own(int i) { return element("LabT21501", i); }

class Frm3T15 : public Ch3Solution {
 public:
  Frm3T15()
      : Ch3Solution(QStringLiteral("Frm3T15"), QStringLiteral("第15题解答"), kWidth,
                    clientHeight(kContent), 37) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    if (kContent > twips::height(this)) scrolling(kWidth - 300, kContent);
    // The account hands on the top of its last line, and the problem's own part is laid out
    // downwards from there.
    const double bottom = explainMethod();
    explainThisProblem(bottom);
    fitScroll();
  }

 private:
  double explainMethod() {
    double top = 300;
    // One call per line, as it moves top before returning it. The eleven calls below end at 300 +
    // 11 * 480 = 5580.
    auto next = [&top] { return top += kStep; };
    line(kLeft, top).text(label1(0), QStringLiteral("对于 n 元线性方程组 Ax = b"));
    line(kLeft + 480, next()).text(label1(1), QStringLiteral("(i) 无解的充分必要条件是　R(A) < R(A,b)；"));
    line(kLeft + 480, next()).text(label1(2), QStringLiteral("(ii) 有惟一解的充分必要条件是　R(A) = R(A,b) = n；"));
    line(kLeft + 480, next()).text(label1(3), QStringLiteral("(iii) 有无限多解的充分必要条件是　R(A) = R(A,b) < n 。"));
    line(kLeft, next())
        .text(label1(4), QStringLiteral("求解线性方程组常用的方法是消元法，也即矩阵的初等行变换法，这个方法的步骤如下："));
    line(kLeft, next())
        .text(label1(5), QStringLiteral("第一步　对于非齐次线性方程组，把它的增广矩阵 B 化成行阶梯形，从 B 的行阶梯形可同"));
    line(kLeft + 960, next()).text(label1(6), QStringLiteral("时看出 R(A) 和 R(B)。若 R(A) < R(B)，则方程组无解。"));
    line(kLeft, next())
        .text(label1(7), QStringLiteral("第二步　若 R(A) = R(B)，则进一步把 B 化成行最简形。而对于齐次线性方程组，则把系"));
    line(kLeft + 960, next()).text(label1(8), QStringLiteral("矩阵 A 化成行最简形。"));
    line(kLeft, next())
        .text(label1(9), QStringLiteral("第三步　设 R(A) = R(B) = r，把行最简形中 r 个非零行的非零首元所对应的未知数取作"));
    auto l10 = line(kLeft + 960, next());
    l10.text(label1(10), QStringLiteral("非自由未知数，其余 n - r 个未知数取作自由未知数，并令自由未知数分别等于"));
    // The parameters the sentence goes on to name.
    l10.formula(QStringLiteral("c_1,c_2,\\cdots,c_{n-r}，"));
    line(kLeft + 960, next()).text(label1(11), QStringLiteral("由 B(或A)的行最简形，即可写出含 n - r 个参数的通解。"));
    // This is the last line's top, not the space below it, so the caller's part adds its own step
    // first.
    return top;
  }

  void explainThisProblem(double top) {
    // Three equations in four unknowns: each row has four coefficients and then the right-hand
    // side, five entries in all.
    const Augmented& m = input<T15Input>().m;
    QStringList before, after, key;
    // Flattens the rows into one list of fifteen, the row by row order in which the 3 by 5 box is
    // filled.
    for (const auto& row : m)
      for (long long e : row) before << plainNumber(e);
    for (const std::string& e : t15Reduced(m)) after << qText(e);
    // Twelve entries are expected: 0 to 3 are the vector multiplied by C1, 4 to 7 the one
    // multiplied by C2, and 8 to 11 the constant vector.
    for (const std::string& e : t15Key(m)) key << qText(e);

    // From 5580 this gives 6180, and the steps below lead to 7260, 8220 and 9300, within the 10400
    // of kContent. The two steps of 1080 leave room for the upper half of a matrix.
    top += kStep + 120;
    line(kLeft, top).text(label1(12), QStringLiteral("在本题中，增广矩阵 B 为"));
    top += 1080;
    auto l = line(kLeft + 480, top);
    l.text(label1(13), QStringLiteral("B＝"));
    l.matrix(labels1(14, 15), 3, 5, fx::BracketKind::Round, before);
    l.reductionArrow(label1(29), label1(30));
    l.matrix(labels1(31, 15), 3, 5, fx::BracketKind::Round, after);

    top += 960;
    line(kLeft, top).text(label1(58), QStringLiteral("所以通解为"));
    top += 1080;
    // Laid out like the answer on the test sheet.
    auto s = line(kLeft + 480, top);
    // Takes elements 6 to 9 of the array for the column of unknowns, so the single labels after it
    // start at 10. The layout has exactly two parameters, which fits n - r = 2: four unknowns and
    // rank 2. Another rank would need a different row here and a different split of key.
    s.matrix(vb::arrayNames(QStringLiteral("LabT21501"), 6, 4), 4, 1, fx::BracketKind::Round,
             {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("w")});
    s.gap(60).text(own(10), QStringLiteral("＝ C"));
    // A positive shift lowers the subscript below the line.
    s.script(own(11), QStringLiteral("1"), 150);
    s.gap(60).matrix(labels1(46, 4), 4, 1, fx::BracketKind::Round, key.mid(0, 4));
    // Here the C has index 13 and its subscript 12, the reverse of the first term with 10 and 11.
    s.gap(60).text(own(13), QStringLiteral("+ C"));
    s.script(own(12), QStringLiteral("2"), 150);
    // gap() returns the line, so a gap and the item after it can be chained. Each item starts
    // where the last one ended, which makes the order of these calls the order on screen.
    s.gap(60).matrix(labels1(50, 4), 4, 1, fx::BracketKind::Round, key.mid(4, 4));
    s.gap(60).text(own(15), QStringLiteral("+"));
    s.gap(60).matrix(labels1(54, 4), 4, 1, fx::BracketKind::Round, key.mid(8, 4));
  }
};

}  // namespace
}  // namespace frm3t15

void registerFrm3T15() { vb::registerFormClass<frm3t15::Frm3T15>(QStringLiteral("Frm3T15")); }

}  // namespace ch3
