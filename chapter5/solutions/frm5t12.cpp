// Worked solution of problem 12 (and bank problem 42): similar matrices have
// the same characteristic polynomial; comparing the coefficients of |A - lE|
// and |B - lE|, with x and y kept as letters, gives x and y.
#include "algebra/algebra.h"
#include "answers/answer.h"
#include "platform/formula/formula_view.h"
#include "platform/formula/matrix_box.h"
#include "algebra/polynomial.h"
#include "chapter5/solutions/solutions11to13.h"
#include "chapters/names.h"
#include "platform/twips.h"

namespace ch5 {
namespace frm5t12 {
namespace {

using chapters::label1;
using chapters::qText;
using chapters::trimmedText;
using t11to13::numberLook;

// This window has no scrolled area; kHeight is its starting height, and fitToContent adjusts the
// window at the end of Form_Load.
constexpr double kWidth = 11400;
constexpr double kHeight = 6000;
constexpr double kLeft = 360;
constexpr double kStep = 480;

using PolyMatrix = std::array<std::array<std::string, 3>, 3>;

// Starts from 1, so an empty list of factors gives 1.
alg::duoxiangshi product(std::initializer_list<alg::duoxiangshi> factors) {
    alg::duoxiangshi p = alg::polyParse("1");
    for (const auto& f : factors) p = alg::polyMul(p, f);
    return p;
}

// Starts from 0, so an empty list of terms gives 0.
alg::duoxiangshi sum(std::initializer_list<alg::duoxiangshi> terms) {
    alg::duoxiangshi s = alg::polyParse("0");
    for (const auto& t : terms) s = alg::polyAdd(s, t);
    return s;
}

// Entries may be letters as well as numbers, so each is parsed into a polynomial before any
// arithmetic.
std::array<std::array<alg::duoxiangshi, 3>, 3> parsed(const PolyMatrix& a) {
    std::array<std::array<alg::duoxiangshi, 3>, 3> m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = alg::polyParse(a[i][j]);
    return m;
}

// The determinant, by the rule of Sarrus.
std::string determinant(const PolyMatrix& a) {
    const auto m = parsed(a);
    const auto minus = alg::polyParse("-1");
    // The three falling diagonals are added and the three rising ones enter with a factor -1,
    // because there is just a sum to combine them. The result is also the constant term c3, the
    // value of the characteristic polynomial at l = 0.
    return alg::polyText(sum({product({m[0][0], m[1][1], m[2][2]}), product({m[0][1], m[1][2], m[2][0]}),
                              product({m[0][2], m[1][0], m[2][1]}), product({minus, m[0][2], m[1][1], m[2][0]}),
                              product({minus, m[0][1], m[1][0], m[2][2]}), product({minus, m[0][0], m[1][2], m[2][1]})}));
}

// c1 (the trace) and c2 (minus the principal 2x2 minors) of -l^3 + c1 l^2 + c2 l + c3.
std::array<std::string, 2> lowerCoefficients(const PolyMatrix& a) {
    const auto m = parsed(a);
    const auto minus = alg::polyParse("-1");
    // For the diagonal matrix 2, 3, 4 the trace is 9 and the second coefficient is -(6 + 8 + 12) =
    // -26; with the determinant 24 this gives -l^3 + 9 l^2 - 26 l + 24. The off-diagonal products
    // are added because each minor subtracts them and the minors themselves are negated.
    return {alg::polyText(sum({m[0][0], m[1][1], m[2][2]})),
            alg::polyText(sum({product({minus, m[0][0], m[1][1]}), product({minus, m[0][0], m[2][2]}),
                               product({minus, m[1][1], m[2][2]}), product({m[0][1], m[1][0]}),
                               product({m[0][2], m[2][0]}), product({m[1][2], m[2][1]})}))};
}


class Frm5T12 : public Ch5Solution {
 public:
  Frm5T12() : Ch5Solution(QStringLiteral("Frm5T12"), QStringLiteral("第12题解答"), kWidth, kHeight, 42) {}

  // Draws both matrices with the letters in place, expands both polynomials, sets their
  // coefficients equal and shows the values of x and y.
  void Form_Load() override {
    SolutionFrame::Form_Load();
    const T12Input& in = input<T12Input>();
    // given[0..8] is A by rows and given[9..11] the diagonal of B. The key below is taken from the
    // same problem and the same two positions, so its values belong to the letters shown.
    const std::array<std::string, 12> given = t12Shown(in.s, in.xAt, in.yAt);
    const std::array<std::string, 2> key = t12Key(in.s, in.xAt, in.yAt);
    PolyMatrix a, b;
    QStringList shownA, shownB;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        a[i][j] = ans::trim(given[3 * i + j]);
        // B is diagonal, so its other entries are filled in as "0" to let the same coefficient
        // functions work on both matrices.
        b[i][j] = i == j ? ans::trim(given[9 + i]) : "0";
        shownA << qText(a[i][j]);
        shownB << qText(b[i][j]);
      }

