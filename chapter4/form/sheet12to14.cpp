// Problems 12 to 14 of section 三: a basis of the solutions of a system, the
// coordinates of a vector in a basis and the transition matrix between two
// bases. Problem 12 stands in frame 11.
#include "chapter4/form/form40.h"
#include "chapters/names.h"
#include "chapters/statements.h"

namespace ch4 {
namespace sheet12to14 {
namespace {

using chapters::element;
using chapters::frameT;
using chapters::txtT2;

constexpr double kEntryBox = 975;  // "-11/14"

QString statement(int i) { return element("LabT3501", i); }

// "\alpha_1=" before a column vector whose entries are the labels
// LabT3501(first..first + 2).
void columnVector(shell::Sheet& s, const QString& nameMarkup, int first, const QString& gridName) {
  s.formula(nameMarkup + QStringLiteral("="));
  s.grid(gridName, 3, 1, fx::BracketKind::Round, vb::arrayNames(QStringLiteral("LabT3501"), first, 3));
}

}  // namespace
}  // namespace sheet12to14

void Form40::buildProblems12to14() {
  using namespace sheet12to14;
  shell::Sheet& s = sheet();
  const QString txt = QStringLiteral("TxtT2");

  // 12. A basis of the solutions and a particular solution.
  s.later(frameT(11), kProblemGap, [txt](shell::Sheet& s) {
    QStringList boxes = {txtT2(72)}, names = {element("LabT21501", 33), QStringLiteral("OLE20")};
    boxes << vb::arrayNames(txt, 56, 16);
    names << vb::arrayNames(QStringLiteral("LabT21501"), 34, 3) << vb::arrayNames(QStringLiteral("OLET21107"), 0, 4)
          << vb::arrayNames(QStringLiteral("LabT21501"), 37, 3);
    chapters::solutionBasisProblem(s, QStringLiteral("12. 设有线性方程组"),
                                   vb::arrayNames(QStringLiteral("LabT21201"), 1, 3), boxes, [&s] { solution(s, 11); },
                                   names);
    for (int i = 0; i < 32; ++i)
      s.hidden(element("LabT11Jd", i), i >= 24 && i <= 27 ? QStringLiteral("Label6") : QString());
    greyByCount(s, boxes);
  });

  // 13. Coordinates in a basis.
  s.later(frameT(13), kProblemGap, [txt](shell::Sheet& s) {
    QStringList cells = vb::arrayNames(QStringLiteral("LabT3501"), 62, 9), names = {statement(71)};
    cells << vb::arrayNames(QStringLiteral("LabT3501"), 74, 3);
    names << statement(60) << statement(61) << statement(72) << statement(73) << statement(77) << statement(78)
          << statement(79) << statement(80) << vb::arrayNames(QStringLiteral("OLET3501"), 0, 4);
    chapters::coordinatesProblem(s, QStringLiteral("13. 设"), cells, vb::arrayNames(txt, 73, 3),
                                 [&s] { solution(s, 13); }, names);
    for (int i = 0; i < 3; ++i) s.hidden(element("LabT13Jd", i));
  });

  // 14. The transition matrix.
  s.later(frameT(14), kProblemGap, [txt](shell::Sheet& s) {
    s.text(QStringLiteral("14. 设"), statement(82));
    for (int j = 0; j < 3; ++j) {
      columnVector(s, QStringLiteral("\\alpha_%1").arg(j + 1), 83 + 3 * j, element("OLET3502", j));
      if (j < 2) s.text(QStringLiteral("，"), statement(92 + j));
    }
    s.text(QStringLiteral("和"), statement(81));
    for (int j = 0; j < 3; ++j) {
      columnVector(s, QStringLiteral("\\beta_%1").arg(j + 1), 94 + 3 * j, element("OLET3502", 3 + j));
      if (j < 2) s.text(QStringLiteral("，"), statement(103 + j));
    }
    s.line();
    s.text(QStringLiteral("是"), statement(105));
    s.formula(QStringLiteral("R^3"));
    s.text(QStringLiteral("的两个基，则由基"), statement(106));
    s.formula(QStringLiteral("\\alpha_1,\\,\\alpha_2,\\,\\alpha_3"));
    s.text(QStringLiteral("到基"), statement(107));
    s.formula(QStringLiteral("\\beta_1,\\,\\beta_2,\\,\\beta_3"));
    s.text(QStringLiteral("的过渡矩阵是　P＝"), statement(108));
    s.boxGrid(QStringLiteral("OLET3503"), 3, 3, fx::BracketKind::Round, vb::arrayNames(txt, 76, 9), kEntryBox);
    solution(s, 14);
    for (int i = 0; i < 9; ++i) s.hidden(element("LabT14Jd", i));
  });
}

void greyByCount(shell::Sheet& s, const QStringList& boxes) {
  // The vectors' boxes after the count: the third vector is the third four.
  chapters::greyByCount(s, boxes[0], boxes.mid(1, 12), [](const std::string& count, int k) {
    return t12ThirdVectorGreyed(count) && k >= 8;
  });
}

}  // namespace ch4
