// Worked solution of problem 6: two vectors are orthogonal when their inner
// product is 0, an equation of the first degree in t.
#include "answers/answer.h"
#include "chapter5/paper/ch5paper.h"
#include "platform/formula/formula_view.h"
#include "chapter5/solutions/solutions6to10.h"
#include "chapters/names.h"

namespace ch5 {
namespace frm5t6 {
namespace {

using chapters::element;
using chapters::label1;
using chapters::qText;
using namespace t6to10;

// Shows the solution in one pass of Form_Load: two lines state the definition of orthogonality,
// then three lines apply it to the drawn vectors. The entries are read from T6Input and trimmed
// once; the printed vectors, the inner product and the solved t are all derived from that one
// array, so they agree with each other.
class Frm5T6 : public Ch5Solution {
 public:
  Frm5T6() : Ch5Solution(QStringLiteral("Frm5T6"), QStringLiteral("第6题解答"), 8400, 3000) {}

  void Form_Load() override {
    SolutionFrame::Form_Load();
    // Labels 0 to 11 are named explicitly below, so unnamed texts must start at 12. This has to
    // run before the first unnamed text, or a punctuation mark would take a name that a numbered
    // label uses.
    setNextIndex(12);  // punctuation after the numbered labels
    std::array<std::string, 6> entries;
    for (int k = 0; k < 6; ++k) entries[k] = ans::trim(input<T6Input>().entries[k]);
    const QString product = qText(t6InnerProduct(entries));

    auto l0 = line(kLeft, row(0));
    l0.text(label1(0), QStringLiteral("设有 n 维向量"));
    l0.formula(QStringLiteral("\\alpha=(a_1,a_2,\\cdots,a_n),\\ \\beta=(b_1,b_2,\\cdots,b_n)"))
        ->setObjectName(element("OLE1", 0));
    l0.text(QStringLiteral("，"));
    auto l1 = line(kLeft, row(1));
    l1.text(label1(1), QStringLiteral("若它们的内积"));
    l1.formula(QStringLiteral("[\\alpha,\\beta]=a_1b_1+a_2b_2+\\cdots+a_nb_n=0"))->setObjectName(element("OLE1", 1));
    l1.text(label1(2), QStringLiteral("，则称它们正交。"));

    auto l2 = line(kLeft, row(2) + 120);
    l2.text(label1(3), QStringLiteral("在本题中，"));
    l2.formula(QStringLiteral("\\alpha=("))->setObjectName(element("OLET2601", 0));
    // Entries 0 to 2 belong to alpha and 3 to 5 to beta; at k = 3 the formula closes the first
    // bracket and opens the second.
    for (int k = 0; k < 6; ++k) {
      if (k == 3) l2.formula(QStringLiteral("),\\ \\beta=("))->setObjectName(element("OLET2601", 1));
      l2.text(element("LabT2602", k), qText(entries[k]));
      // No comma follows the last entry of a vector (k = 2 and 5). Subtracting k / 3 closes the
      // gap left by the skipped one, so k = 0, 1, 3, 4 give labels 6, 7, 8, 9, right after the
      // entries' 0 to 5.
      if (k % 3 != 2) l2.text(element("LabT2602", 6 + k - k / 3), QStringLiteral(","));
    }
    l2.formula(QStringLiteral(")"))->setObjectName(element("OLET2601", 2));
    l2.text(QStringLiteral("，"));

    auto l3 = line(kLeft, row(3) + 120);
    l3.text(label1(4), QStringLiteral("它们的内积为"));
    l3.formula(QStringLiteral("[\\alpha,\\beta]="))->setObjectName(element("OLE1", 2));
    l3.text(label1(5), product);
    l3.text(QStringLiteral("。"));

    auto l4 = line(kLeft, row(4) + 120);
    l4.text(label1(6), QStringLiteral("令"));
    l4.text(label1(7), product);
    l4.gap(80).text(label1(8), QStringLiteral("= 0"));
    // This comma is a named formula, so it takes no number from the unnamed labels.
    l4.formula(QStringLiteral("，"))->setObjectName(element("OLE1", 3));
    l4.text(label1(9), QStringLiteral("解得"));
    l4.gap(80).text(label1(10), QStringLiteral("t ="));
    l4.gap(80).text(label1(11), qText(t6Key(entries)));
    l4.text(QStringLiteral("。"));
    fitToContent();
  }
};

}  // namespace
}  // namespace frm5t6

void registerFrm5T6() { vb::registerFormClass<frm5t6::Frm5T6>(QStringLiteral("Frm5T6")); }

}  // namespace ch5
