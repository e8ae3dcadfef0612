// Section 一 of the sheet: the true/false problems 1 to 5.
#include "chapter1/form/form0.h"
#include "chapter1/window_text.h"
#include "chapters/names.h"
#include "chapters/statements.h"

namespace ch1 {
namespace sheet1to5 {
namespace {

using Align = shell::Sheet::Align;

// 1. Whether a permutation is even.
void problem1(shell::Sheet& s) {
  s.text(QStringLiteral("1.  排列"));
  s.param(QStringLiteral("Label16"));
  s.text(QStringLiteral("是偶排列"));
  s.answer(QStringLiteral("Text6"), 615);
  solution(s, "Command5", 1);
}

// 2. Whether the diagonal rule computes a determinant of order n.
void problem2(shell::Sheet& s) {
  s.text(QStringLiteral("2."));
  s.param(QStringLiteral("Label19"));
  s.text(QStringLiteral("阶行列式可以用对角线法则计算　"));
  s.answer(QStringLiteral("Text7"), 615);
  solution(s, "Command6", 2);
}

// 3. A row times the cofactors of a row.
void problem3(shell::Sheet& s) {
  chapters::cofactorSumStatement(s, QStringLiteral("3. 设 3 阶行列式 D = det(a"),
                                 {QStringLiteral("Label25"), QStringLiteral("Label29"), QStringLiteral("Label27"),
                                  QStringLiteral("Label31"), QStringLiteral("Label33"), QStringLiteral("Label35")});
  s.answer(QStringLiteral("Text8"), 615);
  solution(s, "Command7", 3);
}

// 4. Whether a homogeneous system has a non-zero solution.
void problem4(shell::Sheet& s) {
  chapters::homogeneousSystemStatement(
      s, QStringLiteral("4. 齐次线性方程组"),
      {QStringLiteral("Label38"), QStringLiteral("Label39"), QStringLiteral("Label40")});
  s.answer(QStringLiteral("Text9"), 615);
  solution(s, "Command8", 4);
}

// 5. D2 after a row operation and a column exchange.
void problem5(shell::Sheet& s) {
  s.text(QStringLiteral("5. 设 4 阶行列式 D = det(a"));
  s.sub(QStringLiteral("ij"));
  s.text(QStringLiteral(") ＝"));
  s.param(QStringLiteral("Label45"));
  s.text(QStringLiteral("，把 D 的第"));
  s.param(QStringLiteral("Label47"));
  s.text(QStringLiteral("行的"));
  s.param(QStringLiteral("Label49"));
  s.text(QStringLiteral("倍加到第"));
  s.param(QStringLiteral("Label51"));
  s.text(QStringLiteral("行上去得到行列式 D1，"));
  s.line();
  s.text(QStringLiteral("再交换 D1 的第"));
  s.param(QStringLiteral("Label55"));
  s.text(QStringLiteral("列与第"));
  s.param(QStringLiteral("Label57"));
  s.text(QStringLiteral("列得到行列式 D2，则 D2 ="));
  s.param(QStringLiteral("Label58"));
  s.answer(QStringLiteral("Text10"), 615);
  solution(s, "Command9", 5);
}

}  // namespace
}  // namespace sheet1to5

void Form0::buildProblems1to5() {
  using namespace sheet1to5;
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label14"), chapters::trueFalseHeading(), 0);
  s.later(QString(), kAfterHeading, problem1);
  for (auto* problem : {problem2, problem3, problem4, problem5}) s.later(QString(), kProblemGap, problem);
}

}  // namespace ch1
