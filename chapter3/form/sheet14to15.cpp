// Problems 14 and 15, the end of section 三: the matrix equation AX = B and
// the general solution of a system of rank 2.
#include "chapter3/form/form30.h"
#include "chapters/window_helpers.h"

namespace ch3 {
namespace sheet14to15 {
namespace {

using chapters::element;
using chapters::frameT;

constexpr double kMatrixBox = 1215;    // "-125/213"
constexpr double kSolutionBox = 1095;  // "-23/17"

QString t15(int i) { return element("LabT21501", i); }

}  // namespace
}  // namespace sheet14to15

void Form30::buildProblems14to15() {
  using namespace sheet14to15;
  shell::Sheet& s = sheet();
  const QString boxes = QStringLiteral("TxtT2");

  // 14. AX = B by row reduction.
  const QString ab = QStringLiteral("LabT1401");
  s.problem(frameT(14), kProblemGap);
  s.text(QStringLiteral("14. 用矩阵的初等行变换解矩阵方程"), QStringLiteral("LabT21401"));
  s.line();
  s.text(QStringLiteral("设  AX = B，A ="), QStringLiteral("LabT21407"));
  s.grid(QStringLiteral("OLE1"), 3, 3, fx::BracketKind::Round, vb::arrayNames(ab, 0, 9));
  s.text(QStringLiteral("，B ="), QStringLiteral("Label4"));
  s.grid(QStringLiteral("OLE3"), 3, 2, fx::BracketKind::Round, vb::arrayNames(ab, 9, 6));
  s.text(QStringLiteral("，则　X ="), QStringLiteral("Label7"));
  s.boxGrid(QStringLiteral("OLE5"), 3, 2, fx::BracketKind::Round, vb::arrayNames(boxes, 41, 6), kMatrixBox);
  solution(14);
  for (int i = 0; i < 6; ++i) s.hidden(element("LabT14Jd", i));

  // 15. The general solution.
  s.problem(frameT(15), kProblemGap);
  s.text(QStringLiteral("15. 求解方程组"), t15(0));
  s.line();
  s.text(QStringLiteral("方程组"), t15(4));
  s.grid(QStringLiteral("OLET21501"), 3, 1, fx::BracketKind::Brace, vb::arrayNames(QStringLiteral("LabT21501"), 1, 3));
  s.text(QStringLiteral("的通解是"), t15(5));
  s.line();
  s.grid(QStringLiteral("OLE7"), 4, 1, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("LabT21501"), 6, 4));
  const char* const variables[4] = {"x", "y", "z", "w"};
  for (int i = 0; i < 4; ++i) label(t15(6 + i))->setText(QString::fromLatin1(variables[i]));
  s.text(QStringLiteral("＝ C"), t15(10));
  s.sub(QStringLiteral("1"))->setObjectName(t15(11));
  s.boxGrid(QStringLiteral("OLE9"), 4, 1, fx::BracketKind::Round, vb::arrayNames(boxes, 47, 4), kSolutionBox);
  s.text(QStringLiteral("+ C"), t15(13));
  s.sub(QStringLiteral("2"))->setObjectName(t15(12));
  s.boxGrid(QStringLiteral("OLE11"), 4, 1, fx::BracketKind::Round, vb::arrayNames(boxes, 51, 4), kSolutionBox);
  s.text(QStringLiteral("+"), t15(15));
  s.boxGrid(QStringLiteral("OLE13"), 4, 1, fx::BracketKind::Round, vb::arrayNames(boxes, 55, 4), kSolutionBox);
  solution(15);
  for (int i = 16; i <= 30; ++i) s.hidden(t15(i));
  for (int i = 0; i < 12; ++i) s.hidden(element("LabT15Jd", i));
}

}  // namespace ch3
