// Worked solution of problem 13 (and bank problem 40): the coordinates of a
// vector in a basis, read off the reduced form of (alpha1, alpha2, alpha3, beta).
#include "algebra/algebra.h"
#include "answers/answer.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "chapter4/solutions/solutions12to14.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch4 {
namespace frm4t13 {
namespace {

using chapters::label1;
using chapters::labels1;
using chapters::qText;
using chapters::trimmedText;

constexpr double kWidth = 11400;
constexpr double kHeight = 6000;
constexpr double kLeft = 360;
// The distance between rows of the method text; the matrix rows further down are set apart by 1320
// and 1200.
constexpr double kStep = 480;

class Frm4T13 : public Ch4Solution {
 public:
  Frm4T13() : Ch4Solution(QStringLiteral("Frm4T13"), QStringLiteral("第13题解答"), kWidth, kHeight, 40) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    // Has to run before the second part, which starts 1020 below the top_ it leaves behind.
    explainMethod();
    explainThisProblem();
  }

 private:
  void explainMethod() {
    double top = 300;
    auto l0 = line(kLeft, top);
    l0.text(label1(0), QStringLiteral("设"));
    l0.formula(QStringLiteral("\\alpha_1,\\,\\alpha_2,\\,\\alpha_3"));
    l0.text(label1(1), QStringLiteral("是向量空间"));
    l0.formula(QStringLiteral("R^3"));
    l0.text(label1(2), QStringLiteral("的一个基，则对"));
    l0.formula(QStringLiteral("R^3"));
    l0.text(label1(3), QStringLiteral("中任一向量"));
    l0.formula(QStringLiteral("\\beta"));
    l0.text(label1(4), QStringLiteral("，有且仅有一组有序数"));

    auto l1 = line(kLeft, top += kStep);
    l1.formula(QStringLiteral("x_1,\\,x_2,\\,x_3"));
    l1.text(label1(5), QStringLiteral("，使"));
    l1.formula(QStringLiteral("\\beta=x_1\\alpha_1+x_2\\alpha_2+x_3\\alpha_3"));
    l1.text(label1(6), QStringLiteral("，数组"));
    l1.formula(QStringLiteral("x_1,\\,x_2,\\,x_3"));
    l1.text(label1(7), QStringLiteral("称为向量"));
    l1.formula(QStringLiteral("\\beta"));
    l1.text(label1(8), QStringLiteral("在这个基下的坐标。"));

    auto l2 = line(kLeft, top += kStep);
    l2.text(label1(9), QStringLiteral("求坐标就是解线性方程组"));
    l2.formula(QStringLiteral("(\\alpha_1,\\,\\alpha_2,\\,\\alpha_3)x=\\beta"));
    l2.text(label1(10), QStringLiteral("。为此把"));
    l2.formula(QStringLiteral("\\alpha_1,\\,\\alpha_2,\\,\\alpha_3,\\,\\beta"));
    l2.text(label1(11), QStringLiteral("作为列构成矩阵"));

    auto l3 = line(kLeft, top += kStep);
    l3.formula(QStringLiteral("A=(\\alpha_1,\\,\\alpha_2,\\,\\alpha_3,\\,\\beta)"));
    l3.text(label1(12), QStringLiteral("，对 A 进行初等行变换，化成行最简形"));
    l3.formula(QStringLiteral("(E,x)"));
    l3.text(label1(13), QStringLiteral("，最后一列就是所求的坐标。"));
    // The method takes four rows from 300, so this is 1740 and the problem's vectors start at
    // 2760.
    top_ = top;
  }

