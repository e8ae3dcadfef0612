// Worked solution of problem 13 (and bank problem 43): the eigenvalues of A,
// a fundamental solution for each, and P of those eigenvectors with B of the
// eigenvalues in the same order.
#include <algorithm>

#include "algebra/algebra.h"
#include "answers/answer.h"
#include "platform/formula/formula_view.h"
#include "chapter5/solutions/solutions11to13.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch5 {
namespace frm5t13 {
namespace {

using chapters::label1;
using chapters::labels1;
using chapters::qText;
using t11to13::numberLook;

// Sizes in twips; kContent is the height that can be scrolled through.
constexpr double kWidth = 11400;
constexpr double kContent = 16200;
constexpr double kLeft = 360;
constexpr double kStep = 480;

// What follows lambda in the factor "(lambda ...)" of the eigenvalue e:
// "- 3" for 3, "+ 2" for -2.
QString factor(const std::string& e) {
    // The constant of a factor is the eigenvalue with its sign reversed. The blank that the spaced
    // form puts before the sign is trimmed off.
    return qText(alg::coefficient(alg::fracMul(e, "-1"), false, false, {.spaced = true})).trimmed();
}

class Frm5T13 : public Ch5Solution {
 public:
  // On a screen too low for the content the window stops 900 short of the screen height and is
  // scrolled.
  Frm5T13()
      : Ch5Solution(QStringLiteral("Frm5T13"), QStringLiteral("第13题解答"), kWidth,
                    std::min(kContent, twips::screenHeight() - 900), 43) {}

  // The problem part starts at a height computed from the six rows of the method, so the two parts
  // agree on that count.
  void Form_Load() override {
    SolutionFrame::Form_Load();
    scrolling(kWidth - 300, kContent);
    explainMethod();
    explainThisProblem();
    fitScroll();
  }

 private:
  void explainMethod() {
    const char* const lines[6] = {
        "本题就是求可逆矩阵 P 和对角矩阵 B，使矩阵 A 与对角矩阵 B 相似，也即把 A 对解化。",
        "求解步骤如下：",
        "Step1 求矩阵 A 的特征值；",
        "Step2 求矩阵 A 的每个特征值所对应的线性无关的特征向量；",
        "Step3 把矩阵 A 的所有线性无关的特征向量为矩阵 P 的列向量，A 的特征值作为对角矩阵",
        "B 的主对角线元素，则 P 和 B 即为所求。"};
    // Rows 1 and 5 start at 120 and the others at 720. The texts are narrow literals and are
    // therefore converted from UTF-8.
    for (int i = 0; i < 6; ++i)
      line(i == 1 || i == 5 ? 120 : kLeft + 360, 120 + i * kStep).text(label1(i), QString::fromUtf8(lines[i]));
  }

  void explainThisProblem() {
    const Similar& s = input<SimilarInput>().s;
    // The key holds the eigenvalues in key[0..2] and then P by rows in key[3..11], so an
    // eigenvector is a column of P and not a run of neighbouring entries.
    const std::array<std::string, 12> key = t13Key(s);
    std::array<std::string, 9> A, P;
    QStringList shownA, shownP;
    for (int k = 0; k < 9; ++k) {
      A[k] = ans::trim(s.A[k]);
      P[k] = key[3 + k];
      shownA << qText(s.A[k]);
      shownP << qText(P[k]);
    }
    const std::array<std::string, 3> e = {key[0], key[1], key[2]};

    // Six rows of 480 from 120, plus a gap of 600: the problem starts at 3600.
    double top = 120 + 6 * kStep + 600;
    auto det = line(kLeft + 360, top);
    det.text(label1(6), QStringLiteral("矩阵 A 的特征多项式为"));
    det.formula(QStringLiteral("|A-\\lambda E|="));
    t11to13::characteristic(this, det, labels1(20, 9), shownA);
    // The sign is that of -lambda^3, the leading term of the determinant; the three factors follow
    // it.
    det.gap(60).formula(QStringLiteral("=-(\\lambda"));
    for (int k = 1; k <= 3; ++k) {
      numberLook(det.text(label1(28 + k), factor(e[k - 1])));
      det.formula(k < 3 ? QStringLiteral(")(\\lambda") : QStringLiteral(")"));
    }

    top += 1080;
    auto values = line(kLeft + 360, top);
    values.text(label1(32), QStringLiteral("所以特征值为"));
    for (int k = 1; k <= 3; ++k) {
      values.formula(QStringLiteral("\\lambda_%1=").arg(k));
      numberLook(values.text(label1(32 + k), qText(e[k - 1])));
      if (k < 3) values.text(label1(35 + k), QStringLiteral("，"));
    }

    top += kStep + 360;
    for (int k = 1; k <= 3; ++k) {
      // Column k of P: for k = 2 the entries are P[1], P[4] and P[7].
      const std::array<std::string, 3> p = {P[k - 1], P[k + 2], P[k + 5]};
      // Each block returns where the next one starts, and after the third pass top is where the
      // result goes.
      top = t11to13::eigenBlock(this, kLeft + 360, top, t11to13::kBlocks[k - 1], k, A, e[k - 1], p,
                                QStringLiteral("\\pmat{x\\\\y\\\\z}"));
    }

    // P of the eigenvectors, B of the eigenvalues in their order.
    top += 240;
    auto result = line(kLeft + 360, top);
    result.text(label1(7), QStringLiteral("令"));
    result.formula(QStringLiteral("P=(p_1,p_2,p_3)="));
    result.matrix(labels1(8, 9), 3, 3, fx::BracketKind::Round, shownP);
    result.text(label1(56), QStringLiteral("，"));
    result.formula(QStringLiteral("B="));
    QStringList names, diagonal;
    // k = 0, 4 and 8 are the diagonal cells, named Label1(17) to Label1(19) and filled with the
    // eigenvalues; the zeros of B are left blank. Eigenvalue i has to stand in the same column as
    // its eigenvector in P, otherwise AP = PB fails.
    for (int k = 0; k < 9; ++k) {
      names << (k % 4 == 0 ? label1(17 + k / 4) : QString());
      diagonal << (k % 4 == 0 ? qText(e[k / 4]) : QString());
    }
    result.matrix(names, 3, 3, fx::BracketKind::Round, diagonal);

    auto end = line(kLeft + 360, top + 1200);
    end.text(label1(57), QStringLiteral("则有"));
    end.formula(QStringLiteral("P^{-1}AP=B"));
    end.text(label1(58), QStringLiteral("，即 P 和 B 即为所求。"));
  }
};

}  // namespace
}  // namespace frm5t13

void registerFrm5T13() { vb::registerFormClass<frm5t13::Frm5T13>(QStringLiteral("Frm5T13")); }

}  // namespace ch5
