// Worked solution of problem 7: three 3-vectors are dependent exactly when
// their determinant vanishes, which fixes a.
#include "chapter4/solutions/solutions1to7.h"
#include "chapters/names.h"
#include "chapters/statements.h"
#include "platform/formula/formula_view.h"

namespace ch4 {
namespace frm4t7 {
namespace {

using chapters::label1;
using chapters::label2;
using chapters::qText;
using namespace t1to7;

// Also bank problem 25.
class Frm4T7 : public Ch4Solution {
 public:
  Frm4T7() : Ch4Solution(QStringLiteral("Frm4T7"), QStringLiteral("第7题解答"), 9000, 3600, 25) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    auto l0 = line(kLeft, row(0));
    l0.text(label2(0), QStringLiteral("n 个 n 维向量"));
    l0.formula(QStringLiteral("\\alpha_1, \\alpha_2, \\cdots, \\alpha_n"));
    l0.text(label2(1), QStringLiteral("线性相关的充分必要条件是以它们为列构成的矩阵"));
    auto l1 = line(kLeft, row(1));
    l1.formula(QStringLiteral("A=(\\alpha_1, \\alpha_2, \\cdots, \\alpha_n)"));
    l1.text(label2(2), QStringLiteral("的行列式"));
    l1.formula(QStringLiteral("|A|=0"));
    l1.text(label2(3), QStringLiteral("。"));

    const T7Input& in = input<T7Input>();
    // Both arrays are used with indices 1 to 3, which is why they are 4 by 4; row 0 and column 0
    // are not read here. t7PolyMatrix fills them from in.n, one with the entries as polynomials
    // and one with their texts.
    std::array<std::array<alg::duoxiangshi, 4>, 4> polynomials{};
    std::array<std::array<std::string, 4>, 4> texts{};
    t7PolyMatrix(in.n, polynomials, texts);
    QStringList entries;  // column by column, as the sheet shows the vectors
    for (int j = 1; j <= 3; ++j)
      for (int i = 1; i <= 3; ++i) entries << qText(texts[i][j]).trimmed();
    // A text in the unknown a, needed twice: as the determinant's value and as the left side of
    // the equation.
    const QString det = qText(t7Determinant(polynomials, texts)).trimmed();
    // The solution comes from t7Key and is not solved from det here. Both go back to in.n, so a
    // change to how the matrix is built has to be matched in the key.
    const QString a = qText(t7Key(in.n)).trimmed();

    const double vectors = row(2) + 120 + kColumnLine / 2;
    auto l2 = line(kLeft, vectors);
    l2.text(QStringLiteral("Label1(5)"), QStringLiteral("在本题中，"));
    threeVectors(l2, 32, entries, label2(4), label2(5));
    l2.text(label2(6), QStringLiteral("，"));

    auto l3 = line(kLeft, vectors + kColumnLine);
    l3.text(QStringLiteral("Label1(6)"), QStringLiteral("|A| = "));
    // Label1(7..15) hold the columns; the determinant shows them row by row.
    QStringList names, rows;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        // For i = 0 and j = 2, the top right place, the name is Label1(13) and the value
        // entries[6], the first component of the third vector.
        names << label1(7 + 3 * j + i);
        rows << entries[3 * j + i];
      }
    l3.matrix(names, 3, 3, fx::BracketKind::Bars, rows);
    l3.gap(60);
    l3.text(QStringLiteral("Label1(16)"), QStringLiteral(" = ") + det);

    // Clears the lower half of the determinant, which is centred on its line, plus 360 twips.
    const double solve = vectors + kColumnLine + kColumnLine / 2 + 360;
    auto l4 = line(kLeft, solve);
    l4.text(QStringLiteral("Label1(17)"), QStringLiteral("令"));
    l4.gap(60);
    // With a determinant of 2a-6, for example, this reads "2a-6 = 0" and the value shown for a is
    // 3.
    l4.text(QStringLiteral("Label1(18)"), det + QStringLiteral(" = 0"));
    l4.text(label2(7), QStringLiteral("，"));
    l4.text(QStringLiteral("Label1(19)"), QStringLiteral("解得　a = "));
    l4.text(QStringLiteral("Label1(20)"), a);
    l4.text(label2(8), QStringLiteral("。"));

    auto l5 = line(kLeft, solve + kLineStep);
    l5.text(QStringLiteral("Label1(21)"), QStringLiteral("即当 a = "));
    // Repeats the same string as the solved value above, so the closing sentence agrees with it.
    l5.text(QStringLiteral("Label1(22)"), a);
    l5.gap(40);
    l5.text(QStringLiteral("Label1(23)"), QStringLiteral("时向量组"));
    l5.gap(40);
    // The name is set afterwards because formula() takes just the formula's text.
    l5.formula(QStringLiteral("\\alpha_1, \\alpha_2, \\alpha_3"))->setObjectName(QStringLiteral("OLE1(3)"));
    l5.gap(40);
    l5.text(QStringLiteral("Label1(24)"), QStringLiteral("线性相关。"));
    fitToContent();
  }
};

}  // namespace
}  // namespace frm4t7

void registerDependenceSolution() { vb::registerFormClass<frm4t7::Frm4T7>(QStringLiteral("Frm4T7")); }

}  // namespace ch4
