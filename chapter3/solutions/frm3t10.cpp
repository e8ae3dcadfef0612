// Worked solution of problem 10: the k-th order minors of an m x n matrix and
// how many there are.
#include <algorithm>

#include "chapter3/solutions/ch3solution.h"
#include "chapter3/solutions/solutions9to13.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch3 {
namespace frm3t10 {
namespace {

using chapters::label1;
using chapters::label2;
using chapters::qText;
using shell::plainNumber;

// Positions are in twips, measured from the top left; a negative offset moves a label up.
constexpr double kLeft = 480;
constexpr double kUp = -120;   // the upper index of C above the line's top
constexpr double kDown = 180;  // the lower one below it

// The first three lines give the general definition and formula as fixed text; the last two put in
// the numbers of the T10Input handed to the window. Pieces added through a line follow one another
// at its cursor, so a value of any width pushes the rest along.
class Frm3T10 : public Ch3Solution {
 public:
  Frm3T10() : Ch3Solution(QStringLiteral("Frm3T10"), QStringLiteral("第10题解答"), 11400, 3360) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    auto l1 = line(kLeft, 300);
    l1.text(label1(0), QStringLiteral("在 m*n 矩阵 A 中，任取 k 行与 k 列(k≤m，k≤n)，位于这些行列交叉处的 k"));
    // Raises the 2 to make k²: k rows and k columns cross in k * k places.
    l1.script(label1(1), QStringLiteral("2"), -60);
    l1.text(label1(2), QStringLiteral("个元素，"));
    text(label1(3), QStringLiteral("不改变它们在 A 中所处的位置次序而得到的 k 阶行列式，称为矩阵 A 的 k 阶子式。"), kLeft,
         780);

    auto l3 = line(kLeft, 1320);
    l3.text(label1(4), QStringLiteral("m*n 矩阵 A 的 k 阶子式共有  C"));
    indices(l3, label1(5), QStringLiteral("k"), label1(6), QStringLiteral("m"));
    l3.text(label1(7), QStringLiteral("C"));
    indices(l3, label1(8), QStringLiteral("k"), label1(9), QStringLiteral("n"));
    l3.text(label1(10), QStringLiteral("个。"));

    const T10Input& in = input<T10Input>();
    const QString order = plainNumber(in.k);
    auto l4 = line(kLeft, 1920);
    l4.text(label1(11), QStringLiteral("在本题中 A 是"));
    l4.text(label1(12), qText(shapeText(in.m, in.n)));
    l4.text(label1(13), QStringLiteral("矩阵，所以它的"));
    l4.text(label1(14), order);
    l4.text(label1(15), QStringLiteral("阶子式的个数是"));

    // For a 3x4 matrix and k = 2 this line shows C with indices 2 over 3, C with 2 over 4, then =
    // 18.
    auto l5 = line(kLeft + 240, 2520);
    l5.text(label2(0), QStringLiteral("C"));
    indices(l5, label1(16), order, label1(17), plainNumber(in.m));
    l5.text(label1(18), QStringLiteral("C"));
    indices(l5, label1(19), order, label1(20), plainNumber(in.n));
    l5.gap(60);
    l5.text(label1(21), QStringLiteral("="));
    l5.gap(60);
    // Uses the same function as the paper's key, so the explanation and the scoring agree.
    l5.text(label1(23), plainNumber(t10Key(in.m, in.n, in.k)));
  }

 private:
  // The two small indices of C, one above the other.
  void indices(shell::TextLine& l, const QString& upName, const QString& up, const QString& downName,
               const QString& down) {
    // Taken once, so both indices start at the same place right after the C.
    const double left = l.cursor();
    vb::Label* u = text(upName, up, left, l.top() + kUp, 9);
    vb::Label* d = text(downName, down, left, l.top() + kDown, 9);
    // The two labels are placed directly, not through the line, so the cursor has to be moved by
    // hand. The wider one decides, which keeps the next piece clear of both when upper and lower
    // numbers differ in width.
    l.gap(std::max(twips::width(u), twips::width(d)) + 30);
  }
};

}  // namespace
}  // namespace frm3t10

void registerFrm3T10() { vb::registerFormClass<frm3t10::Frm3T10>(QStringLiteral("Frm3T10")); }

}  // namespace ch3
