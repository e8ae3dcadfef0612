// Worked solution of problem 12 (and bank problem 39): a basis of the
// solutions of the homogeneous system and a particular solution, read off the
// reduced form of the augmented matrix.
#include "algebra/algebra.h"
#include "algebra/equation.h"
#include "answers/answer.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "chapter4/solutions/solutions12to14.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch4 {
namespace frm4t12 {
namespace {

using chapters::element;
using chapters::label1;
using chapters::labels1;
using chapters::trimmedText;

constexpr double kWidth = 12000;
constexpr double kHeight = 8700;
constexpr double kLeft = 360;
// The distance between rows of method text; the blocks with matrices below use larger steps of
// their own.
constexpr double kStep = 480;

class Frm4T12 : public Ch4Solution {
 public:
  Frm4T12() : Ch4Solution(QStringLiteral("Frm4T12"), QStringLiteral("第12题解答"), kWidth, kHeight, 39) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    // This call must come first: it leaves the top of its last row in top_, and the second part is
    // placed from there.
    explainMethod();
    explainThisProblem();
  }

 private:
  void explainMethod() {
    double top = 300;
    auto l0 = line(kLeft, top);
    l0.text(label1(0), QStringLiteral("非齐次线性方程组"));
    l0.formula(QStringLiteral("Ax=b："));
    l0.text(label1(1), QStringLiteral("当 R(A) ≠ R(A，b) 时无解；当 R(A) = R(A，b) = r = n"));
    const char* const method[5] = {
        "时有惟一解；当 R(A) = R(A，b) = r < n 时有无穷多个解，此时，它所对应的齐次线性方程组的",
        "基础解系由 n - r 个向量构成。求解方法是对增广矩阵 B = (A,b)进行初等行变换，先把 B 化成",
        "行阶梯形，由此确定方程组是否有解，在有解时，进一步地把 B 化成行最简形。把行最简形中每个",
        "非零行的第一个非零元所对应的未知量作为非自由未知量，其他未知量作为自由未知量，通过移项",
        "用自由未知量表示非自由未知量，最后令自由未知量等于任意常数，即可得到通解。"};
    // The top is raised before each row is placed, so the five rows run from 780 to 2700, below
    // the formula row at 300. The literals are plain char text with Chinese characters, hence
    // fromUtf8.
    for (int i = 0; i < 5; ++i) line(kLeft, top += kStep).text(label1(2 + i), QString::fromUtf8(method[i]));
    top_ = top;
  }

  void explainThisProblem() {
    const T12Input& in = input<T12Input>();
    // One array feeds the whole page: text 0 is the number of basis vectors, 1 to 15 the augmented
    // matrix by rows, 16 to 27 three vectors of four entries, and 28 to 31 the particular
    // solution.
    const std::array<std::string, 32> keys = t12Key(in.m);
    const auto key = [&keys](int n) { return trimmedText(keys[n]); };

    double top = top_ + kStep + 420;
    auto l7 = line(kLeft, top);
    l7.text(label1(7), QStringLiteral("在本题中，方程组是"));
    l7.matrix(labels1(8, 3), 3, 1, fx::BracketKind::Brace,
              {trimmedText(alg::equationText(in.m[0])), trimmedText(alg::equationText(in.m[1])), trimmedText(alg::equationText(in.m[2]))})
        ->setObjectName(QStringLiteral("OLE1(1)"));

    // The matrix is indexed from 1 in both directions, while the key texts of row i start at 5(i -
    // 1) + 1: row 2, column 3 is text 8.
    alg::FracMatrix r = alg::makeFracMatrix(3, 5);
    QStringList before, after;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 5; ++j) {
        r[i][j] = ans::trim(keys[5 * (i - 1) + j]);
        // The captions are copied here because the reduction below overwrites r in place, and both
        // forms are shown side by side.
        before << key(5 * (i - 1) + j);
      }
    alg::rref(r, 3, 5);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 5; ++j) after << trimmedText(r[i][j]);

    top += 1320;
    auto l11 = line(kLeft, top);
    l11.text(label1(11), QStringLiteral("增广矩阵 B ="));
    l11.matrix(labels1(12, 15), 3, 5, fx::BracketKind::Square, before)
        ->setObjectName(QStringLiteral("OLET21107(0)"));
    l11.reductionArrow(label1(42), label1(43));
    l11.matrix(labels1(27, 15), 3, 5, fx::BracketKind::Square, after)->setObjectName(QStringLiteral("OLET21107(1)"));

    top += 1080;
    auto l44 = line(kLeft, top);
    l44.text(label1(44), QStringLiteral("所以它所对应的齐次方程的基础解系由"));
    l44.text(label1(45), key(0));
    l44.text(label1(46), QStringLiteral("个向量构成，一个基础解系是"));

    top += 1200;
    auto v = line(kLeft + 480, top);
    QStringList entries[3];
    // Vector k starts at text 16 + 4k, so the second vector (k = 1) takes texts 20 to 23.
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 4; ++j) entries[k] << key(16 + 4 * k + j);
    // Only two vectors join this line, with labels 47 to 50 and 51 to 54, followed by the commas
    // 59 and 60.
    for (int k = 0; k < 2; ++k) {
      v.matrix(labels1(47 + 4 * k, 4), 4, 1, fx::BracketKind::Round, entries[k])
          ->setObjectName(element("OLET21107", 2 + k));
      v.text(label1(59 + k), QStringLiteral("，"));
    }
    v.text(label1(62), QStringLiteral("它的一个特解是　("));
    for (int j = 0; j < 4; ++j) {
      v.text(label1(63 + j), key(28 + j));
      // Labels 67 to 69 are the commas between the entries and 70 is the closing bracket.
      v.text(label1(j < 3 ? 67 + j : 70), j < 3 ? QStringLiteral("，") : QStringLiteral(")"));
    }
    // The solution is a column vector written as a row to save height, so it needs the transpose
    // sign.
    v.script(label1(71), QStringLiteral("T"), -90);
    // The system has rank 2, so a basis has two vectors: the third one's
    // place stays empty.
    auto third = line(kLeft + 480, top);
    // A line object of its own keeps the hidden matrix from taking up room in v, where the
    // particular solution must follow the second vector directly.
    fx::MatrixBox* m = third.matrix(labels1(55, 4), 4, 1, fx::BracketKind::Round, entries[2]);
    m->setObjectName(QStringLiteral("OLET21107(4)"));
    m->hide();
    third.text(label1(61), QStringLiteral("，"))->hide();
  }

  // Top of the last method row, set by explainMethod and read by explainThisProblem.
  double top_ = 0;
};

}  // namespace
}  // namespace frm4t12

void registerFrm4T12() { vb::registerFormClass<frm4t12::Frm4T12>(QStringLiteral("Frm4T12")); }

}  // namespace ch4
