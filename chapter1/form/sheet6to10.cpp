// Section 二 of the sheet: the fill-in problems 6 to 10.
#include "chapter1/form/form0.h"
#include "chapter1/window_text.h"
#include "chapters/names.h"
#include "chapters/statements.h"

namespace ch1 {
namespace sheet6to10 {
namespace {

using Align = shell::Sheet::Align;

// 6. The inversion number of a permutation.
void problem6(shell::Sheet& s) {
  s.text(QStringLiteral("6. 排列"));
  s.param(QStringLiteral("Label9"));
  s.text(QStringLiteral("的逆序数为"));
  s.answer(QStringLiteral("Text5"), 615);
  solution(s, "Command4", 6);
}

// 7. The number of terms of a determinant of order n.
void problem7(shell::Sheet& s) {
  s.text(QStringLiteral("7."));
  s.param(QStringLiteral("Label62"));
  s.text(QStringLiteral("阶行列式的定义中有"));
  s.answer(QStringLiteral("Text11"), 1215);
  s.text(QStringLiteral("项"));
  solution(s, "Command10", 7);
}

// 8. The sign of a term a_1i a_2j a_3k.
void problem8(shell::Sheet& s) {
  chapters::termSignStatement(s, QStringLiteral("8. 3 阶行列式 D = det(a"),
                              {QStringLiteral("Label66"), QStringLiteral("Label69"), QStringLiteral("Label71")});
  s.answer(QStringLiteral("Text12"), 615);
  solution(s, "Command11", 8);
}

// 9. The cofactor of an element.
void problem9(shell::Sheet& s) {
  s.text(QStringLiteral("9. 设 3 阶行列式"));
  s.text(QStringLiteral("D = det(a"));
  s.sub(QStringLiteral("ij"));
  s.text(QStringLiteral(") ="));
  s.grid(QString(), 3, 3, true, elements("Label78", 0, 9));
  s.text(QStringLiteral("则元素"));
  s.text(QStringLiteral("a"));
  s.param(QStringLiteral("Label80"), Align::Sub);
  s.text(QStringLiteral("的代数余子式"));
  s.text(QStringLiteral("A"));
  s.param(QStringLiteral("Label83"), Align::Sub);
  s.text(QStringLiteral("＝"));
  s.answer(QStringLiteral("Text13"), 855);
  solution(s, "Command12", 9);
}

// 10. A determinant with one value on the diagonal; its key in Lab10Jd.
void problem10(shell::Sheet& s) {
  s.text(QStringLiteral("10.  行列式"));
  s.grid(QString(), 3, 3, true, elements("Label78", 9, 9));
  s.text(QStringLiteral("="), element("Label78", 18));
  s.answer(QStringLiteral("Text19"), 855);
  solution(s, "Command16", 10);
  s.hidden(QStringLiteral("Lab10Jd"));
}

}  // namespace
}  // namespace sheet6to10

void Form0::buildProblems6to10() {
  using namespace sheet6to10;
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label59"), chapters::fillInHeading(), kSectionGap);
  s.later(QString(), kAfterHeading, problem6);
  for (auto* problem : {problem7, problem8, problem9}) s.later(QString(), kProblemGap, problem);
  s.later(QStringLiteral("Frame4"), kProblemGap, problem10);
}

}  // namespace ch1
