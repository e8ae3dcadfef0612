// Section 一 (true/false problems 1 to 5) and the head of section 二 with
// problems 6 to 8.
#include "chapter3/form/form30.h"
#include "chapters/names.h"
#include "chapters/statements.h"

namespace ch3 {
namespace sheet1to8 {
namespace {

using chapters::element;
using chapters::frameT;
using chapters::txtT2;
using Align = shell::Sheet::Align;

constexpr double kDigitBox = 615;     // "0" or "1", a rank
constexpr double kFormulaBox = 2895;  // "R(A)=R(A,b)" with room for blanks
constexpr double kEntryBox = 615;     // "-1"

// Pieces of a sentence that run on from the piece before without a gap:
// the drawn words of a statement read as one sentence.
void joined(shell::Sheet& s, const QString& caption, const QString& name) { chapters::joinedText(s, caption, name); }
void joinedParam(shell::Sheet& s, const QString& name) { s.param(name, Align::Baseline, chapters::joinGap(s)); }

// 1. What the elementary transformations are.
void problem1(shell::Sheet& s) {
  s.text(QStringLiteral("1. 矩阵初等变换"), QStringLiteral("LabT3101"));
  joinedParam(s, QStringLiteral("LabT3102"));
  s.answer(txtT2(1), kDigitBox);
  solution(s, 1);
  s.hidden(QStringLiteral("LabT1Jd"));
}

// 2. Which forms row operations or all elementary operations reach.
void problem2(shell::Sheet& s) {
  s.text(QStringLiteral("2. "), QStringLiteral("LabT3201"));
  joinedParam(s, QStringLiteral("LabT3202"));
  joined(s, QStringLiteral("可经过"), QStringLiteral("LabT3203"));
  joinedParam(s, QStringLiteral("LabT3204"));
  joined(s, QStringLiteral("化为"), QStringLiteral("LabT3205"));
  joinedParam(s, QStringLiteral("LabT3206"));
  s.answer(txtT2(2), kDigitBox);
  solution(s, 2);
  s.hidden(QStringLiteral("LabT2Jd(3)"));
}

// 3. Products of elementary matrices.
void problem3(shell::Sheet& s) {
  s.text(QStringLiteral("3. "), QStringLiteral("LabT3301"));
  joinedParam(s, QStringLiteral("LabT3302"));
  joined(s, QStringLiteral("一定可分解成有限个初等矩阵的乘积"), QStringLiteral("LabT3303"));
  s.answer(txtT2(3), kDigitBox);
  solution(s, 3);
  s.hidden(QStringLiteral("LabT3Jd"));
}

// 4. Minors of a matrix of given rank.
void problem4(shell::Sheet& s) {
  chapters::vanishingMinorsStatement(s, QStringLiteral("4. 设矩阵 A 是"), {"LabT3402", "LabT3405", "LabT3407"},
                                     {"LabT3401", "LabT3403", "LabT3404", "LabT3406", "LabT3408"});
  s.answer(txtT2(4), kDigitBox);
  solution(s, 4);
  s.hidden(QStringLiteral("LabT4Jd"));
}

// 5. The rank of a homogeneous system with non-zero solutions.
void problem5(shell::Sheet& s) {
  chapters::nonZeroSolutionStatement(s, QStringLiteral("5. 设线性方程组 A"), {"LabT3502", "LabT3505"},
                                     {"LabT3501", "LabT3503", "LabT3504"});
  s.answer(txtT2(5), kDigitBox);
  solution(s, 5);
  s.hidden(QStringLiteral("LabT5Jd"));
}

// 6. The rank after a row and a column operation.
void problem6(shell::Sheet& s) {
  chapters::rankAfterOperationsStatement(
      s, QStringLiteral("6. 设矩阵 A 的秩 R(A) = "),
      {"LabT3611", "LabT3602", "LabT3604", "LabT3606", "LabT3609"},
      {"LabT3601", "LabT3612", "LabT3603", "LabT3605", "LabT3607", "LabT3608", "LabT3610"});
  s.answer(txtT2(6), kDigitBox);
  solution(s, 6);
  s.hidden(QStringLiteral("LabT6Jd(0)"));
}

// 7. The condition for a solution, typed as a formula.
void problem7(shell::Sheet& s) {
  chapters::solvabilityStatement(s, QStringLiteral("7. 线性方程组 A"), {"LabT3703", "LabT3704"},
                                 {"LabT3701", "LabT3702", "LabT3705"});
  s.answer(txtT2(7), kFormulaBox);
  solution(s, 7);
  s.hidden(QStringLiteral("LabT7Jd"));
}

// 8. The elementary matrix P of PA = B or AP = B.
void problem8(shell::Sheet& s) {
  const QString ab = QStringLiteral("LabT2802");
  s.text(QStringLiteral("8. 设 A＝"), QStringLiteral("LabT2801(0)"));
  s.grid(QStringLiteral("OLET2801"), 3, 3, fx::BracketKind::Round, vb::arrayNames(ab, 0, 9));
  s.text(QStringLiteral("，B＝"), QStringLiteral("LabT2806"));
  s.grid(QStringLiteral("OLET2802"), 3, 3, fx::BracketKind::Round, vb::arrayNames(ab, 9, 9));
  s.text(QStringLiteral("，且"), QStringLiteral("LabT2811"));
  s.param(QStringLiteral("LabT2812"));
  s.text(QStringLiteral("，则 P = "), QStringLiteral("Label6"));
  s.boxGrid(QStringLiteral("OLET2803"), 3, 3, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("TxtT2"), 8, 9), kEntryBox);
  solution(s, 8);
  for (int i = 0; i <= 9; ++i) s.hidden(element("LabT8Jd", i));
}

}  // namespace
}  // namespace sheet1to8

void Form30::buildProblems1to8() {
  using namespace sheet1to8;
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
  s.later(frameT(8), kProblemGap, problem8);
}

}  // namespace ch3
