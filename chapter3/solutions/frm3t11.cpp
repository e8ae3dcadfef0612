// Worked solution of problem 11 (and bank problem 34): what echelon and
// reduced echelon forms are, and this paper's A with its reduced form.
#include "chapter3/solutions/ch3solution.h"
#include "platform/formula/matrix_box.h"
#include "chapter3/solutions/solutions9to13.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch3 {
namespace frm3t11 {
namespace {

using chapters::label1;
using chapters::label2;
using chapters::labels1;
using chapters::qTexts;
using shell::plainNumber;

// Positions in this form are in twips, and kRow is the step from one text line to the next.
constexpr double kLeft = 480;
constexpr double kRow = 480;

// The two fixed examples, by rows (full-width minus signs as designed).
const QStringList kEchelon = {"2", "－1", "0", "3", "－4", "0", "0", "3", "3", "5",
                              "0", "0", "0", "1", "0",  "0", "0", "0", "0", "0"};
// A separate example, not the reduction of kEchelon, whose first row would begin 1, －1/2. Its
// leading ones stand in columns 1, 3 and 4, and the rest of those columns is 0, as the text above
// it demands.
const QStringList kReduced = {"1", "－1", "0", "0", "－4", "0", "0", "1", "0", "5",
                              "0", "0", "0", "1", "0",  "0", "0", "0", "0", "0"};

class Frm3T11 : public Ch3Solution {
 public:
  Frm3T11() : Ch3Solution(QStringLiteral("Frm3T11"), QStringLiteral("第11题解答"), 12120, 6480, 34) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    const T11Input& in = input<T11Input>();
    // Computed from the paper's own A when the form loads. The entries come back as strings, so
    // they go through qTexts below and not plainNumber.
    const std::array<std::string, 12> reduced = t11Key(in.a);
    const QString lines[] = {
        QStringLiteral("行阶梯形矩阵的特点是：可画一条阶梯线，线的下方全为0；每个台阶只有一行，台阶数即是"),
        QStringLiteral("非零行的行数（也即矩阵的秩），阶梯线的竖线（每段竖线的长度为一行）后面的第一个元素为"),
        QStringLiteral("非零元，也就是非零行的第一个非零元。行最简形矩阵的特点是：非零行的第一个非零元为1，且"),
        QStringLiteral("这些非零元所在的列的其他元素都为0。例如")};
    // The four lines land at 300, 780, 1260 and 1740.
    for (int i = 0; i < 4; ++i) text(label1(i), lines[i], kLeft, 300 + i * kRow);

    // Leaves 120 extra below the text: 300 + 4 * 480 + 120 = 2340, so both example matrices start
    // at 2820.
    const double titles = 300 + 4 * kRow + 120;
    text(label1(44), QStringLiteral("行阶梯形矩阵"), 1800, titles);
    text(label1(45), QStringLiteral("行最简形矩阵"), 7200, titles);
    // Twenty labels from index 4 fill the 4 by 5 box, and the second example goes on at 24. Keep
    // the ranges apart when an index changes.
    fx::MatrixBox* e = matrix(labels1(4, 20), 4, 5, fx::BracketKind::Round, kEchelon,
                              1200, titles + kRow);
    matrix(labels1(24, 20), 4, 5, fx::BracketKind::Round, kReduced, 6600,
           titles + kRow);

    // Measured from the finished box, so the sentence moves down if the matrix grows.
    const double then = t9to13::bottom(e) + 240;
    text(label1(46), QStringLiteral("利用矩阵的初等行变换可以把一个矩阵化为行阶梯形矩阵和行最简形矩阵。于是有"), kLeft,
         then);

    auto l = line(kLeft + 240, then + kRow + 480);
    l.text(label2(0), QStringLiteral("A＝"));
    QStringList entries;
    for (int x : in.a) entries << plainNumber(x);
    fx::MatrixBox* a =
        l.matrix(labels1(47, 12), 3, 4, fx::BracketKind::Round, entries);
    // The arrow and the reduced matrix are both lined up on the vertical centre of A.
    const double middle = twips::top(a) + twips::height(a) / 2;
    const double right = reductionArrow(label1(67), QStringLiteral("＞"), label1(68),
                                                l.cursor() + 240, middle);
    // Created at top 0 because its height is known only once the box exists; the setTop below then
    // centres it on A.
    fx::MatrixBox* r = matrix(labels1(69, 12), 3, 4, fx::BracketKind::Round,
                              qTexts(reduced.data(), 12), right + 240, 0);
    twips::setTop(r, middle - twips::height(r) / 2);
  }
};

}  // namespace
}  // namespace frm3t11

void registerFrm3T11() { vb::registerFormClass<frm3t11::Frm3T11>(QStringLiteral("Frm3T11")); }

}  // namespace ch3
