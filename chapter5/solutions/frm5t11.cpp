// Worked solution of problem 11 (and bank problem 41): the eigenvalues from
// the characteristic polynomial, then for each a fundamental solution of
// (A - lambda E)x = 0 and all its eigenvectors.
#include <algorithm>

#include "algebra/algebra.h"
#include "answers/answer.h"
#include "platform/formula/formula_view.h"
#include "chapter5/solutions/solutions11to13.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch5 {
namespace frm5t11 {
namespace {

using chapters::label1;
using chapters::labels1;
using chapters::qText;
using chapters::trimmedText;
using shell::plainNumber;
using t11to13::numberLook;

// Positions and sizes are in twips. kContent is the height of the scrolled content, which may
// exceed the height of the window.
constexpr double kWidth = 11400;
constexpr double kContent = 14400;
constexpr double kLeft = 360;
constexpr double kStep = 480;

// The factor "(lambda ...)" of the eigenvalue e: " - 3" for 3, " + 2" for -2.
QString factor(const std::string& e) {
    // Multiplying by -1 turns the root into the constant of its factor: 3 becomes -3 and is
    // written with a spaced sign. The first false asks for a sign in front of positive numbers
    // too, since lambda precedes the number.
    return qText(alg::coefficient(alg::fracMul(e, "-1"), false, false, {.spaced = true}));
}

// The labels of the three blocks: "当", value, "时，解方程组  (A", coefficient,
// "E)x = 0，即", A - lambda E, "得基础解系", vector; then "所以", "是 A 的对应于",
// the closing value and "的全部特征向量。".
struct Closing {
    // Indexes of the Label1 pieces that close one eigenvector block.
    int so, is, value, end;
};
// The numbers rise in the first block and fall in the other two, so they are listed here and
// cannot be computed from the block number.
constexpr Closing kClosing[3] = {{56, 57, 58, 59}, {63, 62, 61, 60}, {85, 84, 83, 82}};

class Frm5T11 : public Ch5Solution {
 public:
  // The window takes the content height if the screen allows it, otherwise the screen height less
  // 900; the rest is reached by scrolling.
  Frm5T11()
      : Ch5Solution(QStringLiteral("Frm5T11"), QStringLiteral("第11题解答"), kWidth,
                    std::min(kContent, twips::screenHeight() - 900), 41) {}

  // The scrolled area is set up before anything is placed on it, and fitScroll follows the last
  // placement.
  void Form_Load() override {
    SolutionFrame::Form_Load();
    scrolling(kWidth - 300, kContent);
    explainMethod();
    explainThisProblem();
    fitScroll();
  }

 private:
  void explainMethod() {
    line(kLeft, 240).text(label1(0), QStringLiteral("特征值和特征向量的计算方法如下："));
    auto s1 = line(kLeft + 480, 240 + kStep);
    s1.text(label1(1), QStringLiteral("Step1 解特征方程"));
    s1.formula(QStringLiteral("|A-\\lambda E|=0"));
    s1.text(label1(2), QStringLiteral("，得到 A 的全部特征值"));
    s1.formula(QStringLiteral("\\lambda_i\\ (i=1,2,\\cdots,n)"));
    s1.text(label1(3), QStringLiteral("，其中可能"));
    s1.text(label1(4), QStringLiteral("有重根。"));
    auto s2 = line(kLeft + 480, 240 + 2 * kStep);
    s2.text(label1(5), QStringLiteral("Step2 对每个不同的特征值"));
    s2.formula(QStringLiteral("\\lambda_i"));
    s2.text(label1(6), QStringLiteral("，解齐次线性方程组"));
    s2.formula(QStringLiteral("(A-\\lambda_i E)x=0"));
    s2.text(label1(7), QStringLiteral("，其全部解即为矩阵 A"));
    auto s3 = line(kLeft + 1440, 240 + 3 * kStep);
    s3.text(label1(8), QStringLiteral("的对应于特征值"));
    s3.formula(QStringLiteral("\\lambda_i"));
    s3.text(label1(9), QStringLiteral("的全部特征向量。"));
  }

