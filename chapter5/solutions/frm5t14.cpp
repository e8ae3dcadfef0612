// Worked solution of problem 14 (and bank problem 44): a symmetric matrix
// from its eigenvalues and two eigenvectors, A = Q Lambda Q^T. The third
// eigenvector is orthogonal to the two given ones; the window writes the two
// equations that say so and shows the rest from the key.
#include "algebra/algebra.h"
#include "answers/answer.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "algebra/polynomial.h"
#include "chapter5/solutions/solutions14to15.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch5 {
namespace frm5t14 {
namespace {

using chapters::clientHeight;
using chapters::label1;
using chapters::labels1;
using chapters::qText;

// Sizes in twips; kContent is the scrolled height, from which the window height is derived.
constexpr double kWidth = 10800;
constexpr double kContent = 10200;
constexpr double kLeft = 360;
constexpr double kStep = 480;

// The names of a 3x3 diagonal: Label1(first..first + 2) on the diagonal,
// nothing elsewhere; and its values.
QStringList diagonalNames(int first) {
  // Built by rows, so diagonalNames(41) has Label1(41), Label1(42) and Label1(43) at positions 0,
  // 4 and 8 and empty names between them.
  QStringList n;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) n << (r == c ? label1(first + r) : QString());
  return n;
}
// Spreads three values over the same nine cells as diagonalNames, so that names and values match
// cell by cell. d must have at least three entries.
QStringList diagonalValues(const QStringList& d) {
  QStringList v;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) v << (r == c ? d[r] : QString());
  return v;
}

// read() turns the problem and its key into lists of display text, and explain() lays those lists
// out without computing anything further.
class Frm5T14 : public Ch5Solution {
 public:
  Frm5T14()
      : Ch5Solution(QStringLiteral("Frm5T14"), QStringLiteral("第14题解答"), kWidth,
                    clientHeight(kContent), 44) {}

  // read() has to come before explain(), which takes its equations, vectors and matrices from the
  // lists filled there.
  void Form_Load() override {
    SolutionFrame::Form_Load();
    scrolling(kWidth - 300, kContent);
    // Punctuation between the numbered pieces comes after Label1(75).
    setNextIndex(76);
    read();
    explain();
    fitScroll();
  }

