// Worked solution of problem 14: the transition matrix P from one basis to
// another, read off the reduced form of (A, B).
#include "algebra/algebra.h"
#include "answers/answer.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "chapter4/solutions/solutions12to14.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch4 {
namespace frm4t14 {
namespace {

using chapters::label1;
using chapters::labels1;
using chapters::qText;
using chapters::trimmedText;

// Explains the method in general terms first and then works it on the paper's own vectors.
// Form_Load keeps that order because explainThisProblem starts below the height that explainMethod
// leaves in top_. The vectors come as the texts from t14Shown, and those texts fill both the
// displayed columns and the 3 by 6 matrix that alg::rref reduces, so the printed elimination
// starts from exactly what the reader sees.
constexpr double kWidth = 10800;
constexpr double kHeight = 6900;
constexpr double kLeft = 360;
constexpr double kStep = 480;

class Frm4T14 : public Ch4Solution {
 public:
  Frm4T14() : Ch4Solution(QStringLiteral("Frm4T14"), QStringLiteral("第14题解答"), kWidth, kHeight) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    explainMethod();
    explainThisProblem();
  }

 private:
  void explainMethod() {
    double top = 300;
    auto l0 = line(kLeft, top);
    l0.text(label1(0), QStringLiteral("设"));
    l0.formula(QStringLiteral("\\alpha_1,\\,\\alpha_2,\\,\\alpha_3"));
    l0.text(label1(1), QStringLiteral("和"));
    l0.formula(QStringLiteral("\\beta_1,\\,\\beta_2,\\,\\beta_3"));
    l0.text(label1(2), QStringLiteral("是"));
    l0.formula(QStringLiteral("R^3"));
    l0.text(label1(3), QStringLiteral("的两个基（基 I 和基 II），若"));

    // The compound assignment moves the height down one step and passes the new value on, so the
    // order of these statements is the order of the lines on screen.
    auto l1 = line(kLeft + 1440, top += kStep);
    l1.formula(QStringLiteral("(\\beta_1,\\,\\beta_2,\\,\\beta_3)=(\\alpha_1,\\,\\alpha_2,\\,\\alpha_3)P，"));

    auto l2 = line(kLeft, top += kStep);
    l2.text(label1(4), QStringLiteral("则称矩阵 P 为由基 I 到基 II 的过渡矩阵。记"));
    l2.formula(QStringLiteral("A=(\\alpha_1,\\,\\alpha_2,\\,\\alpha_3)，B=(\\beta_1,\\,\\beta_2,\\,\\beta_3)"));
    l2.text(label1(5), QStringLiteral("，上式即"));

    auto l3 = line(kLeft, top += kStep);
    l3.formula(QStringLiteral("B=AP"));
    l3.text(label1(6), QStringLiteral("。因为 A 可逆，所以"));
    l3.formula(QStringLiteral("P=A^{-1}B"));
    l3.text(label1(7), QStringLiteral("。求 P 的方法是：对矩阵"));
    l3.formula(QStringLiteral("(A,B)"));
    l3.text(label1(8), QStringLiteral("进行初等行变换，"));

    auto l4 = line(kLeft, top += kStep);
    l4.text(label1(9), QStringLiteral("把它化成行最简形"));
    l4.formula(QStringLiteral("(E,P)"));
    l4.text(label1(10), QStringLiteral("，右边的三列就是过渡矩阵 P。"));
    top_ = top;
  }

  void explainThisProblem() {
    // The vectors as the test window shows them.
    const T14Input& in = input<T14Input>();
    QStringList shown;
    for (const std::string& e : t14Shown(in.a, in.b)) shown << qText(e).trimmed();

    // The extra 540 twips make room for the three-row columns, which are centred on their line and
    // so reach above its text.
    double top = top_ + kStep + 540;
    auto given = line(kLeft, top);
    given.text(label1(11), QStringLiteral("在本题中，"));
    // v from 0 to 2 gives the alphas and from 3 to 5 the betas. For v = 4 the caption is \beta_2,
    // the cells are LabT3501(97) to (99) and the values are shown[12] to shown[14].
    for (int v = 0; v < 6; ++v) {
      given.formula(QStringLiteral("\\%1_%2=").arg(v < 3 ? QStringLiteral("alpha") : QStringLiteral("beta")).arg(v % 3 + 1));
      given.matrix(vb::arrayNames(QStringLiteral("LabT3501"), v < 3 ? 83 + 3 * v : 94 + 3 * (v - 3), 3), 3, 1,
                   fx::BracketKind::Round, shown.mid(3 * v, 3));
      given.text(label1(61 + v), v == 5 ? QStringLiteral("。") : v == 2 ? QStringLiteral("；") : QStringLiteral("，"));
    }

    alg::FracMatrix c = alg::makeFracMatrix(3, 6);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) {
        // The matrix counts from 1 while shown runs from 0, vector after vector. Row 2, column 3
        // of A is therefore shown[7], and the same place in B is shown[16].
        c[i][j] = shown[3 * (j - 1) + i - 1].toStdString();
        c[i][j + 3] = shown[9 + 3 * (j - 1) + i - 1].toStdString();
      }
    QStringList before, after, p;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 6; ++j) before << qText(c[i][j]);
    // The reduction overwrites c, so the entries for the left matrix have to be copied into before
    // ahead of this call.
    alg::rref(c, 3, 6);
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 6; ++j) after << qText(c[i][j]);
      // Once the left block has become E, columns 4 to 6 hold P, so P's entry (2,1) is read from
      // c[2][4].
      for (int j = 1; j <= 3; ++j) p << trimmedText(c[i][j + 3]);
    }

    top += 1320;
    auto l = line(kLeft, top);
    l.text(label1(12), QStringLiteral("(A，B)＝"));
    l.matrix(labels1(13, 18), 3, 6, fx::BracketKind::Round, before);
    l.reductionArrow(label1(49), label1(50));
    l.matrix(labels1(31, 18), 3, 6, fx::BracketKind::Round, after);

    top += 1200;
    auto r = line(kLeft, top);
    r.text(label1(51), QStringLiteral("所以由基 I 到基 II 的过渡矩阵是　P＝"));
    r.matrix(labels1(52, 9), 3, 3, fx::BracketKind::Round, p);
  }

  // Height of the last line of the general explanation; it stays 0 until explainMethod has run.
  double top_ = 0;
};

}  // namespace
}  // namespace frm4t14

void registerFrm4T14() { vb::registerFormClass<frm4t14::Frm4T14>(QStringLiteral("Frm4T14")); }

}  // namespace ch4
