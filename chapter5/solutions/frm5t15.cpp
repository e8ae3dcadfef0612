// Worked solution of problem 15 (and bank problem 45): the form is positive
// definite exactly when every leading principal minor of its matrix is
// positive. The second-order minor bounds a by -s < a < s, the third-order one
// by its two roots; the answer is where both hold. The window shows the same
// solution the scorer keys by, and keeps the key in the hidden Label1(50).
#include "algebra/terms.h"
#include "answers/answer.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "chapter5/paper/problems14to15.h"
#include "chapter5/solutions/solutions14to15.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch5 {
namespace frm5t15 {
namespace {

using chapters::clientHeight;
using chapters::label1;
using chapters::labels1;
using chapters::qText;
using chapters::trimmedText;

// Sizes in twips; kStep is the distance between two rows of plain text.
constexpr double kWidth = 10500;
constexpr double kContent = 10500;
constexpr double kLeft = 360;
constexpr double kStep = 420;


// The two explain functions share top_, which carries the vertical position from the theorem to
// the problem.
class Frm5T15 : public Ch5Solution {
 public:
  Frm5T15()
      : Ch5Solution(QStringLiteral("Frm5T15"), QStringLiteral("第15题解答"), kWidth,
                    clientHeight(kContent), 45) {}

  // The order matters: shown_ and solution_ are derived from f_, and explainThisProblem uses all
  // three and continues at the height where explainTheorem stopped.
  void Form_Load() override {
    SolutionFrame::Form_Load();
    scrolling(kWidth - 300, kContent);
    // Unnumbered punctuation starts at 51, after Label1(50), which holds the key.
    setNextIndex(51);
    f_ = t15KeyLabels(input<T15Input>().m);
    for (const std::string& e : f_) shown_ << trimmedText(e);
    solution_ = t15Solve(f_);
    explainTheorem();
    explainThisProblem();
    fitScroll();
  }

 private:
  // Sets top_ to its starting value and moves it down past each row; the displayed determinants
  // need more room than a row of text.
  void explainTheorem() {
    top_ = 300;
    const char* const lines[] = {
        "若二次型是正定的，则它所对应的对称矩阵是正定矩阵，反之若对称矩阵是正定的，则它",
        "所对应的二次型是正定二次型。关于二次型和对称矩阵的正定性有以下结论：",
        "(1) 二次型为正定的充分必要条件是：它的标准形的 n 个系统全为正，即它的正惯性指",
        "数等于 n 。",
        "(2) 对称矩阵 A 为正定的充分必要条件是：A 的特征值全为正。",
        "(3) 对称矩阵 A 为正定的充分必要条件是：A 的各阶主子式都为正，即"};
    for (int i = 0; i < 6; ++i) {
      line(kLeft, top_).text(label1(i), QString::fromUtf8(lines[i]));
      top_ += kStep;
    }
    top_ += 420;
    line(kLeft + 960, top_)
        .formula(QStringLiteral("a_{11}>0，\\quad\\vmat{a_{11}&a_{12}\\\\a_{21}&a_{22}}>0，\\quad\\cdots，\\quad"
                                "\\vmat{a_{11}&\\cdots&a_{1n}\\\\\\vdots&&\\vdots\\\\a_{n1}&\\cdots&a_{nn}}>0；"));
    top_ += 1020;
    line(kLeft, top_).text(
        label1(6), QStringLiteral("对称矩阵 A 为负定的充分必要条件是：A 的奇数阶主子式为负，而偶数阶主子式为正，"));
    top_ += kStep + 480;
    line(kLeft + 960, top_)
        .formula(QStringLiteral("(-1)^r\\vmat{a_{11}&\\cdots&a_{1r}\\\\\\vdots&&\\vdots\\\\a_{r1}&\\cdots&a_{rr}}>0"
                                "\\quad(r=1,\\,2,\\,\\cdots,\\,n)。"));
    top_ += 1020;
    line(kLeft, top_).text(label1(7), QStringLiteral("这个结论称为霍尔维茨定理。"));
    top_ += kStep;
    line(kLeft, top_).text(label1(8), QStringLiteral("本题用霍尔维茨定理求解比较简单。在本题中，二次型对应的矩阵 A 为："));
  }

