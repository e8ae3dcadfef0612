// Problems 8 to 10 (the end of section 二) and the head of section 三 with
// problem 11, which stands in frame 12.
#include <algorithm>

#include "chapter4/form/form40.h"
#include "chapters/names.h"
#include "chapters/statements.h"
#include "platform/twips.h"

namespace ch4 {
namespace sheet8to11 {
namespace {

using chapters::element;
using chapters::frameT;
using chapters::txtT2;

constexpr double kEntryBox = 735;   // "-5/3", an entry of a vector
constexpr double kCountBox = 615;   // a dimension, a count

// 8. The general solution from three solutions.
void problem8(shell::Sheet& s) {
  s.text(QStringLiteral("8. 设四元非齐次线性方程组的系数矩阵的秩是 2，"), element("LabT3501", 58));
  solution(s, 8);
  s.line();
  for (int j = 1; j <= 3; ++j) {
    s.formula(QStringLiteral("\\eta_%1=").arg(j));
    s.grid(element("OLET8Eta", j), 4, 1, fx::BracketKind::Round, vb::arrayNames("LabT3501", 42 + 4 * j, 4));
    if (j < 3) s.text(QStringLiteral("，"), element("LabT3501", 43 + j));
  }
  s.text(QStringLiteral("是它的三个解，则它的通解是"), element("LabT3501", 59));
  s.line();
  s.formula(QStringLiteral("x=k_1"));
  s.boxGrid(element("OLET8Sum", 0), 4, 1, fx::BracketKind::Round, vb::arrayNames("TxtT2", 10, 4), kEntryBox);
  s.formula(QStringLiteral("\\;+\\;k_2"));
  s.boxGrid(element("OLET8Sum", 1), 4, 1, fx::BracketKind::Round, vb::arrayNames("TxtT2", 14, 4), kEntryBox);
  s.formula(QStringLiteral("\\;+\\;"));
  s.boxGrid(element("OLET8Sum", 2), 4, 1, fx::BracketKind::Round, vb::arrayNames("TxtT2", 18, 4), kEntryBox);
  s.formula(QStringLiteral("\\text{，其中 }k_1, k_2\\text{ 为任意常数}"));
  for (int i = 0; i < 12; ++i) s.hidden(element("LabT8Jd", i));
}

// 9. The dimension of the solution space.
void problem9(shell::Sheet& s) {
  chapters::solutionSpaceStatement(s, QStringLiteral("9. 设 A 是"), {"LabT3902", "LabT3904"},
                                   {"LabT3901", "LabT3903", "LabT3905"});
  s.answer(txtT2(22), kCountBox);
  solution(s, 9);
  s.hidden(QStringLiteral("LabT9Jd(0)"));
}

// 10. The redundant equations.
void problem10(shell::Sheet& s) {
  s.text(QStringLiteral("10. 设 A 是"), QStringLiteral("LabT31001"));
  s.param(QStringLiteral("LabT31002"));
  s.text(QStringLiteral("矩阵，且 A 的列向量组的秩是"), QStringLiteral("LabT31003"));
  s.param(QStringLiteral("LabT31004"));
  s.text(QStringLiteral("则线性方程组 Ax=0 中有"), QStringLiteral("LabT31005"));
  s.answer(txtT2(23), kCountBox);
  s.text(QStringLiteral("个多余的方程"), QStringLiteral("Label1"));
  solution(s, 10);
  s.hidden(QStringLiteral("LabT10Jd(0)"));
}

// 11. Rank, a maximal independent set and the other columns by it.
void problem11(shell::Sheet& s) {
  QStringList boxes, names = {element("LabT21201", 0), QStringLiteral("OLET21201")};
  for (int i = T11Boxes::kRank; i <= T11Boxes::kLast; ++i) boxes << txtT2(i);
  names << vb::arrayNames("LabT21202", 20, 10) << vb::arrayNames("OLE19", 0, 19);
  chapters::columnRankProblem(s, QStringLiteral("11. 设 A＝"), vb::arrayNames("LabT21202", 0, 20), boxes,
                              [&s] { solution(s, 12); }, QString(), names);
  for (int t = 0; t <= 4; ++t) s.hidden(element("LabTJd", t));
}

}  // namespace
}  // namespace sheet8to11

void Form40::buildProblems8to11() {
  using namespace sheet8to11;
  shell::Sheet& s = sheet();

  s.later(frameT(8), kProblemGap, problem8);
  s.later(frameT(9), kProblemGap, problem9);
  s.later(frameT(10), kProblemGap, problem10);

  s.heading(QStringLiteral("Label16"), chapters::computationHeading(), kSectionGap);

  // The rank typed decides which places of the set and of the expressions
  // are used: the others are greyed and cannot take the focus.
  s.later(frameT(12), kAfterHeading, [](shell::Sheet& s) {
    problem11(s);
    greyByRank(s, vb::arrayNames(QStringLiteral("TxtT2"), T11Boxes::kRank, kT11Boxes));
  });
}

void greyByRank(shell::Sheet& s, const QStringList& boxes) {
  chapters::greyByCount(s, boxes[0], boxes.mid(1), [](const std::string& rank, int k) {
    return std::ranges::count(t11GreyedBoxes(rank), T11Boxes::setPlace(1) + k) > 0;
  });
}

}  // namespace ch4
