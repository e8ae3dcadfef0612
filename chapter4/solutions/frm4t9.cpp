// Worked solution of problem 9 (and bank problem 27): the dimension of the
// solution space is the number of unknowns less the rank.
#include "chapter4/solutions/ch4solution.h"
#include "chapter4/solutions/solutions8to11.h"
#include "chapters/names.h"

namespace ch4 {
namespace frm4t9 {
namespace {

using chapters::label1;
using chapters::qText;
using shell::plainNumber;

// The left margin and the row pitch are both 480 but independent: with the 300 top offset, the
// five fixed lines start at 300, 780, and so on to 2220.
constexpr double kLeft = 480;
constexpr double kRow = 480;

class Frm4T9 : public Ch4Solution {
 public:
  Frm4T9() : Ch4Solution(QStringLiteral("Frm4T9"), QStringLiteral("第9题解答"), 10200, 3720, 27) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    const RankInput& in = input<RankInput>();
    const QString lines[] = {
        QStringLiteral("齐次线性方程组 Ax = 0 的全体解向量构成一个向量空间，称为它的解空间。"),
        QStringLiteral("设方程组有 n 个未知量（A 有 n 列），系数矩阵的秩 R(A) = r < n，则它的"),
        QStringLiteral("基础解系含 n - r 个线性无关的解向量，方程组的任一解都可由它们线性表示，"),
        QStringLiteral("所以基础解系就是解空间的一个基，"),
        QStringLiteral("因此解空间的维数等于 n - r。")};
    for (int i = 0; i < 5; ++i) text(label1(i), lines[i], kLeft, 300 + i * kRow);

    const QString shape = qText(ans::plain(in.m) + "*" + ans::plain(in.n));
    // The line about this problem's own numbers starts at 300 + 2400 + 240 = 2940, half a row
    // lower than the regular pitch, which sets it apart from the general argument.
    auto l = line(kLeft, 300 + 5 * kRow + 240);
    l.text(label1(5), QStringLiteral("在本题中，方程组有"));
    // Keeps just the last character of the shape text, so the column count must be a single digit:
    // "4*5" gives "5".
    l.text(label1(6), shape.right(1).trimmed());
    l.text(label1(7), QStringLiteral("个未知量，系数矩阵的秩 R(A) ="));
    l.text(label1(8), plainNumber(in.r));
    l.text(label1(9), QStringLiteral("，所以解空间的维数是"));
    l.text(label1(10), plainNumber(t9Key(in.n, in.r)) + QStringLiteral(" 。"));
  }
};

}  // namespace
}  // namespace frm4t9

void registerFrm4T9() { vb::registerFormClass<frm4t9::Frm4T9>(QStringLiteral("Frm4T9")); }

}  // namespace ch4
