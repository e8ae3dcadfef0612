// Worked solution of problem 9 (and bank problem 24): the rank inequalities
// and the bound they give in this paper.
#include "chapter3/solutions/ch3solution.h"
#include "chapter3/solutions/solutions9to13.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch3 {
namespace frm3t9 {
namespace {

using chapters::label1;
using chapters::qText;
using shell::plainNumber;

constexpr double kLeft = 480;
constexpr double kRight = 6480;  // the second column of properties
constexpr double kRow = 480;
constexpr double kSub = 105;     // a subscript below the line's top
constexpr double kSup = -60;     // a superscript above it

class Frm3T9 : public Ch3Solution {
 public:
  Frm3T9() : Ch3Solution(QStringLiteral("Frm3T9"), QStringLiteral("第9题解答"), 11640, 3960, 24) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    const T9Input& in = input<T9Input>();

    text(label1(0), QStringLiteral("矩阵的秩有以下性质："), kLeft, 300);
    // Two columns, read row by row: (1) (2) / (3) (4) / ...
    const double top = 300 + kRow;
    // k counts the properties from 0, so property (k + 1) goes left for an even k and right for an
    // odd one.
    auto left = [&](int k) { return k % 2 == 0 ? kLeft + 240 : kRight; };
    // The integer division puts two neighbours on the same row: k = 2 and k = 3 both give row 1,
    // at 780 + 480 = 1260. Dividing as double would stagger the right column by half a row.
    auto at = [&](int k) { return top + (k / 2) * kRow; };

    // Properties with a subscript or exponent are built piece by piece on a line; the plain ones
    // are single labels placed with the same left() and at().
    auto p1 = line(left(0), at(0));
    p1.text(label1(1), QStringLiteral("(1) 0≤R(A"));
    p1.script(label1(2), QStringLiteral("m*n"), kSub);
    p1.text(label1(3), QStringLiteral(")≤min{m,n}；"));
    auto p2 = line(left(1), at(1));
    p2.text(label1(4), QStringLiteral("(2) R(A"));
    p2.script(label1(5), QStringLiteral("T"), kSup);
    p2.text(label1(6), QStringLiteral(")＝R(A)；"));
    text(label1(7), QStringLiteral("(3) 若 A ∽ B，则 R(A)=R(B)；"), left(2), at(2));
    text(label1(8), QStringLiteral("(4) 若 P、Q 可逆，则 R(PAQ)=R(A)；"), left(3), at(3));
    text(label1(9), QStringLiteral("(5) max{R(A),R(B)}≤R(A,B)≤R(A)+R(B)；"), left(4), at(4));
    text(label1(10), QStringLiteral("(6) R(A+B)≤R(A)+R(B)；"), left(5), at(5));
    text(label1(11), QStringLiteral("(7) R(AB)≤min{R(A),R(B)}；"), left(6), at(6));
    auto p8 = line(left(7), at(7));
    p8.text(label1(12), QStringLiteral("(8) 若 A"));
    // The positive kSub lowers the sizes m*n and n*l, while the negative kSup raises the T in
    // property (2).
    p8.script(label1(13), QStringLiteral("m*n"), kSub);
    p8.text(label1(14), QStringLiteral("B"));
    p8.script(label1(15), QStringLiteral("n*l"), kSub);
    p8.text(label1(16), QStringLiteral("=O，则 R(A)+R(B)≤n ."));

    // The last properties stand at 780 + 3 * 480 = 2220, so this paper's part starts at 2820 and
    // its result line at 3300.
    const double here = at(7) + kRow + 120;
    auto l1 = line(kLeft, here);
    l1.text(label1(17), QStringLiteral("在本题中，R(A)="));
    l1.text(label1(18), plainNumber(in.a));
    l1.text(label1(19), QStringLiteral("，R(B)="));
    l1.text(label1(20), plainNumber(in.b));
    l1.text(label1(21), QStringLiteral("，于是有"));
    // The label is kept because the bound is placed from its measured width; the relation text
    // depends on the kind, so its length is not fixed.
    vb::Label* bounded = text(label1(22), qText(t9Relation(in.kind)), kLeft + 240, here + kRow);
    // The bound is computed from both ranks and the kind, and stands 40 to the right of the
    // relation, on the same row.
    text(label1(23), plainNumber(t9Key(in.a, in.b, in.kind)), twips::left(bounded) + twips::width(bounded) + 40,
         here + kRow);
  }
};

}  // namespace
}  // namespace frm3t9

// Registered under the same name that the constructor passes on.
void registerFrm3T9() { vb::registerFormClass<frm3t9::Frm3T9>(QStringLiteral("Frm3T9")); }

}  // namespace ch3
