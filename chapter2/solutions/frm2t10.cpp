// Worked solution of problem 10: the matrix of a linear transformation.
#include "chapter2/solutions/ch2solution.h"
#include "platform/formula/formula_view.h"
#include "chapter2/solutions/solutions9to11.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch2 {
namespace frm2t10 {
namespace {

using chapters::labels1;
using shell::plainNumber;

constexpr double kLeft = 360;

// The upper part is the textbook definition for n variables x and m variables y and does not
// depend on the input. Only the closing matrix does, with m = 2 and n = 3.
class Frm2T10 : public Ch2Solution {
 public:
  Frm2T10() : Ch2Solution(QStringLiteral("Frm2T10"), QStringLiteral("第10题解答"), 10200, 6480) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    formula(QStringLiteral("设 n 个变量 x_1, x_2, \\cdots, x_n 与 m 个变量 y_1, y_2, \\cdots, y_m 之间的关系式"), kLeft,
            300);
    formula(QStringLiteral("\\cases{y_1=a_{11}x_1+a_{12}x_2+\\cdots+a_{1n}x_n,\\\\"
                           "y_2=a_{21}x_1+a_{22}x_2+\\cdots+a_{2n}x_n,\\\\"
                           "\\cdots\\cdots\\cdots\\cdots\\\\"
                           "y_m=a_{m1}x_1+a_{m2}x_2+\\cdots+a_{mn}x_n}"),
            2400, 780);
    formula(QStringLiteral("表示一个从变量 x_1, x_2, \\cdots, x_n 到变量 y_1, y_2, \\cdots, y_m 的线性变换，"
                           "其中 a_{ij} 为常数，"),
            kLeft, 2340);
    formula(QStringLiteral("称为线性变换的系数。由系数 a_{ij} 构成的 m\\times n 矩阵"), kLeft, 2820);
    formula(QStringLiteral("A=\\pmat{a_{11}&a_{12}&\\cdots&a_{1n}\\\\a_{21}&a_{22}&\\cdots&a_{2n}\\\\"
                           "\\vdots&\\vdots&&\\vdots\\\\a_{m1}&a_{m2}&\\cdots&a_{mn}}"),
            3600, 3300);

    // The two texts that follow are given no label names and take the running numbers from 9; the
    // matrix below names its labels from 11, so a further unnamed text between them would collide
    // with it.
    setNextIndex(9);
    auto named = line(kLeft, 4800);
    named.text(QStringLiteral("称为线性变换的矩阵。线性变换与矩阵是"));
    // Close under the line before: the matrix stands right of its end.
    auto here = line(kLeft, 5220);
    here.text(QStringLiteral("一一对应的。在本题中，线性变换的矩阵为"));
    here.gap(120);
    QStringList entries;
    // Flattened by rows, the coefficients of x before those of y, which is the order the 2x3
    // matrix is filled in. There must be six entries for the six labels.
    for (const auto& row : input<T10Input>().c)
      for (int c : row) entries << plainNumber(c);
    here.matrix(labels1(11, 6), 2, 3, fx::BracketKind::Round, entries);
  }
};

}  // namespace
}  // namespace frm2t10

// The name registered here is the one the constructor hands to its base; keep the two alike.
void registerFrm2T10() { vb::registerFormClass<frm2t10::Frm2T10>(QStringLiteral("Frm2T10")); }

}  // namespace ch2
