// Section 一 (true/false problems 1 to 5) and the head of section 二 with
// problems 6 and 7.
#include <QFontInfo>

#include "chapter4/form/form40.h"
#include "chapters/names.h"
#include "chapters/statements.h"

namespace ch4 {
namespace sheet1to7 {
namespace {

using chapters::alpha;
using chapters::element;
using chapters::frameT;
using chapters::txtT2;
using Align = shell::Sheet::Align;

constexpr double kDigitBox = 615;  // "0" or "1"
constexpr double kEntryBox = 735;  // "-63"

// A named vector written as a column of parameter labels: "α₁ = (…)".
void column(shell::Sheet& s, const QString& vectorName, const QString& gridName, const QStringList& cells) {
  s.formula(vectorName + QStringLiteral("="));
  s.grid(gridName, static_cast<int>(cells.size()), 1, fx::BracketKind::Round, cells);
}

// α₁, α₂, α₃ of problem k as columns of LabT3501 from `firstCell` on, with
// the fixed commas LabT3501(comma1) and LabT3501(comma2) between them.
void threeVectors(shell::Sheet& s, int k, int firstCell, int comma1, int comma2) {
  const QString v = QStringLiteral("LabT3501");
  QStringList grids;
  for (int j = 1; j <= 3; ++j) grids << QStringLiteral("OLET3%1%2").arg(k).arg(j, 2, 10, QLatin1Char('0'));
  chapters::threeVectors(s, grids, vb::arrayNames(v, firstCell, 9),
                         {vb::arrayName(v, comma1), vb::arrayName(v, comma2)});
}

// The sum c1α1 + c2α2 + c3α3 set as one formula although its coefficients
// are labels: a label and a formula each keep a little room at their edges,
// which a coefficient gives back to its vector and a signed one spends on
// the room a "+" or "-" takes between terms.
int tight(const shell::Sheet& s) { return -QFontInfo(s.textFont()).pixelSize() * 3 / 10; }
int between(const shell::Sheet& s) { return QFontInfo(s.textFont()).pixelSize() / 4; }

// The group of problems 1 and 2.
const QString kGroup = QStringLiteral("\\alpha_1, \\alpha_2, \\cdots, \\alpha_m");

// 1. Dependence and the vectors of the group.
void problem1(shell::Sheet& s) {
  s.text(QStringLiteral("1. 若向量组 A："), QStringLiteral("LabT3101"));
  s.formula(kGroup);
  s.param(element("LabT3102", 0));
  s.answer(txtT2(1), kDigitBox);
  solution(s, 1);
  s.hidden(QStringLiteral("LabT1Jd"));
}

// 2. A group of rank r.
void problem2(shell::Sheet& s) {
  s.text(QStringLiteral("2. "), QStringLiteral("LabT3201"));
  s.text(QStringLiteral("设向量组 A:"), element("LabT3202", 0), 0);
  s.formula(kGroup);
  s.text(QStringLiteral("是 n 维向量组，它的秩为 r，则"), element("LabT3202", 1));
  s.param(element("LabT3202", 2));
  s.line();
  s.param(element("LabT3202", 3));
  s.answer(txtT2(2), kDigitBox);
  solution(s, 2);
  s.hidden(element("LabT2Jd", 0));
}

// 3. Two solutions as the general solution.
void problem3(shell::Sheet& s) {
  s.text(QStringLiteral("3. "), QStringLiteral("LabT3301"));
  s.text(QStringLiteral("设有齐次线性方程组 A"), element("LabT3302", 0), 0);
  s.param(element("LabT3302", 1), Align::Sub);
  s.text(QStringLiteral("x = 0，且 R(A) = 2,"), element("LabT3302", 2));
  column(s, QStringLiteral("\\xi_1"), QStringLiteral("OLET3301"), vb::arrayNames(QStringLiteral("LabT3302"), 3, 4));
  s.text(QStringLiteral("，"), element("LabT3302", 17));
  column(s, QStringLiteral("\\xi_2"), QStringLiteral("OLET3302"), vb::arrayNames(QStringLiteral("LabT3302"), 7, 4));
  s.text(QStringLiteral("是它的两个解，"), element("LabT3302", 12));
  s.line();
  s.text(QStringLiteral("则"), element("LabT3302", 13));
  s.formula(QStringLiteral("k_1\\xi_1+k_2\\xi_2"));
  s.text(QStringLiteral("("), element("LabT3302", 14));
  s.formula(QStringLiteral("k_1, k_2"), QString(), 0);
  s.text(QStringLiteral("是常数)是它的通解"), element("LabT3302", 15));
  s.answer(txtT2(3), kDigitBox);
  solution(s, 3);
  s.hidden(QStringLiteral("LabT3Jd"));
}

// 4. Ax = 0 and Ax = b.
void problem4(shell::Sheet& s) {
  s.text(QStringLiteral("4. Ax=0 是非齐次线性方程组 Ax=b 所对应的齐次线性方程组，则当"), element("LabT3401", 0));
  s.param(element("LabT3401", 1));
  s.line();
  s.param(element("LabT3401", 2));
  s.answer(txtT2(4), kDigitBox);
  solution(s, 4);
  s.hidden(QStringLiteral("LabT4Jd"));
}

// 5. A basis of R^3.
void problem5(shell::Sheet& s) {
  s.text(QStringLiteral("5."), element("LabT3501", 0));
  threeVectors(s, 5, 1, 10, 11);
  s.text(QStringLiteral("是 3 维向量空间 "), element("LabT3501", 12));
  s.formula(QStringLiteral("R^3"), QString(), 0);
  s.text(QStringLiteral("的一个基 "), element("LabT3501", 13), 0);
  s.answer(txtT2(5), kDigitBox);
  solution(s, 5);
  s.hidden(QStringLiteral("LabT5Jd"));
}

// 6. A linear combination.
void problem6(shell::Sheet& s) {
  s.text(QStringLiteral("6. 设"), element("LabT3501", 25));
  threeVectors(s, 6, 16, 14, 15);
  s.text(QStringLiteral("，则"), element("LabT3501", 26));
  for (int i = 1; i <= 3; ++i) {
    s.param(element("LabT3501", 26 + i), Align::Baseline, i == 1 ? shell::Sheet::kAuto : between(s));
    s.formula(alpha(i), QString(), tight(s));
  }
  s.formula(QStringLiteral("="));
  s.boxGrid(QStringLiteral("OLET3604"), 3, 1, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("TxtT2"), 6, 3),
            kEntryBox);
  solution(s, 6);
  for (int j = 0; j < 3; ++j) s.hidden(element("LabT6Jd", j));
}

// 7. The value of a that makes the vectors dependent.
void problem7(shell::Sheet& s) {
  s.text(QStringLiteral("7. 设"), element("LabT3501", 31));
  threeVectors(s, 7, 32, 41, 42);
  s.text(QStringLiteral("，则当 a ="), element("LabT3501", 30));
  s.answer(txtT2(9), kEntryBox);
  s.text(QStringLiteral("时它们线性相关"), element("LabT3501", 43));
  solution(s, 7);
  s.hidden(QStringLiteral("LabT7Jd"));
  s.hidden(QStringLiteral("LabT7det"));
}

}  // namespace
}  // namespace sheet1to7

void Form40::buildProblems1to7() {
  using namespace sheet1to7;
  shell::Sheet& s = sheet();
  s.heading(QStringLiteral("Label36"), chapters::trueFalseHeading(), 0, element("Frame4", 0));

  s.later(frameT(1), kAfterHeading, problem1);
  s.later(frameT(2), kProblemGap, problem2);
  s.later(frameT(3), kProblemGap, problem3);
  s.later(frameT(4), kProblemGap, problem4);
  s.later(frameT(5), kProblemGap, problem5);

  s.heading(QStringLiteral("Label37"), chapters::fillInHeading(), kSectionGap);

  s.later(frameT(6), kAfterHeading, problem6);
  s.later(frameT(7), kProblemGap, problem7);
}

}  // namespace ch4
