// Bank problems 1 to 7 on the sheet: the true/false statements of pools 1 to
// 3, each set as its chapter sets it.
#include "chapters/names.h"
#include "chapters/statements.h"
#include "comprehensive/form/frmzonghe.h"

namespace zh {
namespace sheet1to7 {
namespace {

using chapters::element;
using chapters::elements;

constexpr double kDigitBox = 615;  // "0" or "1"
// Problem 5's box stands this far right of its statement, whatever its length.
constexpr double kT5BoxGap = 400;

void problem1(shell::Sheet& s) {
  chapters::cofactorSumStatement(s, QStringLiteral("设 3 阶行列式 D = det(a"), elements("LabzhT1", 0, 6),
                                 {QString(), element("LabzhT1", 6)});
}

void problem2(shell::Sheet& s) {
  chapters::homogeneousSystemStatement(s, QStringLiteral("齐次线性方程组"), elements("labzhT2", 0, 3));
}

void problem3(shell::Sheet& s) {
  chapters::productLawStatement(s, QStringLiteral("设 A、B 都是 n 阶可逆方阵，则"), elements("LabzhT3", 0, 5));
}

void problem4(shell::Sheet& s) {
  chapters::productDeterminantStatement(s, QStringLiteral("设矩阵 A 是"), elements("LabzhT4", 0, 2));
}

// A drawn statement on elementary transformations, its box behind it.
void problem5(shell::Sheet& s) {
  s.param(element("LabT3202", 0));
  chapters::roomBeforeBox(s, kT5BoxGap);
}

void problem6(shell::Sheet& s) {
  chapters::vanishingMinorsStatement(s, QStringLiteral("设矩阵 A 是"), elements("LabzhT6", 0, 3));
}

void problem7(shell::Sheet& s) {
  chapters::nonZeroSolutionStatement(s, QStringLiteral("设线性方程组 A"), elements("LabzhT7", 0, 2));
}

}  // namespace
}  // namespace sheet1to7

void Frmzonghe::buildBank1to7() {
  using namespace sheet1to7;
  constexpr void (*kStatements[])(shell::Sheet&) = {problem1, problem2, problem3, problem4,
                                                    problem5, problem6, problem7};
  for (int k = 1; k <= 7; ++k)
    problem(k, [k, statement = kStatements[k - 1]](shell::Sheet& s) {
      statement(s);
      s.answer(boxOf(k), kDigitBox);
      solution(s, k);
      // Problem 5 keeps its statement's number beside the key.
      if (k == 5) {
        s.hidden(element("LabzhT5Jd", 0));
        s.hidden(element("LabzhT5Jd", 1));
      } else {
        s.hidden(QStringLiteral("LabzhT%1Jd").arg(k));
      }
    });
}

}  // namespace zh