    double top = 300;
    line(kLeft, top).text(label1(0), QStringLiteral("若矩阵 A 与 B 相似，则它们有相同的特征值和特征多项式。对角矩阵的特征值即为它的主"));
    line(kLeft, top += kStep).text(label1(1), QStringLiteral("对角线上的元素。"));
    line(kLeft, top += kStep).text(label1(2), QStringLiteral("在本题中，A 与 B 的特征多项式分别为"));

    const auto cA = lowerCoefficients(a);
    const std::array<std::string, 3> c = {cA[0], cA[1], determinant(a)};
    const auto cB = lowerCoefficients(b);
    const std::array<std::string, 3> d = {cB[0], cB[1], determinant(b)};

    // |A - lE| and |B - lE|, each expanded on its line.
    const int entries[2] = {3, -1}, first[2] = {17, 20}, comma[2] = {15, 16};
    // The pointers let one loop write both expansions, A's on the first pass and B's on the
    // second.
    const std::array<std::string, 3>* coefficients[2] = {&c, &d};
    for (int m = 0; m < 2; ++m) {
      top += m == 0 ? 1080 : 1320;
      auto l = line(kLeft + 480, top);
      l.formula(m == 0 ? QStringLiteral("|A-\\lambda E|=") : QStringLiteral("|B-\\lambda E|="));
      QStringList names;
      // All nine entries of A get names, Label1(3) to Label1(11). For B only k = 0, 4 and 8, the
      // diagonal, are named, as Label1(12) to Label1(14); the others get an empty name.
      for (int k = 0; k < 9; ++k)
        names << (m == 0 ? label1(entries[0] + k) : k % 4 == 0 ? label1(12 + k / 4) : QString());
      t11to13::characteristic(this, l, names, m == 0 ? shownA : shownB);
      l.gap(60).formula(QStringLiteral("=-\\lambda^3"));
      // After -λ³ the terms of λ², λ and 1 as a textbook writes them
      // ("+(y+6)λ²", "-λ", "+5"); a zero term is not shown.
      const auto& k = *coefficients[m];
      const QString powers[3] = {QStringLiteral("\\lambda^2"), QStringLiteral("\\lambda"), QString()};
      for (int p = 0; p < 3; ++p) {
        const QString name = label1(first[m] + p);
        // A zero term still gets its label, hidden and empty, so its name exists on the form
        // whatever the coefficients are. It is placed by the frame's own text call, not as a piece
        // of the line, and its power of lambda is skipped too.
        if (alg::zeroCoefficient(k[p])) {
          text(name, QString(), l.cursor(), l.top())->hide();
          continue;
        }
        // The last argument says whether a letter follows: it is true for the two powers of
        // lambda, where a 1 is left out, and false for the constant, where the digit has to stay.
        numberLook(l.text(name, qText(alg::coefficient(k[p], false, !powers[p].isEmpty()))));
        if (!powers[p].isEmpty()) l.formula(powers[p]);
      }
      l.text(label1(comma[m]), QStringLiteral("，"));
    }

    top += 1200;
    // Both polynomials begin with -lambda^3, so only the three lower coefficients have to be
    // compared.
    line(kLeft, top).text(label1(23), QStringLiteral("比较它们对应次幂的系数，得"));
    // The braces are centred on their line.
    top += 1080;
    auto eq = line(kLeft + 480, top);
    // Row by row: coefficient of A, equals sign, coefficient of B, from lambda^2 down to the
    // constant.
    const QStringList equations = {qText(c[0]), QStringLiteral("＝"), qText(d[0]),
                                   qText(c[1]), QStringLiteral("＝"), qText(d[1]),
                                   qText(c[2]), QStringLiteral("＝"), qText(d[2])};
    // The names go with the cells of equations in order; their numbers are not consecutive, so a
    // cell and its name must be moved together.
    eq.matrix({label1(24), label1(28), label1(25), label1(26), label1(29), label1(27), label1(37), label1(35),
               label1(36)},
              3, 3, fx::BracketKind::Brace, equations);
    eq.gap(240).text(label1(30), QStringLiteral("解之得"));
    // x and y come from the key; the equations above are shown but not solved here.
    eq.matrix({label1(33), label1(31), label1(34), label1(32)}, 2, 2, fx::BracketKind::Brace,
              {QStringLiteral("x ＝"), trimmedText(key[0]), QStringLiteral("y ＝"),
               trimmedText(key[1])});
    // Comes after the last placement, since it fits the window to what has been placed.
    fitToContent();
  }
};

}  // namespace
}  // namespace frm5t12

void registerFrm5T12() { vb::registerFormClass<frm5t12::Frm5T12>(QStringLiteral("Frm5T12")); }

}  // namespace ch5
