// Section 三 of the sheet: the computation problems 11 to 15.
#include "chapter1/form/form0.h"
#include "chapter1/window_text.h"
#include "chapters/names.h"

namespace ch1 {
namespace sheet11to15 {
namespace {

using Align = shell::Sheet::Align;

// 11. A 4th-order determinant.
void problem11(shell::Sheet& s) {
  s.text(QStringLiteral("11.  行列式"), QStringLiteral("Label13"));
  s.grid(QString(), 4, 4, true, elements("Label7", 0, 16));
  s.text(QStringLiteral("="));
  s.answer(QStringLiteral("Text1"), 1215);
  solution(s, "Command3", 11);
}

// 12. A system by Cramer's rule.
void problem12(shell::Sheet& s) {
  s.text(QStringLiteral("12.  方程组"), element("Label87", 0));
  s.grid(element("OLE2", 0), 3, 1, false, {element("Label91", 0), element("Label90", 0), element("Label89", 0)});
  s.text(QStringLiteral("的解是"), element("Label88", 0));
  s.text(QStringLiteral("x = "), element("Label95", 0));
  s.answer(QStringLiteral("Text14"), 1095);
  s.text(QStringLiteral("y ="), element("Label94", 0));
  s.answer(QStringLiteral("Text15"), 1095);
  s.text(QStringLiteral("z ="), QStringLiteral("Label93"));
  s.answer(QStringLiteral("Text16"), 1095);
  solution(s, "Command13", 12);
}

// 13. The degree and leading coefficient of a determinant in x.
void problem13(shell::Sheet& s) {
  s.text(QStringLiteral("13.  行列式"), element("Label92", 0));
  s.grid(QString(), 4, 4, true, elements("Label7", 16, 16));
  s.text(QStringLiteral("是 x 的"), element("Label96", 0));
  s.answer(QStringLiteral("Text17"), 615);
  s.text(QStringLiteral("次多项式，最高次幂项的系数是"), QStringLiteral("Label97"));
  s.answer(QStringLiteral("Text18"), 1215);
  solution(s, "Command14", 13);
}

// 14. The sum of the minors of one row; its key in Lab14Jd.
void problem14(shell::Sheet& s) {
  s.text(QStringLiteral("14.  四阶行列式"), element("Label92", 1));
  s.grid(QString(), 4, 4, true, elements("Label7", 32, 16));
  s.text(QStringLiteral("的第"), element("Label92", 2));
  s.param(element("Label92", 3));
  s.text(QStringLiteral("行各元素余子式之和的值为"), element("Label92", 4));
  s.answer(QStringLiteral("Text20"), 1095);
  solution(s, "Command17", 14);
  s.hidden(QStringLiteral("Lab14Jd"));
}

// 15. The values of a that give non-zero solutions; the matrix, the values
// and their list in Lab15Jd(0..12).
void problem15(shell::Sheet& s) {
  s.text(QStringLiteral("15.  设方程组"), element("Label87", 1));
  const QStringList rows = {element("Label94", 1), element("Label95", 1), element("Label96", 1)};
  s.grid(element("OLE2", 1), 3, 1, false, rows);
  // The design texts of the system and the boxes, under the cover until a
  // paper's replace them.
  for (const QString& row : rows) s.label(row)->setText(QStringLiteral("x - 2y + 4z = 0"));
  s.text(QStringLiteral("有非零解，则 a ="), element("Label88", 1));
  s.answer(QStringLiteral("Text21"), 615);
  s.text(QStringLiteral("、"), element("Label88", 2));
  s.answer(QStringLiteral("Text22"), 615);
  s.text(QStringLiteral("或"), element("Label88", 3));
  s.answer(QStringLiteral("Text23"), 615);
  for (const char* b : {"Text21", "Text22", "Text23"}) s.box(QString::fromLatin1(b))->setText(QStringLiteral("-4"));
  solution(s, "Command18", 15);
  for (int i = 0; i <= 12; ++i) s.hidden(element("Lab15Jd", i), QStringLiteral("Label100"));
}

}  // namespace
}  // namespace sheet11to15

void Form0::buildProblems11to15() {
  using namespace sheet11to15;
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label86"), chapters::computationHeading(), kSectionGap);
  s.later(QString(), kAfterHeading, problem11);
  for (auto* problem : {problem12, problem13}) s.later(QString(), kProblemGap, problem);
  s.later(QStringLiteral("Frame5"), kProblemGap, problem14);
  s.later(QStringLiteral("Frame6"), kProblemGap, problem15);
}

}  // namespace ch1