  void explainThisProblem() {
    const bool solved = solution_.has_value();
    // Takes a pointer to a member of the solution and gives its text, or an empty string without a
    // solution. The fixed wording is then still shown, with the computed parts blank.
    const auto value = [&](auto member) { return solved ? qText((*solution_).*member) : QString(); };

    top_ += kStep + 600;
    auto matrixLine = line(kLeft + 960, top_);
    matrixLine.formula(QStringLiteral("A="));
    matrixLine.matrix(labels1(9, 9), 3, 3, fx::BracketKind::Round, shown_);
    matrixLine.text(QStringLiteral("，"));

    top_ += 1020;
    line(kLeft, top_).text(label1(18),
                           QStringLiteral("显然 A 的一阶子式大于零，故 a 的取值应使 A 的二阶和三阶子式都大于零，即"));

    // The second-order minor.
    top_ += kStep + 420;
    auto second = line(kLeft + 480, top_);
    // Entries 0, 1, 3 and 4 of the matrix by rows are its upper left 2x2 block.
    second.matrix(labels1(19, 4), 2, 2, fx::BracketKind::Bars, {shown_[0], shown_[1], shown_[3], shown_[4]});
    second.text(label1(23), QStringLiteral("＝"));
    // The minor is written as -a^2 + p2. With 1 and 4 on the diagonal and a beside them it is -a^2
    // + 4, so s = 2 and the bound reads -2 < a < 2.
    second.text(label1(27), QStringLiteral("- a"));
    second.script(label1(28), QStringLiteral("2"), -90);
    second.text(label1(24), solved ? QStringLiteral(" + ") + value(&T15Solution::p2) : QString());
    second.gap(40);
    second.text(label1(25), QStringLiteral("> 0,由此解得"));
    second.gap(160);
    // arg replaces both occurrences of %1, so s is passed once.
    second.text(label1(26), solved ? QStringLiteral("-%1 < a < %1,").arg(value(&T15Solution::s)) : QString());

    // The third-order minor.
    top_ += 1200;
    auto third = line(kLeft + 480, top_);
    third.matrix(labels1(29, 9), 3, 3, fx::BracketKind::Bars, shown_);
    third.text(label1(38), QStringLiteral("＝"));
    // A a² + B a + C as a textbook writes it; a zero term is not shown.
    const auto term = [&](auto member, bool first, bool letter) {
      // first leaves out a leading plus sign, and letter tells that a follows the coefficient.
      return solved ? qText(alg::coefficient((*solution_).*member, first, letter)) : QString();
    };
    // For the rows (1, a, -1), (a, 1, 2), (-1, 2, 5) the determinant is -5a^2 - 4a: A = -5, B = -4
    // and C = 0, so the constant is not shown.
    third.text(label1(39), term(&T15Solution::A, true, true));
    third.gap(40);
    third.text(label1(42), QStringLiteral("a"));
    third.gap(40);
    third.script(label1(43), QStringLiteral("2"), -90);
    third.gap(40);
    third.text(label1(46), term(&T15Solution::B, false, true));
    third.gap(40);
    // When B is zero its coefficient text is empty, so the letter after it has to be hidden as
    // well. The test of solved comes first and keeps an empty solution_ from being read.
    third.text(label1(47), QStringLiteral("a"))->setVisible(!solved || !alg::zeroCoefficient(solution_->B));
    third.gap(40);
    third.text(label1(49), term(&T15Solution::C, false, false));
    third.gap(40);
    third.text(label1(40), QStringLiteral("> 0,由此解得"));
    third.gap(160);
    // The minor is positive between its roots because its leading coefficient is negative. In the
    // example above the roots are -4/5 and 0.
    third.text(label1(41), solved ? QStringLiteral("%1 < a < %2 。")
                                        .arg(value(&T15Solution::lower), value(&T15Solution::upper))
                                  : QString());

    top_ += 1020;
    auto answer = line(kLeft, top_);
    answer.text(label1(44), QStringLiteral("所以当"));
    // The range where both minors are positive: -1 < a < 1 from the second order and -4/5 < a < 0
    // from the third leave -4/5 < a < 0.
    answer.text(label1(45), solved ? QStringLiteral("%1 < a < %2").arg(value(&T15Solution::lo), value(&T15Solution::hi))
                                   : QString());
    answer.gap(160);
    answer.text(label1(48), QStringLiteral("时，A 正定，从而二次型正定。"));

    // The key the scorers compare with.
    vb::Label* key = text(label1(50), qText(t15Key(f_)), kLeft, top_);
    // The label keeps its text and name while hidden, so the key can be read from the form without
    // being seen.
    key->hide();
  }

  std::array<std::string, 9> f_;  // the form's matrix by rows, as its key labels hold it
  // The entries of f_ as display text, in the same order; both determinants and the matrix are
  // drawn from it.
  QStringList shown_;
  // Empty when t15Solve returns no solution for the matrix, so it has to be tested before use.
  std::optional<T15Solution> solution_;
  double top_ = 0;
};

}  // namespace
}  // namespace frm5t15

void registerFrm5T15() { vb::registerFormClass<frm5t15::Frm5T15>(QStringLiteral("Frm5T15")); }

}  // namespace ch5
