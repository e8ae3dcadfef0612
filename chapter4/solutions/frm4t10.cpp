// Worked solution of problem 10: row rank equals column rank, so all but r
// of the m equations are combinations of the others.
#include "chapter4/solutions/ch4solution.h"
#include "chapter4/solutions/solutions8to11.h"
#include "chapters/names.h"

namespace ch4 {
namespace frm4t10 {
namespace {

using chapters::label1;
using shell::plainNumber;

constexpr double kLeft = 480;
constexpr double kRow = 480;

class Frm4T10 : public Ch4Solution {
 public:
  // No bank number is passed, so the base class gets its default of 0.
  Frm4T10() : Ch4Solution(QStringLiteral("Frm4T10"), QStringLiteral("第10题解答"), 10440, 5160) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    const QString lines[] = {
        QStringLiteral("矩阵的秩等于它的列向量组的秩，也等于它的行向量组的秩。"),
        QStringLiteral("线性方程组 Ax = 0 的每个方程对应系数矩阵 A 的一行。若 A 是 m*n 矩阵，"),
        QStringLiteral("且 A 的列向量组的秩是 r，则 A 的行向量组的秩也是 r，"),
        QStringLiteral("即 A 的行向量组的最大无关组含 r 个行向量，其余 m - r 个行向量都能由"),
        QStringLiteral("这个最大无关组线性表示。"),
        QStringLiteral("因此方程组中有 r 个方程是独立的，其余 m - r 个方程都是这 r 个方程的"),
        QStringLiteral("线性组合，可由这 r 个方程推出，是多余的方程，去掉它们不改变方程组的解。"),
        QStringLiteral("所以多余方程的个数是 m - r。")};
    // These rows take labels 0 to 7 at tops 300 to 3660. Another row would need a larger count
    // here, and the labels and top of the closing sentence moved on to match.
    for (int i = 0; i < 8; ++i) text(label1(i), lines[i], kLeft, 300 + i * kRow);

    const RankInput& in = input<RankInput>();
    // The pieces share one line object, so each text follows the one before it and numbers of
    // different widths need no fixed positions.
    auto l = line(kLeft, 300 + 8 * kRow + 240);
    l.text(label1(8), QStringLiteral("在本题中，方程组的系数矩阵是"));
    l.text(label1(9), plainNumber(in.m) + QStringLiteral("*") + plainNumber(in.n));
    l.text(label1(10), QStringLiteral("矩阵,秩是"));
    l.text(label1(11), plainNumber(in.r));
    l.text(label1(12), QStringLiteral("，所以方程组中多余方程的个数是"));
    // The count is m - r alone: a 3*3 matrix of rank 2 gives 1. The n shown before it plays no
    // part.
    l.text(label1(13), plainNumber(t10Key(in.m, in.r)) + QStringLiteral("。"));
  }
};

}  // namespace
}  // namespace frm4t10

void registerFrm4T10() { vb::registerFormClass<frm4t10::Frm4T10>(QStringLiteral("Frm4T10")); }

}  // namespace ch4
