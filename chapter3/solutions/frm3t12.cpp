// Worked solution of problem 12 (and bank problem 35): the rank as the number
// of non-zero rows of an echelon form.
#include "chapter3/solutions/ch3solution.h"
#include "platform/formula/matrix_box.h"
#include "chapter3/solutions/solutions9to13.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch3 {
namespace frm3t12 {
namespace {

using chapters::label1;
using chapters::labels1;
using chapters::qTexts;
using shell::plainNumber;

constexpr double kLeft = 480;
constexpr double kRow = 480;

class Frm3T12 : public Ch3Solution {
 public:
  Frm3T12() : Ch3Solution(QStringLiteral("Frm3T12"), QStringLiteral("第12题解答"), 11400, 5400, 35) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    const T12Input& in = input<T12Input>();
    // One key supplies both the echelon matrix drawn here and the rank quoted in the last line, so
    // the two come from the same computation.
    const T12Key key = t12Key(in.a);
    const QString lines[] = {
        QStringLiteral("求矩阵的秩有以下两种常用的方法："),
        QStringLiteral("方法一：求出矩阵的最高阶非零子式，最高阶非零子式的阶数即为矩阵的秩；"),
        QStringLiteral("方法二：利用矩阵的初等行变换把矩阵化成行阶梯形，行阶梯形矩阵中非零行的个数即为矩阵"),
        QStringLiteral("的秩。"),
        QStringLiteral("当矩阵的阶数较高时，方法一的计算量较大，此时一般用方法二。本题用方法二计算。")};
    for (int i = 0; i < 5; ++i) text(label1(i), lines[i], i == 0 ? kLeft : kLeft + (i == 3 ? 0 : 240), 300 + i * kRow);

    // Five rows of text end before 300 + 5 * 480 = 2700; a further 780 puts this line at 3480,
    // leaving space for the 4 by 5 matrix beside the "A =".
    auto l = line(kLeft + 240, 300 + 5 * kRow + 780);
    l.text(label1(47), QStringLiteral("A ="));
    l.gap(60);
    QStringList entries;
    for (int x : in.a) entries << plainNumber(x);
    fx::MatrixBox* a =
        l.matrix(labels1(5, 20), 4, 5, fx::BracketKind::Round, entries);
    const double middle = twips::top(a) + twips::height(a) / 2;
    // The returned x is where the arrow ends, and the echelon matrix begins 240 to the right of
    // it.
    const double right =
        reductionArrow(label1(25), QStringLiteral(">"), label1(26), l.cursor() + 240, middle);
    fx::MatrixBox* e = matrix(labels1(27, 20), 4, 5, fx::BracketKind::Round,
                              qTexts(key.echelon.data(), 20), right + 240, 0);
    // The box was made at top 0, as its height was not yet known. With a middle of 4000 and a
    // height of 1600 it moves to 3200.
    twips::setTop(e, middle - twips::height(e) / 2);

    const QString rank = plainNumber(key.rank);
    // Starts below whichever matrix reaches lower, so the conclusion clears both.
    auto last = line(kLeft, std::max(t9to13::bottom(a), t9to13::bottom(e)) + 300);
    last.text(label1(48), QStringLiteral("行最简形矩阵中有"));
    last.text(label1(49), rank);
    last.text(label1(50), QStringLiteral("个非零行，所以"));
    last.text(label1(51), QStringLiteral("R(A) = "));
    last.text(label1(52), rank);
  }
};

}  // namespace
}  // namespace frm3t12

void registerFrm3T12() { vb::registerFormClass<frm3t12::Frm3T12>(QStringLiteral("Frm3T12")); }

}  // namespace ch3