 private:
  void read() {
    const T14Input& in = input<T14Input>();
    const std::array<std::string, 9> shown = t14Shown(in.variant, in.eigen);
    // The key is laid out as the eigenvalues in key[0..2], Q by rows in key[3..11] and A by rows
    // in key[12..20].
    const std::array<std::string, 21> key =
        t14KeyLabels({ans::plain(in.eigen[0]), ans::plain(in.eigen[1]), ans::plain(in.eigen[2])}, t14Q(in.variant));
    for (int k = 0; k < 3; ++k) lambda_ << qText(key[k]);
    for (int k = 0; k < 9; ++k) {
      q_ << qText(key[3 + k]);
      a_ << qText(key[12 + k]);
    }
    // The two equations p_k . (x, y, z) = 0.
    const alg::duoxiangshi x[3] = {alg::polyParse("x"), alg::polyParse("y"), alg::polyParse("z")};
    // The given eigenvectors are shown[3..5] and shown[6..8]. Each component is multiplied by its
    // letter and the products are summed, so 1, 2, -2 gives x + 2y - 2z, followed by " = 0".
    for (int k = 0; k < 2; ++k) {
      alg::duoxiangshi e = alg::polyParse("0");
      for (int m = 0; m < 3; ++m) e = alg::polyAdd(e, alg::polyMul(alg::polyParse(shown[3 + 3 * k + m]), x[m]));
      equations_ << qText(alg::polyText(e)) + QStringLiteral(" = 0");
    }
    // p3 is the third column of Q times the denominator of Q's fractions.
    std::string d;
    // The break leaves the inner loop only, so d ends as the denominator of the first fraction in
    // the last row that contains one. This relies on the fractions of Q sharing one denominator.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        if (key[3 + 3 * i + j].find('/') != std::string::npos) {
          d = ans::plain(alg::fracDen(key[3 + 3 * i + j]));
          break;
        }
    // Scaling keeps a vector an eigenvector and orthogonal to the others, so the fractions can be
    // cleared: a third column 2/3, -2/3, 1/3 with d = 3 is shown as 2, -2, 1.
    for (int i = 0; i < 3; ++i) p3_ << qText(alg::fracMul(key[3 + 3 * i + 2], d));
  }

  // Q(i, j) for i, j = 1..3.
  QString Q(int i, int j) const { return q_.value(3 * (i - 1) + j - 1); }

  void explain() {
    double top = 300;
    // Moves top down first and then returns it, so the argument is the distance from the previous
    // line to the new one. Lines after a tall matrix pass a larger step to clear it.
    auto next = [&top](double step = kStep) { return top += step; };

    auto l0 = line(kLeft, top);
    l0.text(label1(0), QStringLiteral("若矩阵 A 是对称矩阵，则一定存在正交矩阵 Q，使之对角化，即有"));
    l0.formula(QStringLiteral("Q^{-1}AQ=Q^TAQ=\\Lambda"));
    l0.text(QStringLiteral("。"));

    auto l1 = line(kLeft, next());
    l1.text(label1(1), QStringLiteral("求正交矩阵把 A 对角化的方法见 13 题。若"));
    l1.formula(QStringLiteral("Q，\\Lambda"));
    l1.text(label1(2), QStringLiteral("已求出，则"));
    l1.formula(QStringLiteral("A=Q\\Lambda Q^{-1}=Q\\Lambda Q^T"));
    l1.text(QStringLiteral("。"));

    // Eigenvectors of a symmetric matrix for different eigenvalues are orthogonal, which is why p3
    // can be found from p1 and p2 alone.
    auto l3 = line(kLeft, next());
    l3.text(label1(3), QStringLiteral("下面来求"));
    l3.formula(QStringLiteral("Q，\\Lambda"));
    l3.text(label1(4), QStringLiteral("。设"));
    l3.formula(QStringLiteral("p_3=(x,\\,y,\\,z)^T"));
    l3.text(label1(5), QStringLiteral("是"));
    l3.formula(QStringLiteral("\\lambda_3"));
    l3.text(label1(6), QStringLiteral("对应的特征向量，则"));
    l3.formula(QStringLiteral("p_3"));
    l3.text(label1(7), QStringLiteral("与"));
    l3.formula(QStringLiteral("p_1，p_2"));
    auto l3b = line(kLeft, next(660));
    l3b.text(label1(8), QStringLiteral("正交，由此可得方程组"));
    l3b.gap(60);
    l3b.matrix(labels1(9, 2), 2, 1, fx::BracketKind::Brace, equations_)->setObjectName(QStringLiteral("OLE1(0)"));

    auto l11 = line(kLeft, next(900));
    l11.text(label1(11), QStringLiteral("于是可取"));
    l11.formula(QStringLiteral("p_3="));
    l11.matrix(labels1(12, 3), 3, 1, fx::BracketKind::Round, p3_);
    l11.text(QStringLiteral("。"));

    auto l15 = line(kLeft, next(1080));
    l15.text(label1(15), QStringLiteral("把"));
    l15.formula(QStringLiteral("p_1，p_2，p_3"));
    l15.text(label1(16), QStringLiteral("单位化得两两正交的单位向量组"));
    l15.formula(QStringLiteral("q_1，q_2，q_3"));
    l15.text(label1(17), QStringLiteral("："));

    auto units = line(kLeft + 960, next(1020));
    // Column j of Q is the unit vector q_j. Its entries are named from Label1(18), Label1(21) or
    // Label1(24), and the commas after the vectors are Label1(27) to Label1(29).
    for (int j = 1; j <= 3; ++j) {
      units.formula(QStringLiteral("q_%1=").arg(j));
      units.matrix(labels1(18 + 3 * (j - 1), 3), 3, 1, fx::BracketKind::Round, {Q(1, j), Q(2, j), Q(3, j)});
      units.text(label1(26 + j), QStringLiteral("，"));
      units.gap(240);
    }

    // grid is Q by rows and qt its transpose, obtained by swapping the indexes. The columns of Q
    // are orthonormal, so the transpose is also the inverse and can stand for it in the product
    // below.
    QStringList grid, qt;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) {
        grid << Q(i, j);
        qt << Q(j, i);
      }
    auto l30 = line(kLeft, next(1380));
    l30.text(label1(30), QStringLiteral("令"));
    l30.formula(QStringLiteral("Q=(q_1，q_2，q_3)="));
    l30.matrix(labels1(31, 9), 3, 3, fx::BracketKind::Round, grid);
    l30.text(QStringLiteral("，"));

    auto l40 = line(kLeft, next(1380));
    l40.text(label1(40), QStringLiteral("则 Q 为正交矩阵。再令"));
    l40.formula(QStringLiteral("\\Lambda="));
    // Only the diagonal is filled in; the zeros of Lambda stay blank.
    l40.matrix(diagonalNames(41), 3, 3, fx::BracketKind::Round, diagonalValues(lambda_));
    l40.text(QStringLiteral("，"));

    auto l44 = line(kLeft, next(1320));
    l44.text(label1(44), QStringLiteral("则"));
    l44.formula(QStringLiteral("Q^{-1}AQ=Q^TAQ=\\Lambda"));
    l44.text(label1(45), QStringLiteral("。于是"));

    // Q and Lambda are drawn a second time under new names, since the labels of their first
    // appearance are already in use: 46 to 54 for Q, 55 to 57 for Lambda and 58 to 66 for the
    // transpose.
    auto product = line(kLeft + 480, next(1080));
    product.formula(QStringLiteral("A=Q\\Lambda Q^{-1}=Q\\Lambda Q^T="));
    product.matrix(labels1(46, 9), 3, 3, fx::BracketKind::Round, grid);
    product.matrix(diagonalNames(55), 3, 3, fx::BracketKind::Round, diagonalValues(lambda_));
    product.matrix(labels1(58, 9), 3, 3, fx::BracketKind::Round, qt);

    auto result = line(kLeft + 480, next(1440));
    result.formula(QStringLiteral("="));
    // The product is taken from the key, not multiplied out here. Its names end at Label1(75), the
    // last numbered piece of the window.
    result.matrix(labels1(67, 9), 3, 3, fx::BracketKind::Round, a_);
    result.text(QStringLiteral("。"));
  }

  // Display texts, with the matrices q_ and a_ stored by rows. read() appends to these lists
  // without clearing them, so it must run once per window.
  QStringList lambda_, q_, a_, equations_, p3_;
};

}  // namespace
}  // namespace frm5t14

void registerFrm5T14() { vb::registerFormClass<frm5t14::Frm5T14>(QStringLiteral("Frm5T14")); }

}  // namespace ch5
