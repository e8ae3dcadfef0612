// Worked solution of problem 14 (and bank problem 36): AX = B by reducing
// (A, B) to (E, X).
#include "answers/answer.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "chapter3/solutions/solutions14to15.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch3 {
namespace frm3t14 {
namespace {

using chapters::clientHeight;
using chapters::label1;
using chapters::labels1;
using chapters::qText;
using shell::plainNumber;

constexpr double kWidth = 11400;
constexpr double kContent = 10300;
constexpr double kLeft = 360;
constexpr double kStep = 480;  // from one text line to the next

class Frm3T14 : public Ch3Solution {
 public:
  Frm3T14()
      : Ch3Solution(QStringLiteral("Frm3T14"), QStringLiteral("第14题解答"), kWidth,
                    clientHeight(kContent), 36) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    // The frame may turn out shorter than the content it has to hold, and scrolling is set up only
    // in that case.
    if (kContent > twips::height(this)) scrolling(kWidth - 300, kContent);
    // This comes first because it leaves in top_ the position from which explainThisProblem goes
    // on.
    explainMethod();
    explainThisProblem();
    // Called last, when both parts have placed their labels and boxes.
    fitScroll();
  }

 private:
  // The method and why it works.
  void explainMethod() {
    double top = 300;
    // Moves top down one step and returns the new value, so it must be called exactly once per
    // line. The first line uses top itself, and a line added in the middle pushes down what
    // follows.
    auto next = [&top] { return top += kStep; };
    line(kLeft, top).text(label1(0), QStringLiteral("若矩阵 A 可逆，则可用矩阵的初等行变换解矩阵方程　AX=B。具体步骤如下："));
    line(kLeft, next()).text(label1(1), QStringLiteral("第一步　构造分块矩阵 （A，B）；"));
    line(kLeft, next())
        .text(label1(2), QStringLiteral("第二步　对矩阵 （A，B）进行初等行变换并化为行最简形，设其行最简形为　（E，Y），则"));
    line(kLeft + 960, next()).text(label1(3), QStringLiteral("X＝Y。"));
    line(kLeft, next()).text(label1(4), QStringLiteral("证明："));

    auto l5 = line(kLeft + 480, next());
    l5.text(label1(5), QStringLiteral("若矩阵 A 可逆，则矩阵方程　AX=B　的解为　X＝"));
    l5.text(label1(6), QStringLiteral("A"));
    // A negative shift raises the exponent above the line.
    l5.script(label1(7), QStringLiteral("-1"), -90);
    l5.text(label1(8), QStringLiteral("B。"));

    auto l9 = line(kLeft + 480, next());
    l9.text(label1(9), QStringLiteral("因为矩阵 A 可逆，所以"));
    l9.text(label1(10), QStringLiteral("A ∽ E，且 A 可经过单纯的初等行变换化为标准形 E，即"));
    // A is a product of elementary matrices, and so is its inverse.
    line(kLeft + 2400, next()).formula(QStringLiteral("P_1P_2\\cdots P_sA=E，"));

    auto l13 = line(kLeft + 480, next());
    l13.text(label1(13), QStringLiteral("上式两端先右乘 A"));
    l13.script(label1(14), QStringLiteral("-1"), -90);
    l13.text(label1(15), QStringLiteral("，再右乘 B，得"));
    line(kLeft + 2400, next()).formula(QStringLiteral("P_1P_2\\cdots P_sB=A^{-1}B，"));

    line(kLeft + 480, next()).text(label1(25), QStringLiteral("用分块矩阵的形式，上述两式可合并为"));
    line(kLeft + 2400, next()).formula(QStringLiteral("P_1P_2\\cdots P_s（A，B）=（E，A^{-1}B）。"));
    // Eleven calls of next() bring top to 300 + 11 * 480 = 5580, so top_ becomes 6060. Adding a
    // line above moves the matrices too, and kContent must then still cover the last one.
    top_ = top + kStep;
  }

  // This problem's numbers: A and B, the reduction of (A, B) and X.
  void explainThisProblem() {
    const T14Input& in = input<T14Input>();
    QStringList a, b, before, after, x;
    // in.ab holds fifteen numbers: nine of A by rows, then six of B by rows of two. Row i = 1
    // takes A from 3 to 5 and B from 11 and 12.
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) a << plainNumber(in.ab[3 * i + j]);
      for (int j = 0; j < 2; ++j) b << plainNumber(in.ab[9 + 2 * i + j]);
      // Joins the rows just appended, three entries of A and two of B, into one row of (A, B). It
      // has to follow both inner loops, since mid() reads what they added.
      before << a.mid(3 * i, 3) << b.mid(2 * i, 2);
    }
    for (const std::string& e : t14Reduced(in.ab)) after << qText(e);
    for (const std::string& e : t14Key(in.ab)) x << qText(e);

    // With top_ at 6060 the three matrix lines stand at 6480, 7920 and 9360, the last about 900
    // above the end of kContent.
    double top = top_ + 420;
    auto l1 = line(kLeft, top);
    l1.text(label1(43), QStringLiteral("在本题中，"));
    // Label indexes do not follow reading order on this line: 43, 53, 44 to 52, 63, 55 to 60, 54.
    // Pick a new index by checking the ranges, not the neighbouring call.
    l1.text(label1(53), QStringLiteral("A＝"));
    l1.matrix(labels1(44, 9), 3, 3, fx::BracketKind::Round, a);
    l1.text(label1(63), QStringLiteral("，B＝"));
    l1.matrix(labels1(55, 6), 3, 2, fx::BracketKind::Round, b);
    l1.text(label1(54), QStringLiteral("，所以"));

    top += 1440;
    auto l2 = line(kLeft, top);
    l2.text(label1(61), QStringLiteral("（A，B）＝"));
    l2.matrix(labels1(64, 15), 3, 5, fx::BracketKind::Round, before);
    // The line's own arrow starts at its cursor and moves it on, so the reduced matrix follows
    // without being positioned by hand.
    l2.reductionArrow(label1(62), label1(79));
    l2.matrix(labels1(80, 15), 3, 5, fx::BracketKind::Round, after);

    top += 1440;
    auto l3 = line(kLeft, top);
    l3.text(label1(95), QStringLiteral("于是　　　　　　　　　　X＝"));
    l3.matrix(labels1(96, 6), 3, 2, fx::BracketKind::Round, x);
  }

  double top_ = 0;
};

}  // namespace
}  // namespace frm3t14

void registerFrm3T14() { vb::registerFormClass<frm3t14::Frm3T14>(QStringLiteral("Frm3T14")); }

}  // namespace ch3