  void explainThisProblem() {
    const Similar& s = input<SimilarInput>().s;
    // The key holds the three eigenvalues in key[0..2], then one eigenvector after another from
    // key[3].
    const std::array<std::string, 12> key = t11Key(s);
    std::array<std::string, 9> A;
    QStringList shown;
    for (int i = 0; i < 9; ++i) {
      A[i] = ans::trim(s.A[i]);
      shown << qText(s.A[i]);
    }

    // Starts below the four rows of the method: 240 + 4 * 480 + 600 = 2760.
    double top = 240 + 4 * kStep + 600;
    auto given = line(kLeft, top);
    given.text(label1(10), QStringLiteral("在本题中，"));
    given.formula(QStringLiteral("A="));
    given.matrix(labels1(11, 9), 3, 3, fx::BracketKind::Round, shown);

    top += 1320;
    auto det = line(kLeft, top);
    det.formula(QStringLiteral("|A-\\lambda E|="));
    t11to13::characteristic(this, det, labels1(20, 9), shown);
    // The minus sign comes from the leading term -lambda^3 of a 3x3 determinant |A - lambda E|.
    // Eigenvalues 1, 2 and -3 therefore give -(lambda - 1)(lambda - 2)(lambda + 3). The brackets
    // belong to the formula pieces and the numbers between them are separate labels.
    det.gap(60).formula(QStringLiteral("=-(\\lambda"));
    for (int k = 1; k <= 3; ++k) {
      numberLook(det.text(label1(28 + k), factor(key[k - 1])));
      det.formula(k < 3 ? QStringLiteral(")(\\lambda") : QStringLiteral(")"));
    }

    top += 1080;
    auto values = line(kLeft, top);
    values.text(label1(32), QStringLiteral("所以特征值为"));
    for (int k = 1; k <= 3; ++k) {
      values.formula(QStringLiteral("\\lambda_%1=").arg(k));
      numberLook(values.text(label1(32 + k), qText(key[k - 1])));
      if (k < 3) values.text(label1(35 + k), QStringLiteral("，"));
    }

    top += kStep + 360;
    // Runs over the three eigenvalue positions, not over distinct values, so a repeated eigenvalue
    // gets a block for each of its vectors.
    for (int k = 1; k <= 3; ++k) {
      const std::string e = key[k - 1];
      // For k = 2 this takes key[6], key[7] and key[8].
      const std::array<std::string, 3> p = {key[3 * k], key[3 * k + 1], key[3 * k + 2]};
      const Closing& c = kClosing[k - 1];
      // eigenBlock returns the top for the next block. The closing lambda captures c, k and e by
      // reference, so it has to run before this pass of the loop ends.
      top = t11to13::eigenBlock(this, kLeft, top, t11to13::kBlocks[k - 1], k, A, e, p,
                                QStringLiteral("\\pmat{x_1\\\\x_2\\\\x_3}"), [&](shell::TextLine& l) {
                                  l.gap(240).text(label1(c.so), QStringLiteral("所以"));
                                  // The factor must not be zero because the zero vector is not an
                                  // eigenvector.
                                  l.formula(QStringLiteral("k_%1p_%1\\ (k_%1\\ne 0)").arg(k));
                                  l.text(label1(c.is), QStringLiteral("是 A 的对应于"));
                                  l.formula(QStringLiteral("\\lambda_%1=").arg(k));
                                  numberLook(l.text(label1(c.value), qText(e)));
                                  l.text(label1(c.end), QStringLiteral("的全部特征向量。"));
                                });
    }
  }
};

}  // namespace
}  // namespace frm5t11

void registerFrm5T11() { vb::registerFormClass<frm5t11::Frm5T11>(QStringLiteral("Frm5T11")); }

}  // namespace ch5