  void explainThisProblem() {
    const T13Input& in = input<T13Input>();
    // Twelve texts, vector after vector: alpha1 at 0 to 2, alpha2 at 3 to 5, alpha3 at 6 to 8 and
    // beta at 9 to 11. Both the vectors on display and the matrix A are built from them, so the
    // two cannot disagree.
    const std::array<std::string, 12> shown = t13Shown(in.a, in.beta);
    const auto entry = [&shown](int k) { return trimmedText(shown[k]); };

    // The problem's vectors under the labels of the sheet.
    double top = top_ + kStep + 540;
    auto given = line(kLeft, top);
    given.text(label1(52), QStringLiteral("在本题中，"));
    const char* const names[4] = {"\\alpha_1=", "\\alpha_2=", "\\alpha_3=", "\\beta="};
    for (int v = 0; v < 4; ++v) {
      given.formula(QString::fromLatin1(names[v]));
      // The names for the basis vectors start at 62, 65 and 68, but beta starts at 74, not at the
      // 71 the pattern would give.
      const int first = v < 3 ? 62 + 3 * v : 74;
      given.matrix(vb::arrayNames(QStringLiteral("LabT3501"), first, 3), 3, 1, fx::BracketKind::Round,
                   {entry(3 * v), entry(3 * v + 1), entry(3 * v + 2)});
      given.text(label1(53 + v), v < 3 ? QStringLiteral("，") : QStringLiteral("。"));
    }

    // M from the vectors as shown: the basis and beta as its columns.
    alg::FracMatrix m = alg::makeFracMatrix(3, 4);
    QStringList before, after;
    for (int i = 1; i <= 3; ++i) {
      // The texts run down the vectors while m is filled by rows, so the index swaps the roles:
      // row 2, column 3 is entry 2 of alpha3, text 3 * 2 + 2 - 1 = 7.
      for (int j = 1; j <= 3; ++j) m[i][j] = ans::trim(shown[3 * (j - 1) + i - 1]);
      m[i][4] = ans::trim(shown[9 + i - 1]);
      // Taken row by row before the reduction changes m in place. Column 4 must already be set, as
      // this loop reads it too.
      for (int j = 1; j <= 4; ++j) before << qText(m[i][j]);
    }
    // Because the three vectors form a basis, the left 3x3 block becomes the identity and column 4
    // becomes the coordinates. With dependent vectors that column could not be read as the answer.
    alg::rref(m, 3, 4);
    // A single counter walks the 3x4 matrix by rows: i = 7 gives row 6 / 4 + 1 = 2 and column 6 %
    // 4 + 1 = 3.
    for (int i = 1; i <= 4 * 3; ++i) after << qText(m[(i - 1) / 4 + 1][(i - 1) % 4 + 1]);

    top += 1320;
    auto l = line(kLeft, top);
    l.text(label1(14), QStringLiteral("A＝"));
    l.matrix(labels1(15, 12), 3, 4, fx::BracketKind::Round, before);
    l.reductionArrow(label1(39), label1(40));
    l.matrix(labels1(27, 12), 3, 4, fx::BracketKind::Round, after);

    top += 1200;
    auto a = line(kLeft, top);
    a.text(label1(41), QStringLiteral("则向量"));
    a.formula(QStringLiteral("\\beta"));
    a.text(label1(42), QStringLiteral("在基"));
    a.formula(QStringLiteral("\\alpha_1,\\,\\alpha_2,\\,\\alpha_3"));
    a.text(label1(43), QStringLiteral("下的坐标是"));
    a.text(label1(44), QStringLiteral("("));
    for (int i = 1; i <= 3; ++i) {
      // Reads the reduced m, so this line has to stay after the rref call; before it, column 4
      // still holds beta itself.
      a.text(label1(44 + i), trimmedText(m[i][4]));
      // Labels 48 and 49 are the commas and 50 the closing bracket, following the coordinates in
      // 45 to 47.
      a.text(label1(i < 3 ? 47 + i : 50), i < 3 ? QStringLiteral("，") : QStringLiteral(")"));
    }
    a.script(label1(51), QStringLiteral("T"), -90);
  }

  // Carries the top of the last method row from explainMethod to explainThisProblem.
  double top_ = 0;
};

}  // namespace
}  // namespace frm4t13

void registerFrm4T13() { vb::registerFormClass<frm4t13::Frm4T13>(QStringLiteral("Frm4T13")); }

}  // namespace ch4
