// Worked solution of problem 6: a linear combination, component by component.
#include "chapter4/solutions/solutions1to7.h"
#include "chapters/names.h"
#include "chapters/statements.h"

namespace ch4 {
namespace frm4t6 {
namespace {

using chapters::alpha;
using chapters::element;
using chapters::label2;
using chapters::labels1;
using chapters::qText;
using namespace t1to7;
using shell::plainNumber;

// Recalls the definitions of vector sum and scalar multiple, then works the paper's combination of
// three vectors. The input is turned into texts before the worked part is drawn: nine components,
// three coefficients and the three components of the result. The combination is written first with
// symbols and then with the columns spelled out, both from the same coefficient texts, and ends in
// the result taken from t6Key.
constexpr double kLabelRoom = 45;  // twips
constexpr double kTermGap = 90;

class Frm4T6 : public Ch4Solution {
 public:
  Frm4T6() : Ch4Solution(QStringLiteral("Frm4T6"), QStringLiteral("第6题解答"), 9000, 3600) {}
  void Form_Load() override {
    SolutionFrame::Form_Load();
    const QString a = QStringLiteral("\\alpha");
    const QString b = QStringLiteral("\\beta");
    auto l0 = line(kLeft, row(0));
    l0.text(label2(0), QStringLiteral("两个 n 维向量"));
    l0.formula(QStringLiteral("\\alpha=(a_1, a_2, \\cdots, a_n)^T"));
    l0.text(label2(1), QStringLiteral("与"));
    l0.formula(QStringLiteral("\\beta=(b_1, b_2, \\cdots, b_n)^T"));
    l0.text(label2(2), QStringLiteral("的各对应分量之和组成的向量，"));
    auto l1 = line(kLeft, row(1));
    l1.text(label2(3), QStringLiteral("称为向量"));
    l1.formula(a);
    l1.text(label2(4), QStringLiteral("与"));
    l1.formula(b);
    l1.text(label2(5), QStringLiteral("的和，记作"));
    l1.formula(QStringLiteral("\\alpha+\\beta"));
    l1.text(label2(6), QStringLiteral("，即"));
    formula(QStringLiteral("\\alpha+\\beta=(a_1+b_1, a_2+b_2, \\cdots, a_n+b_n)^T"), kIndent + 480, row(2) + 60);
    auto l3 = line(kLeft, row(3) + 120);
    l3.text(label2(7), QStringLiteral("n 维向量"));
    l3.formula(a);
    l3.text(label2(8), QStringLiteral("的各个分量都乘以实数"));
    l3.formula(QStringLiteral("\\lambda"));
    l3.text(label2(9), QStringLiteral("所组成的向量，称为数"));
    l3.formula(QStringLiteral("\\lambda"));
    l3.text(label2(10), QStringLiteral("与向量"));
    l3.formula(a);
    l3.text(label2(11), QStringLiteral("的乘积，"));
    auto l4 = line(kLeft, row(4) + 120);
    l4.text(label2(12), QStringLiteral("记作"));
    l4.formula(QStringLiteral("\\lambda\\alpha"));
    l4.text(label2(13), QStringLiteral("，即"));
    l4.formula(QStringLiteral("\\lambda\\alpha=(\\lambda a_1, \\lambda a_2, \\cdots, \\lambda a_n)^T"));
    l4.text(label2(14), QStringLiteral("。"));

    const T6Input& in = input<T6Input>();
    QStringList v, c, sum;
    // Nine components, vector after vector, so v.mid(3 * j, 3) below picks out vector j + 1.
    for (long long x : in.v) v << plainNumber(x);
    // The loops below draw no plus sign between the terms, so any sign that is to appear has to be
    // part of the coefficient's text.
    for (const std::string& t : t6CoefficientTexts(in.c)) c << qText(t).trimmed();
    // The result has one text per component. For the vectors (1,0,2), (0,1,1), (3,1,0) with
    // coefficients 2, -1, 1, the first component is 2 - 0 + 3 = 5 and the whole sum is (5,0,3).
    for (const std::string& t : t6Key(in.v, in.c)) sum << qText(t).trimmed();

    // Half of kColumnLine is left above the line because the columns are centred on it.
    const double vectors = row(5) + 120 + kColumnLine / 2;
    auto l5 = line(kLeft, vectors);
    l5.text(QStringLiteral("Label1(3)"), QStringLiteral("在本题中，"));
    threeVectors(l5, 16, v, label2(15), label2(16));
    l5.text(label2(17), QStringLiteral("，"));

    auto l6 = line(kLeft, vectors + kColumnLine + 120);
    l6.text(QStringLiteral("Label1(4)"), QStringLiteral("所以"));
    for (int j = 0; j < 3; ++j) {
      // A label keeps a little room right of its text; the vector takes it back.
      l6.text(element("LabT3501", 27 + j), c[j]);
      l6.gap(-kLabelRoom);
      l6.formula(alpha(j + 1));
      l6.gap(kTermGap);
    }
    l6.formula(QStringLiteral("="));
    l6.gap(kTermGap);
    // The same sum with the vectors written out.
    for (int j = 0; j < 3; ++j) {
      l6.text(element("Label3", j), c[j]);
      // Label4 counts from 0 in step with v: for j = 2 the cells are Label4(6) to (8) and the
      // values v[6] to v[8].
      l6.matrix(vb::arrayNames(QStringLiteral("Label4"), 3 * j, 3), 3, 1, fx::BracketKind::Round, v.mid(3 * j, 3));
      l6.gap(kTermGap);
    }
    l6.formula(QStringLiteral("="));
    l6.gap(kTermGap);
    l6.matrix(labels1(5, 3), 3, 1, fx::BracketKind::Round, sum);
    l6.text(label2(18), QStringLiteral("。"));
    // Comes last, when the lines it has to take into account are in place.
    fitToContent();
  }
};

}  // namespace
}  // namespace frm4t6

void registerCombinationSolution() { vb::registerFormClass<frm4t6::Frm4T6>(QStringLiteral("Frm4T6")); }

}  // namespace ch4
