// Problems 14 and 15, the end of section 三: the matrix equation AX = B and
// the general solution of a system of rank 2.
#include "chapter3/form/form30.h"
#include "chapters/names.h"
#include "chapters/statements.h"

namespace ch3 {
namespace sheet14to15 {
namespace {

using chapters::element;
using chapters::frameT;

constexpr double kMatrixBox = 1215;    // "-125/213"
constexpr double kSolutionBox = 1095;  // "-23/17"

// Problem 15 draws its heading, its statement labels and its hidden labels from this one control
// array, so an index must not be used twice.
QString t15(int i) { return element("LabT21501", i); }

}  // namespace
}  // namespace sheet14to15

// Only registers the two problems. The lambdas run later, when the frame builds a problem's
// pieces, so they capture the box name by value. Neither passes a drawing step, unlike problems 16
// and 17.
void Form30::buildProblems14to15() {
  using namespace sheet14to15;
  shell::Sheet& s = sheet();
  const QString boxes = QStringLiteral("TxtT2");

  // 14. AX = B by row reduction.
  s.later(frameT(14), kProblemGap, [boxes](shell::Sheet& s) {
    const QString ab = QStringLiteral("LabT1401");
    s.text(QStringLiteral("14. 用矩阵的初等行变换解矩阵方程"), QStringLiteral("LabT21401"));
    s.line();
    // The second number is a count: labels 0 to 8 and 9 to 14 go with boxes TxtT2(41) to
    // TxtT2(46), and problem 15 starts at 47.
    chapters::matrixEquation3Statement(s, vb::arrayNames(ab, 0, 9), vb::arrayNames(ab, 9, 6),
                                       vb::arrayNames(boxes, 41, 6), kMatrixBox,
                                       {QStringLiteral("LabT21407"), QStringLiteral("OLE1"), QStringLiteral("Label4"),
                                        QStringLiteral("OLE3"), QStringLiteral("Label7"), QStringLiteral("OLE5")});
    solution(s, 14);
    for (int i = 0; i < 6; ++i) s.hidden(element("LabT14Jd", i));
  });

  // 15. The general solution.
  s.later(frameT(15), kProblemGap, [boxes](shell::Sheet& s) {
    s.text(QStringLiteral("15. 求解方程组"), t15(0));
    s.line();
    const QString own = QStringLiteral("LabT21501");
    // Boxes 47 to 58 end the window's Enter chain, so a changed count must be matched there. The
    // last list is not in index order: t15(13) precedes t15(12).
    chapters::generalSolutionStatement(s, vb::arrayNames(own, 1, 3), vb::arrayNames(boxes, 47, 12), kSolutionBox,
                                       vb::arrayNames(own, 6, 4),
                                       {t15(4), QStringLiteral("OLET21501"), t15(5), QStringLiteral("OLE7"), t15(10),
                                        t15(11), QStringLiteral("OLE9"), t15(13), t15(12), QStringLiteral("OLE11"),
                                        t15(15), QStringLiteral("OLE13")});
    solution(s, 15);
    for (int i = 16; i <= 30; ++i) s.hidden(t15(i));
    // Twelve labels, as many as the answer boxes above.
    for (int i = 0; i < 12; ++i) s.hidden(element("LabT15Jd", i));
  });
}

}  // namespace ch3
