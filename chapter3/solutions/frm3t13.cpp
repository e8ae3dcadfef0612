// Worked solution of problem 13: why reducing (A, E) to (E, X) gives
// X = A^-1, and the reduction of this paper's A.
#include <algorithm>

#include "chapter3/solutions/ch3solution.h"
#include "platform/formula/matrix_box.h"
#include "chapter3/solutions/solutions9to13.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch3 {
namespace frm3t13 {
namespace {

using chapters::label1;
using chapters::labels1;
using chapters::qText;
using shell::plainNumber;

constexpr double kLeft = 480;
constexpr double kRow = 480;
constexpr double kSub = 105;  // a subscript below the line's top
constexpr double kSup = -60;  // an exponent above it

class Frm3T13 : public Ch3Solution {
 public:
  // No fifth argument here, unlike the forms that also serve a bank problem.
  Frm3T13() : Ch3Solution(QStringLiteral("Frm3T13"), QStringLiteral("第13题解答"), 12000, 8400) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    // Has to run before the rest, because the first matrix line below is placed from below_, which
    // this call sets.
    method();

    // A, and (A, E) reduced to (E, A^-1).
    const T13Input& in = input<T13Input>();
    QStringList a, block, reduced, inverse;
    for (int x : in.a) a << plainNumber(x);
    // Writes (A, E) row by row: columns 0 to 2 copy row i of A, and the 1 of E falls in column 3 +
    // i. Row 1 therefore ends in 0, 1, 0.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 6; ++j)
        block << (j < 3 ? a[3 * i + j] : j - 3 == i ? QStringLiteral("1") : QStringLiteral("0"));
    // The result is a temporary, but a range-for keeps it alive until the loop ends, so the
    // reference to each entry stays valid.
    for (const std::string& e : t13Reduced(in.a)) reduced << qText(e);
    for (const std::string& e : t13Key(in.a)) inverse << qText(e);

    // With below_ at 300 + 7 * 480 = 3660, this line stands at 4800.
    double y = below_ + 1140;  // room for the upper half of A
    auto l1 = line(kLeft, y);
    l1.text(label1(36), QStringLiteral("在本题中"));
    l1.gap(120);
    l1.text(label1(37), QStringLiteral("A＝"));
    fx::MatrixBox* m = l1.matrix(labels1(38, 9), 3, 3, fx::BracketKind::Round, a);
    // From here on each line is placed from the measured bottom of the matrices before it, plus
    // 660 for the part of the next matrix that rises above its line.
    y = t9to13::bottom(m) + 660;

    auto l2 = line(kLeft, y);
    l2.text(label1(47), QStringLiteral("于是"));
    l2.gap(120);
    l2.text(label1(48), QStringLiteral("（A，E）＝"));
    fx::MatrixBox* ae = l2.matrix(labels1(49, 18), 3, 6, fx::BracketKind::Round, block);
    const double middle = twips::top(ae) + twips::height(ae) / 2;
    const double right =
        reductionArrow(label1(67), QStringLiteral(">"), label1(68), l2.cursor() + 180, middle);
    // The top of 0 is provisional; the box is centred on (A, E) as soon as its height can be read.
    fx::MatrixBox* ea = matrix(labels1(69, 18), 3, 6, fx::BracketKind::Round, reduced,
                               right + 180, 0);
    twips::setTop(ea, middle - twips::height(ea) / 2);
    // Takes the lower of the two bottoms, since entries of the reduced block may make its box a
    // different height.
    y = std::max(t9to13::bottom(ae), t9to13::bottom(ea)) + 660;

    auto l3 = line(kLeft, y);
    l3.text(label1(87), QStringLiteral("所以"));
    l3.gap(120);
    // The base letter has index 89 and its exponent 88, so index order is not reading order here.
    // The labels are named outright, and swapping the calls would put the exponent before the A.
    l3.text(label1(89), QStringLiteral("A"));
    l3.script(label1(88), QStringLiteral("-1"), kSup);
    l3.text(label1(90), QStringLiteral("＝"));
    l3.matrix(labels1(91, 9), 3, 3, fx::BracketKind::Round, inverse);
  }

 private:
  // The fixed account of the method, Label1(0..35); sets below_.
  void method() {
    text(label1(0), QStringLiteral("用矩阵的初等行变换求矩阵 A 的逆矩阵的方法是：构造分块矩阵 (A，E)，然后用矩阵的初"),
         kLeft, 300);
    auto l1 = line(kLeft, 300 + kRow);
    l1.text(label1(1), QStringLiteral("等行变换把（A，E）化成行最简形，设为（E，X），则　A"));
    l1.script(label1(2), QStringLiteral("-1"), kSup);
    l1.text(label1(3), QStringLiteral("= X。证明如下。"));
    text(label1(4), QStringLiteral("设矩阵 A 可逆，则　A ∽ E，且 A 可只经过单纯的初等行变换化为标准形 E，即"), kLeft + 240,
         300 + 2 * kRow);

    // P1 P2 ... Ps, then what follows it; the labels from `first` on.
    auto product = [&](double top, int first, const QStringList& tail) {
      // The product itself takes seven labels and each tail piece one more. Starting at 5 with one
      // piece it uses 5 to 12, from 16 with two pieces 16 to 24, and from 26 with three pieces 26
      // to 35. The indexes between and after, 13 to 15, 25 and 36, belong to the surrounding text,
      // so a longer tail would collide with them.
      auto l = line(kLeft + 1440, top);
      int k = first;
      l.text(label1(k++), QStringLiteral("P"));
      l.script(label1(k++), QStringLiteral("1"), kSub);
      l.text(label1(k++), QStringLiteral("P"));
      l.script(label1(k++), QStringLiteral("2"), kSub);
      l.text(label1(k++), QStringLiteral("..."));
      l.text(label1(k++), QStringLiteral("P"));
      l.script(label1(k++), QStringLiteral("s"), kSub);
      l.gap(60);
      for (int i = 0; i < tail.size(); ++i) {
        // A tail piece is raised as an exponent only if it is exactly "-1"; other pieces are set
        // on the line. An inverse must therefore be passed as a piece of its own.
        if (tail[i] == QStringLiteral("-1"))
          l.script(label1(k++), tail[i], kSup);
        else
          l.text(label1(k++), tail[i]);
      }
    };
    product(300 + 3 * kRow, 5, {QStringLiteral("A = E")});
    auto l2 = line(kLeft + 240, 300 + 4 * kRow);
    l2.text(label1(13), QStringLiteral("上式两端右乘 A"));
    l2.script(label1(14), QStringLiteral("-1"), kSup);
    l2.text(label1(15), QStringLiteral("得"));
    product(300 + 5 * kRow, 16, {QStringLiteral("E = A"), QStringLiteral("-1")});
    text(label1(25), QStringLiteral("用分块矩阵的形式，上述两式可合并为"), kLeft + 240, 300 + 6 * kRow);
    product(300 + 7 * kRow, 26, {QStringLiteral("（A，E）＝（E，A"), QStringLiteral("-1"), QStringLiteral("）。")});
    // Must name the same row as the last product above, or the matrices would overlap the account
    // or leave a gap.
    below_ = 300 + 7 * kRow;
  }

  double below_ = 0;  // the top of the last line of the account
};

}  // namespace
}  // namespace frm3t13

void registerFrm3T13() { vb::registerFormClass<frm3t13::Frm3T13>(QStringLiteral("Frm3T13")); }

}  // namespace ch3
